/*
 * Derives an AES-256 key from a secret once, in the constructor, then seals and opens single
 * values with it. Seal writes nonce, ciphertext and tag into one string and Open takes the same
 * layout apart, so the two must change together. Both pass the key name through AddAad, which has
 * to produce identical bytes on each side for a value to open.
 */
#include "platform/store/entry_cipher.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

#include "platform/core/log.h"

namespace platform {

namespace {

// Changing the salt, the info text or the digest in DeriveKey yields another key, and entries
// already on disk stop opening.
constexpr std::string_view kSalt = "lumiray protected store";
constexpr std::string_view kInfo = "entry key v1";
// Prefixed to the key name in the associated data so a future format cannot be confused with this one.
constexpr std::string_view kAadPrefix = "lumiray-protected-v1";

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Takes the oldest queued error and drops the rest, so a later failure is not reported with a
// leftover message.
std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown OpenSSL error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

bool DeriveKey(std::string_view secret, std::array<unsigned char, 32>& key) {
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    if (!kdf) return false;
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    EVP_KDF_free(kdf);
    if (!ctx) return false;
    char digest[] = "SHA256";
    // OpenSSL wants non-const buffers but does not write to them.
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, const_cast<char*>(secret.data()), secret.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(kSalt.data()), kSalt.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>(kInfo.data()), kInfo.size()),
        OSSL_PARAM_construct_end(),
    };
    const bool ok = EVP_KDF_derive(ctx, key.data(), key.size(), params) == 1;
    EVP_KDF_CTX_free(ctx);
    return ok;
}

// The zero byte marks where the prefix ends: the key name "coin" gives 20 + 1 + 4 = 25 bytes. The
// null output pointer tells OpenSSL that these bytes are authenticated but not encrypted.
bool AddAad(EVP_CIPHER_CTX* ctx, std::string_view keyName, bool encrypt) {
    std::string aad(kAadPrefix);
    aad += '\0';
    aad.append(keyName);
    int n = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(aad.data());
    const int size = static_cast<int>(aad.size());
    return encrypt ? EVP_EncryptUpdate(ctx, nullptr, &n, data, size) == 1
                   : EVP_DecryptUpdate(ctx, nullptr, &n, data, size) == 1;
}

}  // namespace

EntryCipher::EntryCipher(std::string_view secret) {
    if (DeriveKey(secret, _key)) _cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    if (!_cipher) Log::Error("Protected store: cannot set up AES-256-GCM: " + OpenSslError());
}

EntryCipher::~EntryCipher() {
    OPENSSL_cleanse(_key.data(), _key.size());
    EVP_CIPHER_free(_cipher);
}

std::optional<std::string> EntryCipher::Seal(std::string_view keyName, std::string_view plaintext) const {
    if (!_cipher) return std::nullopt;
    // GCM keeps the length, so a 5-byte value gives 12 + 5 + 16 = 33 bytes: nonce at 0, ciphertext
    // at 12, tag at 17.
    std::string out(kNonceSize + plaintext.size() + kTagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    // Using a nonce twice under one key breaks GCM, so nothing is sealed without fresh random
    // bytes.
    if (RAND_bytes(bytes, static_cast<int>(kNonceSize)) != 1) return std::nullopt;

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    // The order is fixed: key and nonce, associated data, plaintext, final, and only then can the
    // tag be read. GCM's default nonce length is already 12.
    if (!ctx || EVP_EncryptInit_ex2(ctx.get(), _cipher, _key.data(), bytes, nullptr) != 1 ||
        !AddAad(ctx.get(), keyName, true) ||
        EVP_EncryptUpdate(ctx.get(), bytes + kNonceSize, &n, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), bytes + kNonceSize + n, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, static_cast<int>(kTagSize),
                            bytes + kNonceSize + plaintext.size()) != 1) {
        Log::Error("Protected store: encryption failed: " + OpenSslError());
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> EntryCipher::Open(std::string_view keyName, std::string_view sealed) const {
    // The length test also keeps the subtraction below from wrapping; exactly 28 bytes is legal
    // and can open to an empty value.
    if (!_cipher || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const size_t size = sealed.size() - kNonceSize - kTagSize;
    std::string plain(size, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int n = 0;
    unsigned char tag[kTagSize];
    std::copy(bytes + kNonceSize + size, bytes + sealed.size(), tag);
    // EVP_DecryptUpdate fills plain before anything is verified. The tag is compared in
    // EVP_DecryptFinal_ex, so plain may be returned only when the whole chain succeeded.
    const bool ok = ctx && EVP_DecryptInit_ex2(ctx.get(), _cipher, _key.data(), bytes, nullptr) == 1 &&
                    AddAad(ctx.get(), keyName, false) &&
                    EVP_DecryptUpdate(ctx.get(), out, &n, bytes + kNonceSize, static_cast<int>(size)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, static_cast<int>(kTagSize), tag) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), out + n, &n) == 1;
    ERR_clear_error();
    if (!ok) return std::nullopt;
    return plain;
}

}  // namespace platform
