// MessageHelper: stamps a request (request id, checksum) and turns it into the encrypted
// envelope for the wire and back.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "backend/core/message_json.h"
#include "backend/core/orvex_message.h"

namespace OrvexStudio::Vexa::Core {

class MessageHelper {
public:
    static constexpr int IV_LENGTH = 16;

    enum class ValidationErrorType : int { ERROR_NONE = 0, ERROR_CHECKSUM = 1, ERROR_VERSION = 2, OTHER = 99 };

    // Sets Platform, EncryptedDeviceId ("dummy"), Version, RequestId and Checksum; returns message.
    static Messages::OrvexMessage& WrapMessage(Messages::OrvexMessage& message);
    // "yyyyMMddHHmmss-NNNNN-NNNNN-NNNNN" for that local time, each group drawn from 1 to 99998.
    static std::string MakeRequestId(const std::tm& localTime);

    // The message's JSON encrypted under Config::EncryptionKey() with a fresh IV. False (and
    // an error line) only when the key is unusable.
    static bool EncryptMessage(const Messages::OrvexMessage& message, Messages::OrvexEncryptedMessage& encryptedMessage);

    // The envelope's plain text, NUL characters at either end removed. nullopt, with error
    // set and an error line, when EncryptedData is shorter than the IV, is not Base64 or has
    // a wrong padding.
    static std::optional<std::string> DecryptText(const Messages::OrvexEncryptedMessage& message,
                                                  std::string* error = nullptr);

    // True with the message read from the envelope. False with decryptedMessage empty when
    // the plain text is not a JSON object of T (error left empty), or when it cannot be
    // decrypted (error set, see DecryptText).
    template <typename T>
    static bool DecryptMessage(const Messages::OrvexEncryptedMessage& message, std::optional<T>& decryptedMessage,
                               std::string* error = nullptr) {
        decryptedMessage.reset();
        if (error) error->clear();
        auto text = DecryptText(message, error);
        if (!text) return false;
        decryptedMessage = MessageJson::Parse<T>(*text);
        return decryptedMessage.has_value();
    }

    // The client accepts every message: errorCode = 0, true.
    static bool ValidateMessage(const Messages::OrvexMessage& message, int& errorCode);
};

}  // namespace OrvexStudio::Vexa::Core
