/*
 * Checks the crypto primitives from the outside, by calling them and comparing results with
 * published vectors or with properties that must hold. The fixed vectors pin the digest, HMAC,
 * Base64 and AES output, while round trips over several sizes cover padding and binary data. The
 * refusal cases expect an empty optional. The random sources have no fixed answer, so they are
 * judged by size, by difference and by the characters seen.
 */
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

#include <set>

namespace crypto = platform::crypto;

namespace {

// Reads two digits at a time, so "0a1" gives the single byte 0x0A and the odd last digit is
// dropped. A pair that does not start with a hex digit makes std::stoi throw, which fails the
// calling test.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

}  // namespace

TEST(Crypto, DigestsMatchPublishedVectors) {
    // RFC 2104 / RFC 2202 (MD5), RFC 4231 case 2 (SHA-256), FIPS 180-2 "abc".
    EXPECT_EQ(crypto::ToHex(crypto::HmacMd5(std::string(16, '\x0b'), "Hi There")), "9294727a3638bb1c13f48ef8158bfc9d");
    EXPECT_EQ(crypto::ToHex(crypto::HmacMd5("Jefe", "what do ya want for nothing?")), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(crypto::ToHex(crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(crypto::ToHex(crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // An empty key and empty data are valid HMAC input and still give a full digest.
    EXPECT_EQ(crypto::HmacMd5("", "").size(), 16u);
    // Two bytes check both the leading zero of 0x01 and the upper-case letters.
    EXPECT_EQ(crypto::ToHex("\x01\xAB", true), "01AB");
}

TEST(Crypto, Base64RoundTripsAndRejectsMalformedText) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    // The pairs cover each remainder of the length modulo 3: "f" needs two padding characters,
    // "fo" one and "foo" none.
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(crypto::Base64Encode(plain), encoded);
        EXPECT_EQ(crypto::Base64Decode(encoded), std::optional<std::string>(plain)) << encoded;
    }
    // The explicit length keeps the leading zero byte; without it the literal would end there and
    // the string would be empty.
    std::string binary("\x00\xff\x10\x80", 4);
    EXPECT_EQ(crypto::Base64Decode(crypto::Base64Encode(binary)), binary);
    // In order: lengths 3 and 2, three padding characters, a character outside the alphabet,
    // padding in the middle, padding at the start, a space, and "-" from the URL-safe alphabet.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9v", "Zm9-"})
        EXPECT_FALSE(crypto::Base64Decode(bad).has_value()) << bad;
}

TEST(Crypto, AesCbcMatchesNistVectorAndRoundTrips) {
    // SP 800-38A F.2.5, first block; PKCS#7 then adds one full block of padding.
    std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    auto cipher = crypto::AesCbcEncrypt(key, iv, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(crypto::ToHex(cipher->substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");

    for (std::string plain : {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(33, 'z')}) {
        auto c = crypto::AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(c);
        // Padding always adds 1 to 16 bytes: 15 bytes give 16, 16 give 32 and 33 give 48.
        EXPECT_EQ(c->size(), (plain.size() / 16 + 1) * 16);
        EXPECT_EQ(crypto::AesCbcDecrypt(key, iv, *c), plain);
    }
}

TEST(Crypto, AesCbcRefusesBadKeysIvsAndPadding) {
    std::string key(32, 'k'), iv(16, 'i');
    EXPECT_FALSE(crypto::AesCbcEncrypt(std::string(31, 'k'), iv, "x"));
    EXPECT_FALSE(crypto::AesCbcEncrypt(key, std::string(15, 'i'), "x"));
    auto c = crypto::AesCbcEncrypt(key, iv, "hello");
    ASSERT_TRUE(c);
    EXPECT_FALSE(crypto::AesCbcDecrypt(key, iv, c->substr(0, 15)));  // not whole blocks
    // Zero bytes are a multiple of 16, yet PKCS#7 output has at least one block, so this is
    // refused too.
    EXPECT_FALSE(crypto::AesCbcDecrypt(key, iv, ""));
    // A wrong key almost surely breaks the padding; a plain text of one full padding block
    // decrypted under another key cannot keep a valid PKCS#7 tail for all these keys.
    int refused = 0;
    // The keys run from 'a' to 'h' and so never hit the real key of 'k' bytes. Garbage can end in
    // valid padding by chance, about once in 256, hence a threshold below 8.
    for (char k = 'a'; k < 'a' + 8; ++k) refused += !crypto::AesCbcDecrypt(std::string(32, k), iv, *c).has_value();
    EXPECT_GE(refused, 6);
}

TEST(Crypto, RandomSourcesGiveFreshValuesFromTheAlphabet) {
    EXPECT_EQ(crypto::RandomBytes(0), "");
    EXPECT_EQ(crypto::RandomBytes(32).size(), 32u);
    EXPECT_NE(crypto::RandomBytes(16), crypto::RandomBytes(16));
    EXPECT_EQ(crypto::RandomString("", 5), "");
    EXPECT_EQ(crypto::RandomString("ab", 0), "");
    // With 3000 draws from three characters, the chance that one never appears is negligible, so
    // the set comparison is stable.
    std::string s = crypto::RandomString("xyz", 3000);
    ASSERT_EQ(s.size(), 3000u);
    std::set<char> seen(s.begin(), s.end());
    EXPECT_EQ(seen, (std::set<char>{'x', 'y', 'z'}));
}

TEST(Crypto, ConstantTimeEqualComparesWholeStrings) {
    EXPECT_TRUE(crypto::ConstantTimeEqual("", ""));
    EXPECT_TRUE(crypto::ConstantTimeEqual("abc", "abc"));
    EXPECT_FALSE(crypto::ConstantTimeEqual("abc", "abd"));
    // A strict prefix must not count as equal.
    EXPECT_FALSE(crypto::ConstantTimeEqual("abc", "ab"));
}
