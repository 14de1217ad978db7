/*
 * Stamps outgoing messages and converts messages to and from their encrypted envelope. WrapMessage
 * fills the common fields and the checksum, EncryptMessage turns the result into JSON, encrypts it
 * and appends the IV, and DecryptText splits that IV off again. A message's own fields must be set
 * before WrapMessage, and WrapMessage must run before EncryptMessage, because each step works on
 * the values present at that moment.
 */
#include "backend/core/message_helper.h"

#include "backend/core/config.h"
#include "backend/core/random.h"
#include "backend/core/security_libs.h"
#include "backend/core/utilities.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"

#include <chrono>
#include <cstdio>

namespace OrvexStudio::Vexa::Core {

using Messages::OrvexEncryptedMessage;
using Messages::OrvexMessage;

namespace {

// Zero-pads to five digits, so 42 becomes "00042" and the groups of a request id keep one width.
std::string Padded(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%05d", value);
    return buffer;
}

std::tm LocalNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's struct, where localtime would use a static one shared between threads.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

std::string MessageHelper::MakeRequestId(const std::tm& localTime) {
    char date[32];
    std::strftime(date, sizeof(date), "%Y%m%d%H%M%S", &localTime);
    return platform::Format("{0}-{1}-{2}-{3}", date, Padded(Utils::Random::Range(1, 99999)),
                            Padded(Utils::Random::Range(1, 99999)), Padded(Utils::Random::Range(1, 99999)));
}

#pragma push_macro("ANDROID")
#undef ANDROID
// Where ANDROID is a predefined macro it would replace the enumerator's name below, hence the push
// and pop around this function.
OrvexMessage& MessageHelper::WrapMessage(OrvexMessage& message) {
    message.Platform = PlatformType::ANDROID;
    message.EncryptedDeviceId = "dummy";
    message.Version = Config::SDKVersion;
    message.RequestId = MakeRequestId(LocalNow());
    // Comes last because the text it covers includes the four fields set above; changing one of
    // them afterwards leaves the checksum stale.
    message.Checksum = Utils::Utilities::GetChecksum(message.GetConcatenatedContent());
    return message;
}
#pragma pop_macro("ANDROID")

bool MessageHelper::EncryptMessage(const OrvexMessage& message, OrvexEncryptedMessage& encryptedMessage) {
    const std::string json = MessageJson::Write(message);
    // The IV protects the cipher text, so it comes from the CSPRNG (same 62-letter alphabet).
    const std::string iv = platform::crypto::RandomString(
        Utils::Random::AllowedChars(Utils::Random::StringTypeNumeric | Utils::Random::StringTypeLowerCase |
                                    Utils::Random::StringTypeUpperCase),
        IV_LENGTH);
    std::string error;
    auto cipher = SecurityLibs::EncryptRJ256(Config::EncryptionKey(), iv, json, &error);
    if (!cipher) {
        platform::Log::Error("[MessageHelper]: cannot encrypt the message: " + error);
        return false;
    }
    // The envelope is replaced only once encryption has succeeded, so a failure leaves the
    // caller's object as it was.
    encryptedMessage = OrvexEncryptedMessage();
    encryptedMessage.EncryptedData = *cipher + iv;
    return true;
}

std::optional<std::string> MessageHelper::DecryptText(const OrvexEncryptedMessage& message, std::string* error) {
    std::string why;
    std::optional<std::string> text;
    const std::string& data = message.EncryptedData;
    if (data.size() < static_cast<std::size_t>(IV_LENGTH)) {
        why = "the encrypted data is shorter than its IV";
    } else {
        const std::string iv = data.substr(data.size() - IV_LENGTH);
        text = SecurityLibs::DecryptRJ256(Config::EncryptionKey(), iv, std::string_view(data).substr(0, data.size() - IV_LENGTH), &why);
    }
    if (!text) {
        platform::Log::Error("[MessageHelper]: cannot decrypt the message: " + why);
        if (error) *error = why;
        return std::nullopt;
    }
    const std::size_t first = text->find_first_not_of('\0');
    // Text that is empty or all NUL counts as decrypted and gives an empty string, not nullopt.
    if (first == std::string::npos) return std::string();
    const std::size_t last = text->find_last_not_of('\0');
    // With one NUL before "{}" and two after it, first is 1 and last is 2, so two characters are
    // kept; NULs inside the text stay.
    return text->substr(first, last - first + 1);
}

bool MessageHelper::ValidateMessage(const OrvexMessage&, int& errorCode) {
    errorCode = 0;
    return true;
}

}  // namespace OrvexStudio::Vexa::Core
