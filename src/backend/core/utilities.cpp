#include "backend/core/utilities.h"

#include "backend/core/config.h"
#include "platform/crypto/crypto.h"

namespace OrvexStudio::Vexa::Core::Utils {

std::string Utilities::GetChecksum(std::string_view data) {
    std::string hex = ByteToString(platform::crypto::HmacMd5(Config::SecretKey(), data));
    for (auto& c : hex)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return hex;
}

std::string Utilities::ByteToString(std::string_view buff) { return platform::crypto::ToHex(buff, true); }

}  // namespace OrvexStudio::Vexa::Core::Utils
