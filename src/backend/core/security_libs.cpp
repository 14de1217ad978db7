/*
 * Turns text into Base64 AES-256-CBC cipher text and back. Both directions first reduce the key
 * and IV to ASCII and check their lengths, then call the platform's crypto functions; a step that
 * fails ends the call with nullopt and its own error text. Nothing is kept between calls, so the
 * caller has to bring the same key and IV to both directions.
 */
#include "backend/core/security_libs.h"

#include "platform/crypto/crypto.h"

namespace OrvexStudio::Vexa::Core {

namespace {

bool UsableKeys(const std::string& key, const std::string& iv, std::string* error) {
    if (key.size() != 32) {  // AES-256 only: a shorter key would silently pick a weaker cipher
        if (error) *error = "the key is not 32 ASCII characters";
        return false;
    }
    if (iv.size() != 16) {
        if (error) *error = "the IV is not 16 ASCII characters";
        return false;
    }
    return true;
}

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    // The lead byte gives the length: 0xC3 starts 2 bytes, 0xF0 starts 4, while a continuation
    // byte such as 0x80 cannot start a character and gives 0.
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

}  // namespace

std::string SecurityLibs::ToAscii(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        const std::size_t n = SequenceLength(utf8, i);
        out += '?';
        // Stepping over at least one byte keeps the loop moving on broken input; a whole valid
        // sequence is skipped at once, so the two bytes of "é" leave a single "?".
        i += n ? n : 1;
    }
    return out;
}

std::optional<std::string> SecurityLibs::EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text,
                                                      std::string* error) {
    const std::string k = ToAscii(key), v = ToAscii(iv);
    if (!UsableKeys(k, v, error)) return std::nullopt;
    // The padding adds 1 to 16 bytes, so an empty text becomes one block and 16 characters become
    // two.
    auto cipher = platform::crypto::AesCbcEncrypt(k, v, ToAscii(text));
    if (!cipher) {
        if (error) *error = "encryption failed";
        return std::nullopt;
    }
    return platform::crypto::Base64Encode(*cipher);
}

std::optional<std::string> SecurityLibs::DecryptRJ256(std::string_view key, std::string_view iv,
                                                      std::string_view cipherText, std::string* error) {
    const std::string k = ToAscii(key), v = ToAscii(iv);
    if (!UsableKeys(k, v, error)) return std::nullopt;
    auto bytes = platform::crypto::Base64Decode(cipherText);
    if (!bytes) {
        if (error) *error = "the cipher text is not Base64";
        return std::nullopt;
    }
    auto plain = platform::crypto::AesCbcDecrypt(k, v, *bytes);
    if (!plain) {
        // Padding makes even an empty text one block long, so zero bytes count as incomplete too.
        if (error) *error = bytes->size() % 16 != 0 || bytes->empty() ? "the cipher text is not whole blocks"
                                                                      : "the padding is wrong";
        return std::nullopt;
    }
    for (auto& c : *plain)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return plain;
}

}  // namespace OrvexStudio::Vexa::Core
