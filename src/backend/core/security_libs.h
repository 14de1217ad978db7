// SecurityLibs: the backend's cipher, AES (128-bit block) in CBC mode with PKCS#7 padding over
// ASCII text, the cipher text in standard Base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvexStudio::Vexa::Core {

class SecurityLibs {
public:
    // key: 32 ASCII characters (AES-256), iv: 16 ASCII characters.
    // Every character of text outside ASCII is sent as "?". nullopt (with error set when
    // given) for an unusable key or IV.
    static std::optional<std::string> EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text,
                                                   std::string* error = nullptr);
    // nullopt (with error set when given) for an unusable key or IV, a cipher text that is not
    // Base64 or not whole blocks, or a wrong padding. Bytes outside ASCII come back as "?".
    static std::optional<std::string> DecryptRJ256(std::string_view key, std::string_view iv, std::string_view cipherText,
                                                   std::string* error = nullptr);

    // UTF-8 text to ASCII: each character (code point) outside ASCII, and each byte that is
    // not valid UTF-8, becomes "?".
    static std::string ToAscii(std::string_view utf8);
};

}  // namespace OrvexStudio::Vexa::Core
