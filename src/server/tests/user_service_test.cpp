/*
 * Calls UserService directly, without HTTP, with an in-memory ledger and a players file in a
 * temporary folder. Settings loads the real settings file and applies its keys, which has to
 * happen before a message is encrypted; Envelope then plays the client's part and builds the
 * request body. Each test compares the complete answer text, and the refusal cases differ from a
 * good request in one respect, so each code can be put down to one cause.
 */
#include "server/user_service.h"

#include "backend/core/message_helper.h"
#include "backend/core/utilities.h"
#include "backend/userdata/user_data_messages.h"
#include "platform/config/build_settings.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Lumiray::Server;
using OrvexStudio::Vexa::Core::MessageHelper;
using OrvexStudio::Vexa::Core::Messages::OrvexEncryptedMessage;
using OrvexStudio::Vexa::UserData::Core::Messages::RegUserFBMessage;
using OrvexStudio::Vexa::UserData::Core::Messages::RegUserGoogleMessage;
namespace MessageJson = OrvexStudio::Vexa::Core::MessageJson;

namespace {

// Apply is part of loading here because encryption on the test's side and decryption in the
// service both take their keys from the applied settings.
ServerSettings Settings() {
    std::string error;
    auto s = ServerSettings::Load(std::string(LUMIRAY_SERVER_DIR) + "/settings.json", error);
    EXPECT_TRUE(s) << error;
    s->Apply();
    return *s;
}

// With wrap false the message is encrypted as it stands, which keeps a checksum or request id the
// test has planted. The message is taken by value, so wrapping does not change the caller's copy.
template <typename M>
std::string Envelope(M message, bool wrap = true) {
    if (wrap) MessageHelper::WrapMessage(message);
    OrvexEncryptedMessage envelope;
    EXPECT_TRUE(MessageHelper::EncryptMessage(message, envelope));
    return MessageJson::Write(envelope);
}

// Fills in what the game knows; request id and checksum are still missing and come from
// WrapMessage.
RegUserGoogleMessage Google(const ServerSettings& s, std::string token = "google-token-1") {
    RegUserGoogleMessage m;
    m.GameId = s.gameId;
    m.GameAPIKey = s.apiKey;
    m.GoogleUserToken = std::move(token);
    return m;
}

}  // namespace

class UserServiceTest : public ::testing::Test {
protected:
    void TearDown() override { platform::BuildSettings::ClearOverrides(); }

    // With a pointer the service reads the time from the test's variable on each check, so that
    // variable has to outlive the service. Without one it uses the real clock.
    UserService Service(std::time_t* now = nullptr) {
        return UserService(_settings, std::make_unique<MemoryRequestLedger>(),
                           std::make_unique<JsonLinesPlayerStore>(_folder.path() / "players.jsonl"),
                           [now] { return now ? *now : std::time(nullptr); });
    }
    // Spells out the whole JSON text, so a change in the order of the members or an added member
    // fails the tests too.
    static std::string Answer(int code) {
        return code == 0 ? R"({"IsSuccess":true,"ErrorCode":0})" : R"({"IsSuccess":false,"ErrorCode":)" + std::to_string(code) + "}";
    }

    // Set up anew for each test, which also puts back the overrides that TearDown cleared after
    // the one before.
    ServerSettings _settings = Settings();
    platform::testing::TempFolder _folder{"users"};
};

TEST_F(UserServiceTest, RegistersOnceAndRefusesTheReplay) {
    UserService service = Service();
    const std::string body = Envelope(Google(_settings));
    EXPECT_EQ(service.Register(TokenKind::Google, body), Answer(0));
    EXPECT_EQ(service.Register(TokenKind::Google, body), Answer(1003));  // the same request id again
    // The same token wrapped again gets a new request id, so it is accepted: ids are refused when
    // repeated, tokens are not.
    EXPECT_EQ(service.Register(TokenKind::Google, Envelope(Google(_settings))), Answer(0));  // a new request

    RegUserFBMessage fb;
    fb.GameId = _settings.gameId;
    fb.GameAPIKey = _settings.apiKey;
    fb.FbUserToken = "fb-token";
    EXPECT_EQ(service.Register(TokenKind::Facebook, Envelope(fb)), Answer(0));

    // The players file keeps hashes, never the tokens.
    std::ifstream in(_folder.path() / "players.jsonl");
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Three accepted registrations, three lines; the refused replay wrote none.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3);
    EXPECT_EQ(all.find("google-token-1"), std::string::npos);
    EXPECT_NE(all.find("\"provider\":\"facebook\""), std::string::npos);
}

TEST_F(UserServiceTest, RefusesWhatDoesNotCheckOut) {
    // Fixed once, so the age of the request ids does not depend on how long the test runs.
    std::time_t now = std::time(nullptr);
    UserService service = Service(&now);

    auto badChecksum = Google(_settings);
    MessageHelper::WrapMessage(badChecksum);
    // Changed after wrapping, which would have filled in a matching checksum.
    badChecksum.Checksum = std::string(32, '0');
    auto wrongKey = Google(_settings);
    wrongKey.GameAPIKey = "x";
    auto wrongGame = Google(_settings);
    wrongGame.GameId = 99;
    auto noToken = Google(_settings, "");
    auto oldRequest = Google(_settings);
    MessageHelper::WrapMessage(oldRequest);
    std::tm then{};
    const std::time_t hourAgo = now - 3600;
    localtime_r(&hourAgo, &then);
    oldRequest.RequestId = MessageHelper::MakeRequestId(then);
    // The checksum has to be made again for the new request id. It is checked before the age, so a
    // stale one would give 1002 and hide the 1003 wanted here.
    oldRequest.Checksum = OrvexStudio::Vexa::Core::Utils::Utilities::GetChecksum(oldRequest.GetConcatenatedContent());

    const struct {
        const char* what;
        std::string body;
        int code;
    } cases[] = {
        {"bad checksum", Envelope(badChecksum, false), 1002},
        {"wrong API key", Envelope(wrongKey), 5001},
        {"wrong game id", Envelope(wrongGame), 5000},
        {"no token", Envelope(noToken), 1000},
        {"stale request id", Envelope(oldRequest, false), 1003},
        {"not JSON", "hello", 1000},
        {"no envelope", "{}", 1000},
        {"not encrypted", R"({"EncryptedData":"bm90IGVuY3J5cHRlZA==0123456789abcdef"})", 1004},
        {"wrong type", R"({"EncryptedData":5})", 1000},
    };
    // One service can take all cases in a row, since a refused request does not claim its id.
    for (const auto& c : cases) EXPECT_EQ(service.Register(TokenKind::Google, c.body), Answer(c.code)) << c.what;
}

TEST(RequestTime, ReadsTheStampAndRefusesOtherShapes) {
    // The stamp reads 2026-12-25 09:30:00; the three groups of five digits only have to be digits.
    EXPECT_TRUE(UserService::RequestTime("20261225093000-00001-54321-99998"));
    // In order: empty, one group missing, a letter among the digits, month 13, and an underscore
    // where a dash belongs.
    for (const char* bad : {"", "20261225093000-00001-54321", "2026122509300X-00001-54321-99998",
                            "20261325093000-00001-54321-99998", "20261225093000_00001-54321-99998"})
        EXPECT_FALSE(UserService::RequestTime(bad)) << bad;
}
