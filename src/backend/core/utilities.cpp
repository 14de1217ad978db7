/*
 * Builds the checksum from raw HMAC bytes by way of ByteToString, lowering its upper-case hex. The
 * key is fetched on each call, so changed settings apply at once.
 */
#include "backend/core/utilities.h"

#include "backend/core/config.h"
#include "platform/core/ascii.h"
#include "platform/crypto/crypto.h"

namespace OrvexStudio::Vexa::Core::Utils {

std::string Utilities::GetChecksum(std::string_view data) {
    return platform::AsciiLower(ByteToString(platform::crypto::HmacMd5(Config::SecretKey(), data)));
}

std::string Utilities::ByteToString(std::string_view buff) { return platform::crypto::ToHex(buff, true); }

}  // namespace OrvexStudio::Vexa::Core::Utils
