// Envelope decryption: any bytes as the EncryptedData of an answer, opened and read as a
// ServerResponseMessage; the same bytes sealed with the shared key, so that the reader of
// what a good envelope holds gets any text too; and as a cipher text for DecryptRJ256.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/core/message_helper.h"
#include "backend/core/security_libs.h"
#include "backend/core/server_response_message.h"
#include "platform/config/build_settings.h"
#include "platform/core/log.h"

namespace {
const std::string kKey = "Ck7_Cipher-Key+ABCDEFGHIJKLMNOPQ";
bool Init() {
    platform::Log::SetEchoLevel(platform::LogLevel::Out);
    platform::BuildSettings::Override("backend.encryptionKey", "\"" + kKey + "\"");
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Init();
    (void)ready;
    using namespace OrvexStudio::Vexa::Core;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Messages::OrvexEncryptedMessage message;
    message.EncryptedData = text;
    std::optional<Messages::ServerResponseMessage> answer;
    std::string error;
    MessageHelper::DecryptMessage(message, answer, &error);
    SecurityLibs::DecryptRJ256(kKey, "0123456789abcdef", text, &error);
    if (auto sealed = SecurityLibs::EncryptRJ256(kKey, "0123456789abcdef", text, &error)) {
        message.EncryptedData = *sealed + "0123456789abcdef";
        MessageHelper::DecryptMessage(message, answer, &error);
    }
    return 0;
}
