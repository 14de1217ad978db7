/*
 * Checks the path of a message from its fields to an encrypted envelope and back, along with the
 * keyed checksum. The lower tests call SecurityLibs with an explicit key, while the MessageHelper
 * tests take the key from BuildSettings, which the fixture overrides before each test and clears
 * afterwards. Failures are told apart by their error text and log lines, so a reworded message in
 * the code breaks these tests.
 */
#include "backend/core/game_message.h"
#include "backend/core/message_helper.h"
#include "backend/core/security_libs.h"
#include "backend/core/server_response_message.h"
#include "backend/core/utilities.h"
#include "platform/config/build_settings.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"

#include <gtest/gtest.h>

#include <regex>

using namespace OrvexStudio::Vexa::Core;
using namespace OrvexStudio::Vexa::Core::Messages;
using platform::BuildSettings;

namespace {

// Exactly 32 characters (three runs of ten and "+-"), the only length the cipher accepts; the IV
// below has the required 16.
const std::string kKey = "0123456789abcdefghijABCDEFGHIJ+-";
const std::string kIv = "ivIVivIVivIVivIV";

class CipherTest : public ::testing::Test {
protected:
    // The value carries its own quotation marks because an override is given as quoted text, not
    // as the bare string.
    void SetUp() override { BuildSettings::Override("backend.encryptionKey", "\"" + kKey + "\""); }
    void TearDown() override { BuildSettings::ClearOverrides(); }

    // Builds an envelope by hand: the Base64 cipher text with the 16 IV characters appended in the
    // clear. The optional is dereferenced unchecked, so key must be 32 characters long. Passing
    // another key gives an envelope that the configured key does not fit.
    static OrvexEncryptedMessage Envelope(const std::string& plain, const std::string& key = kKey) {
        OrvexEncryptedMessage e;
        e.EncryptedData = *SecurityLibs::EncryptRJ256(key, kIv, plain) + kIv;
        return e;
    }
};

}  // namespace

TEST(Utilities, ChecksumIsHmacMd5UnderTheSecretKey) {
    BuildSettings::Override("backend.secretKey", "\"Jefe\"");  // RFC 2104 test vector
    EXPECT_EQ(Utils::Utilities::GetChecksum("what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    // The checksum sees the UTF-8 bytes, not the "?" the cipher would send.
    EXPECT_NE(Utils::Utilities::GetChecksum("tebak é"), Utils::Utilities::GetChecksum("tebak ?"));
    // With the override gone the same text must hash differently, which shows that the key really
    // takes part in the checksum.
    BuildSettings::ClearOverrides();
    EXPECT_NE(Utils::Utilities::GetChecksum("what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    // The length 4 is given because the data begins with a NUL, where a plain C string would end.
    EXPECT_EQ(Utils::Utilities::ByteToString(std::string("\x00\x0f\xa0\xff", 4)), "000FA0FF");
}

TEST_F(CipherTest, RoundTripKeepsAsciiAndSendsOtherCharactersAsQuestionMarks) {
    // The cases cover an empty text, a text of exactly one block, characters of two and four bytes
    // that each shrink to one "?", and two invalid bytes that give one "?" each.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"hello", "hello"}, {std::string(16, 'a'), std::string(16, 'a')},
        {"tebak é!", "tebak ?!"}, {"a😀b", "a?b"}, {"\xff\xfe", "??"}, {"naïve ünïcode", "na?ve ?n?code"}};
    for (const auto& [plain, expected] : cases) {
        auto cipher = SecurityLibs::EncryptRJ256(kKey, kIv, plain);
        ASSERT_TRUE(cipher) << plain;
        auto bytes = platform::crypto::Base64Decode(*cipher);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size() % 16, 0u);
        EXPECT_EQ(SecurityLibs::DecryptRJ256(kKey, kIv, *cipher), expected) << plain;
    }
    std::string error;
    // 16 and 24 characters are valid AES-128 and AES-192 key lengths, so these two show that the
    // length is checked before the cipher is chosen; the last key is one character too long.
    for (const std::string& key : {std::string("short"), kKey.substr(0, 16), kKey.substr(0, 24), kKey + "x"}) {
        error.clear();
        EXPECT_FALSE(SecurityLibs::EncryptRJ256(key, kIv, "x", &error)) << key;  // AES-256 only
        EXPECT_EQ(error, "the key is not 32 ASCII characters");
        // The cipher text is made with the good key, so only the bad key can make the decryption
        // fail.
        EXPECT_FALSE(SecurityLibs::DecryptRJ256(key, kIv, *SecurityLibs::EncryptRJ256(kKey, kIv, "x")));
    }
    EXPECT_FALSE(SecurityLibs::EncryptRJ256(kKey, "short", "x", &error));
    EXPECT_EQ(error, "the IV is not 16 ASCII characters");
}

// Encrypts one message twice. The last 16 characters are the IV and all before them is Base64, so
// both the checks and the decryption cut the data at size minus 16. Two equal IVs out of 62 to the
// power of 16 are too unlikely to disturb the test.
TEST_F(CipherTest, EnvelopeIsBase64BlocksFollowedByAFreshAlphanumericIv) {
    Responses::GameMessage m;
    m.GameId = 2;
    m.GameSecretKey = 77;
    MessageHelper::WrapMessage(m);
    OrvexEncryptedMessage first, second;
    ASSERT_TRUE(MessageHelper::EncryptMessage(m, first));
    ASSERT_TRUE(MessageHelper::EncryptMessage(m, second));
    for (const auto* e : {&first, &second}) {
        const std::string& data = e->EncryptedData;
        ASSERT_GT(data.size(), 16u);
        EXPECT_TRUE(std::regex_match(data.substr(data.size() - 16), std::regex("^[0-9a-zA-Z]{16}$")));
        auto bytes = platform::crypto::Base64Decode(data.substr(0, data.size() - 16));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size() % 16, 0u);
    }
    EXPECT_NE(first.EncryptedData.substr(first.EncryptedData.size() - 16),
              second.EncryptedData.substr(second.EncryptedData.size() - 16));
    // Neither Base64 nor the alphanumeric IV holds a quotation mark or backslash, so the data
    // appears in the JSON unchanged.
    EXPECT_EQ(MessageJson::Write(first), R"({"EncryptedData":")" + first.EncryptedData + "\"}");

    auto text = MessageHelper::DecryptText(first);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, MessageJson::Write(m));
    std::optional<Responses::GameMessage> back;
    ASSERT_TRUE(MessageHelper::DecryptMessage(first, back));
    EXPECT_EQ(back->GameId, 2);
    EXPECT_EQ(back->GameSecretKey, 77);
    EXPECT_EQ(back->RequestId, m.RequestId);
    EXPECT_EQ(back->Checksum, m.Checksum);
}

// Text that decrypts well but does not parse gives false with an empty error, which separates it
// from a broken envelope. Both out and error start filled to prove that a failed call clears them.
// In the NUL case the count of 20 is 2 leading NULs, 16 characters of JSON, the written NUL and
// the literal's own terminator.
TEST_F(CipherTest, DecryptGivesFalseForTextThatIsNotTheMessage) {
    std::optional<ServerResponseMessage> out = ServerResponseMessage();
    std::string error = "stale";
    EXPECT_FALSE(MessageHelper::DecryptMessage(Envelope("not json"), out, &error));
    EXPECT_FALSE(out);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(MessageHelper::DecryptMessage(Envelope("null"), out));
    EXPECT_FALSE(MessageHelper::DecryptMessage(Envelope(R"({"IsSuccess": 3})"), out));
    // NUL characters around the text are dropped before it is read.
    ASSERT_TRUE(MessageHelper::DecryptMessage(Envelope(std::string("\0\0{\"ErrorCode\": 4}\0", 20)), out));
    EXPECT_EQ(out->ErrorCode, 4);
}

TEST_F(CipherTest, DecryptReportsBrokenEnvelopesAsErrors) {
    // A wrong key can by chance yield valid padding, but key, IV and text are fixed here, so the
    // outcome is the same on each run.
    OrvexEncryptedMessage wrongKey = Envelope(R"({"ErrorCode": 4})", "ZYXWVUTSRQPONMLKJIHGFEDCBA987654");
    OrvexEncryptedMessage notBase64;
    notBase64.EncryptedData = "!!!!" + kIv;
    OrvexEncryptedMessage tooShort;
    tooShort.EncryptedData = "abc";
    OrvexEncryptedMessage partialBlock;
    // Ten bytes are valid Base64 but not a multiple of 16, so decoding succeeds and the block
    // check is what fails.
    partialBlock.EncryptedData = platform::crypto::Base64Encode("0123456789") + kIv;
    const std::pair<const OrvexEncryptedMessage*, const char*> cases[] = {
        {&wrongKey, "the padding is wrong"},
        {&notBase64, "the cipher text is not Base64"},
        {&tooShort, "the encrypted data is shorter than its IV"},
        {&partialBlock, "the cipher text is not whole blocks"},
    };
    for (auto [envelope, why] : cases) {
        // A new capture for each case keeps the log line of an earlier case from satisfying a
        // later one.
        platform::LogCapture log;
        std::optional<ServerResponseMessage> out;
        std::string error;
        EXPECT_FALSE(MessageHelper::DecryptMessage(*envelope, out, &error));
        EXPECT_FALSE(out);
        EXPECT_EQ(error, why);
        EXPECT_TRUE(log.Contains(std::string("[MessageHelper]: cannot decrypt the message: ") + why));
    }
}

// The key has 17 characters, so it is refused for its length. The output must keep its earlier
// value, and each captured log line is searched for the key's text.
TEST_F(CipherTest, AnUnusableKeyFailsTheEncryptionWithoutLoggingTheKey) {
    BuildSettings::Override("backend.encryptionKey", "\"tooShortKeyValue9\"");
    platform::LogCapture log;
    OrvexMessage m;
    OrvexEncryptedMessage e;
    e.EncryptedData = "before";
    EXPECT_FALSE(MessageHelper::EncryptMessage(m, e));
    EXPECT_EQ(e.EncryptedData, "before");
    EXPECT_TRUE(log.Contains("[MessageHelper]: cannot encrypt the message: the key is not 32 ASCII characters"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("tooShortKeyValue9"), std::string::npos);
}
