// Encryption of one protected-store entry: AES-256-GCM, bound to the entry's key name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

typedef struct evp_cipher_st EVP_CIPHER;

namespace platform {

// The 256-bit key is HKDF-SHA256 of the secret. Each sealed value is
//   nonce (12 random bytes) | ciphertext | tag (16 bytes)
// with the key name as associated data, so a value moved to another key, any changed
// byte, or a value sealed with another secret fails to open.
class EntryCipher {
public:
    explicit EntryCipher(std::string_view secret);
    ~EntryCipher();
    EntryCipher(const EntryCipher&) = delete;
    EntryCipher& operator=(const EntryCipher&) = delete;

    // False when OpenSSL could not set up the key; Seal and Open then always fail.
    bool ready() const { return _cipher != nullptr; }

    std::optional<std::string> Seal(std::string_view keyName, std::string_view plaintext) const;
    // nullopt when the sealed bytes do not authenticate for this key name and secret.
    std::optional<std::string> Open(std::string_view keyName, std::string_view sealed) const;

    static constexpr size_t kNonceSize = 12;
    static constexpr size_t kTagSize = 16;

private:
    EVP_CIPHER* _cipher = nullptr;
    std::array<unsigned char, 32> _key{};
};

}  // namespace platform
