// Cryptographic primitives over OpenSSL. Byte strings travel as std::string (raw bytes,
// not text); nothing here throws and nothing here logs key material.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::crypto {

// HMAC (RFC 2104): 16 raw bytes for MD5, 32 for SHA-256.
std::string HmacMd5(std::string_view key, std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
// SHA-256 digest: 32 raw bytes.
std::string Sha256(std::string_view data);

// Bytes from the operating system's CSPRNG (through OpenSSL's DRBG).
std::string RandomBytes(std::size_t count);
// length characters drawn uniformly from alphabet with the CSPRNG (no modulo bias).
// An empty alphabet gives an empty string.
std::string RandomString(std::string_view alphabet, std::size_t length);

// Standard Base64 with "=" padding.
std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, length a multiple of 4, "=" only as final padding.
std::optional<std::string> Base64Decode(std::string_view text);

// Two hex digits a byte, no separators.
std::string ToHex(std::string_view bytes, bool upperCase = false);

// AES in CBC mode with PKCS#7 padding. The key's length picks AES-128/192/256 (16, 24 or
// 32 bytes); the IV must be 16 bytes. nullopt for a bad key or IV, and on decryption for a
// cipher text that is not whole blocks or whose padding is wrong.
std::optional<std::string> AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// Comparison whose time does not depend on where the inputs differ (for MACs).
bool ConstantTimeEqual(std::string_view a, std::string_view b);

}  // namespace platform::crypto
