/*
 * Wraps OpenSSL for keyed and plain digests, AES in CBC mode and random data, and adds text
 * encodings and a comparison for the results. Digests and ciphertext come back as raw bytes in a
 * std::string, which ToHex or Base64Encode turns into text. Failure shows as an empty string from
 * the digests and as nullopt from AES and Base64 decoding. The functions keep no state between
 * calls.
 */
#include "platform/crypto/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

namespace platform::crypto {

namespace {

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

std::string Hmac(const EVP_MD* md, std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // HMAC() wants a non-null key pointer even for an empty key.
    static const unsigned char empty = 0;
    const unsigned char* k = key.empty() ? &empty : Bytes(key);
    if (!HMAC(md, k, static_cast<int>(key.size()), Bytes(data), data.size(), out, &length)) return {};
    return std::string(reinterpret_cast<char*>(out), length);
}

// The key length in bytes alone selects the AES variant; nullptr makes Aes refuse other lengths.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Aes(bool encrypt, std::string_view key, std::string_view iv, std::string_view in) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL takes the key and IV as bare pointers without lengths, so both sizes must be checked
    // before the call.
    if (!cipher || iv.size() != 16) return std::nullopt;
    // Padded ciphertext is whole blocks and at least one, since even an empty plaintext encrypts
    // to 16 bytes.
    if (!encrypt && (in.empty() || in.size() % 16 != 0)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding is on by default and adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. The
    // spare block leaves room for that.
    std::string out(in.size() + 16, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &written, Bytes(in), static_cast<int>(in.size())) != 1) return std::nullopt;
    // The final block goes right after what the update wrote. When this fails, the bytes decrypted
    // so far are discarded with out.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) return std::nullopt;  // bad padding
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string HmacMd5(std::string_view key, std::string_view data) { return Hmac(EVP_md5(), key, data); }
std::string HmacSha256(std::string_view key, std::string_view data) { return Hmac(EVP_sha256(), key, data); }

std::string Sha256(std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), out, &length, EVP_sha256(), nullptr) != 1) return {};
    return std::string(reinterpret_cast<char*>(out), length);
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    if (count == 0) return out;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        // OpenSSL's DRBG could not be seeded; the kernel's generator behind random_device
        // is the next best source.
        std::random_device device;
        for (auto& c : out) c = static_cast<char>(device() & 0xFF);
    }
    return out;
}

std::string RandomString(std::string_view alphabet, std::size_t length) {
    std::string out;
    // Returning here also keeps the division by n below from dividing by zero.
    if (alphabet.empty()) return out;
    out.reserve(length);
    const std::uint64_t n = alphabet.size();
    // For 62 characters the limit is 4294967292, so the top 4 values are redrawn and each
    // character stays equally likely. For 64 it is the full 2^32, which needs the 64-bit type.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / n * n;  // reject the biased tail
    while (out.size() < length) {
        // Draws four bytes for each character still wanted; rejected values leave a shortfall that
        // the next round fills.
        std::string raw = RandomBytes(4 * (length - out.size()));
        for (std::size_t i = 0; i + 4 <= raw.size() && out.size() < length; i += 4) {
            std::uint32_t v;
            std::memcpy(&v, raw.data() + i, 4);
            if (v < limit) out += alphabet[v % n];
        }
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte: 5 input bytes need 8 +
    // 1, and the resize cuts it back to 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Unpadded text is refused, while empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            int v = 0;
            if (c == '=') {
                // Padding may stand only in the last one or two places of the final group, so
                // "A=B=" fails at its second character.
                if (!lastGroup || j < 4 - padding) return std::nullopt;
            } else {
                v = Base64Value(c);
                if (v < 0) return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>((group >> 16) & 0xFF);
        // Each padding character drops one output byte: "TWE=" gives the two bytes "Ma", and
        // "TQ==" gives just "M".
        if (!lastGroup || padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (!lastGroup || padding < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

std::string ToHex(std::string_view bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Reading the bytes as unsigned keeps b >> 4 within 0 to 15 for values from 0x80 up.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Aes(true, key, iv, plain);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Aes(false, key, iv, cipher);
}

// CRYPTO_memcmp takes the same time wherever the bytes differ, so only a difference in length
// returns early. Two empty views are equal without their pointers being read.
bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform::crypto
