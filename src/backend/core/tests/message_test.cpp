/*
 * Checks how messages are stamped, joined into the text that is signed, and written to and read
 * from JSON, and finally that the shipped settings have the expected form. WrapMessage fills the
 * common fields, GetConcatenatedContent joins the fields with bars, and GetChecksum signs that
 * text, so a change to the field order or number format shows up here as a different string. Most
 * expected values are written out literally because the exact characters matter.
 */
#include "backend/core/game_message.h"
#include "backend/core/message_helper.h"
#include "backend/core/server_response_message.h"
#include "backend/core/utilities.h"
#include "platform/config/build_settings.h"
#include "platform/config/server_settings.h"
#include "platform/core/resources.h"

#include <gtest/gtest.h>

#include <regex>

using namespace OrvexStudio::Vexa::Core;
using namespace OrvexStudio::Vexa::Core::Messages;
using Responses::AuthMessage;
using Responses::GameMessage;

namespace {

// Produces the 14 digits that open a request id, such as 20240131235959; the buffer has ample room
// for them and the terminator.
std::string Stamp(const std::tm& t) {
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y%m%d%H%M%S", &t);
    return buffer;
}

// Uses the reentrant localtime_r, which fills the caller's own struct instead of a shared static
// one.
std::tm Local(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

TEST(MessageHelper, RequestIdIsTheLocalMomentAndThreeGroupsFrom1To99998) {
    std::tm moment{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 stand for January 2024, which the
    // id has to show as 202401.
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 0;
    moment.tm_mday = 31;
    moment.tm_hour = 23;
    moment.tm_min = 59;
    moment.tm_sec = 59;
    const std::regex shape(R"(^20240131235959-(\d{5})-(\d{5})-(\d{5})$)");
    // Both start at the opposite end of the range, so the first group read replaces them. 3000 ids
    // with three groups give 9000 samples; the groups are padded with zeros to five digits, so 1
    // appears as 00001.
    int lowest = 99999, highest = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string id = MessageHelper::MakeRequestId(moment);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(id, m, shape)) << id;
        for (int g = 1; g <= 3; ++g) {
            int value = std::stoi(m[g].str());
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 99998);

    // A fresh stamp carries the current local time (allowing for a second boundary).
    const std::time_t before = std::time(nullptr);
    // The stamp is taken between the two clock readings. If the second changes in between, the id
    // matches one of them, and if it does not, both are equal.
    OrvexMessage message;
    MessageHelper::WrapMessage(message);
    const std::time_t after = std::time(nullptr);
    const std::string date = message.RequestId.substr(0, 14);
    EXPECT_TRUE(date == Stamp(Local(before)) || date == Stamp(Local(after))) << message.RequestId;
    EXPECT_TRUE(std::regex_match(message.RequestId, std::regex(R"(^\d{14}-\d{5}-\d{5}-\d{5}$)")));
}

// Wrapping goes through the base type, yet the signed text must hold the fields of AuthMessage as
// well. The empty SessionId still gets its bar, hence the one at the end. The checksum is not part
// of the text, so computing it again after the stamp gives the same value.
TEST(MessageHelper, WrapStampsTheCommonFieldsAndTheChecksumOfTheMostDerivedContent) {
    AuthMessage message;
    message.GameId = 2;
    message.GameSecretKey = -7;
    message.UserId = "u1";
    OrvexMessage& same = MessageHelper::WrapMessage(message);
    EXPECT_EQ(&same, &message);
    EXPECT_EQ(static_cast<int>(message.Platform), 0);
    EXPECT_EQ(message.EncryptedDeviceId, "dummy");
    EXPECT_FLOAT_EQ(message.Version, 0.01f);
    EXPECT_EQ(message.GetConcatenatedContent(), "0|dummy|0.01|" + message.RequestId + "|2|-7|u1|");
    EXPECT_EQ(message.Checksum, Utils::Utilities::GetChecksum(message.GetConcatenatedContent()));
    EXPECT_TRUE(std::regex_match(message.Checksum, std::regex("^[0-9a-f]{32}$")));
}

// Each field keeps its place even when it is empty, so the number of bars depends on the type
// alone: a plain OrvexMessage has four fields and three bars.
TEST(MessageHelper, ConcatenatedContentShapes) {
    OrvexMessage bare;
    MessageHelper::WrapMessage(bare);
    const std::string content = bare.GetConcatenatedContent();
    EXPECT_EQ(std::count(content.begin(), content.end(), '|'), 3);
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(content.rfind("0|dummy|0.01|", 0), 0u);

    GameMessage game;
    game.RequestId = "R";
    // This is 2 to the power of 53 plus 1; a detour through double would turn the final 3 into a
    // 2.
    game.GameId = 9007199254740993;  // beyond a double's exact range
    game.GameSecretKey = 5;
    EXPECT_EQ(game.GetConcatenatedContent(), "0||0|R|9007199254740993|5");  // unset Version is 0

    AuthMessage auth;
    auth.Platform = PlatformType::OTHER;
    auth.Version = 1.5f;
    auth.SessionId = "s";
    // Read in order: platform 99, no device id, version 1.5, no request id, game id 0, secret key
    // 0, no user id, session "s".
    EXPECT_EQ(auth.GetConcatenatedContent(), "99||1.5||0|0||s");
}

// Every change is made to a fresh copy of the wrapped message, so the cases do not add up. The
// first check shows that unchanged content gives the same checksum again, so a difference below
// can come only from the changed field.
TEST(MessageHelper, ChecksumChangesWithEveryField) {
    GameMessage base;
    MessageHelper::WrapMessage(base);
    const std::string original = base.Checksum;
    EXPECT_EQ(Utils::Utilities::GetChecksum(base.GetConcatenatedContent()), original);  // stable
    auto changed = [&](auto mutate) {
        GameMessage copy = base;
        mutate(copy);
        return Utils::Utilities::GetChecksum(copy.GetConcatenatedContent()) != original;
    };
    EXPECT_TRUE(changed([](GameMessage& m) { m.Platform = PlatformType::IOS; }));
    EXPECT_TRUE(changed([](GameMessage& m) { m.EncryptedDeviceId = "other"; }));
    EXPECT_TRUE(changed([](GameMessage& m) { m.Version = 0.02f; }));
    EXPECT_TRUE(changed([](GameMessage& m) { m.RequestId += "1"; }));
    EXPECT_TRUE(changed([](GameMessage& m) { m.GameId = 3; }));
    EXPECT_TRUE(changed([](GameMessage& m) { m.GameSecretKey = 1; }));
}

TEST(MessageHelper, ValidateAcceptsEveryMessage) {
    OrvexMessage message;
    // Starts at a value other than 0 to prove that the call writes the code.
    int code = 42;
    EXPECT_TRUE(MessageHelper::ValidateMessage(message, code));
    EXPECT_EQ(code, 0);
}

TEST(ServerResponseMessage, ConstructorsAndJson) {
    EXPECT_TRUE(ServerResponseMessage().IsSuccess);
    EXPECT_EQ(ServerResponseMessage().ErrorCode, 0);
    EXPECT_FALSE(ServerResponseMessage(9999).IsSuccess);
    EXPECT_TRUE(ServerResponseMessage(0).IsSuccess);
    // The constructor with two arguments stores both as given, even a success with a code other
    // than 0; only the one with a single code derives IsSuccess.
    ServerResponseMessage both(true, 5);
    EXPECT_TRUE(both.IsSuccess);
    EXPECT_EQ(both.ErrorCode, 5);

    // In rows with parsed false the last two columns are never compared, since the loop moves on
    // first. {"ErrorCode": 1002} leaves IsSuccess true because reading does not derive it from the
    // code. 4294967296 is 2 to the power of 32, which does not fit the 32-bit field and fails the
    // whole parse instead of wrapping to 0.
    struct Case {
        const char* json;
        bool parsed;
        bool success;
        int code;
    } cases[] = {
        {R"({"IsSuccess": false, "ErrorCode": 5001})", true, false, 5001},
        {"{}", true, true, 0},
        {R"({"IsSuccess": false})", true, false, 0},
        {R"({"ErrorCode": 1002})", true, true, 1002},
        {R"({"isSuccess": false, "errorCode": 7})", true, false, 7},  // names match ignoring case
        {R"({"IsSuccess": "no"})", false, true, 0},
        {R"({"ErrorCode": 1.5})", false, true, 0},
        {R"({"ErrorCode": 4294967296})", false, true, 0},
        {"null", false, true, 0},
        {"[1]", false, true, 0},
        {"not json", false, true, 0},
        {"", false, true, 0},
    };
    for (const auto& c : cases) {
        auto m = MessageJson::Parse<ServerResponseMessage>(c.json);
        ASSERT_EQ(m.has_value(), c.parsed) << c.json;
        if (!m) continue;
        EXPECT_EQ(m->IsSuccess, c.success) << c.json;
        EXPECT_EQ(m->ErrorCode, c.code) << c.json;
    }
    EXPECT_EQ(MessageJson::Write(ServerResponseMessage(false, 5001)), R"({"IsSuccess":false,"ErrorCode":5001})");

    ServerResponseLeaderboardMessage entry;
    entry.No = 3;
    entry.UserId = "p";
    entry.Score = 1200;
    EXPECT_EQ(MessageJson::Write(entry), R"({"IsSuccess":true,"ErrorCode":0,"No":3,"UserId":"p","Score":1200})");
}

// Base members come first, then those of each derived class. The version must appear as 0.01, not
// as the longer decimal expansion of the nearest float, and the game id must survive the round
// trip to its last digit.
TEST(MessageJson, MessagesWriteTheirFieldsBaseFirstWithExactNumberForms) {
    AuthMessage m;
    m.Version = 0.01f;
    m.RequestId = "r";
    m.Checksum = "c";
    m.EncryptedDeviceId = "dummy";
    m.GameId = 9007199254740993;
    m.GameSecretKey = -1;
    m.UserId = "u";
    m.SessionId = "s";
    EXPECT_EQ(MessageJson::Write(m),
              R"({"Platform":0,"Version":0.01,"EncryptedDeviceId":"dummy","RequestId":"r","Checksum":"c",)"
              R"("GameId":9007199254740993,"GameSecretKey":-1,"UserId":"u","SessionId":"s"})");
    auto back = MessageJson::Parse<AuthMessage>(MessageJson::Write(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GameId, m.GameId);
    EXPECT_FLOAT_EQ(back->Version, 0.01f);
    EXPECT_EQ(back->SessionId, "s");
    EXPECT_EQ(MessageJson::FloatText(0.01f), "0.01");
    EXPECT_EQ(MessageJson::FloatText(1.0f), "1");
}

TEST(Config, ShippedSettingsHaveTheDocumentedShapes) {
    // The root is set before the reload so that the values come from the assets folder, and
    // overrides are cleared so that no value set by an earlier test hides a shipped one.
    platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    platform::BuildSettings::Reload();
    platform::BuildSettings::ClearOverrides();
    const std::regex key("^[A-Za-z0-9+_-]{32}$");
    EXPECT_TRUE(std::regex_match(Config::SecretKey(), key));
    EXPECT_TRUE(std::regex_match(Config::EncryptionKey(), key));
    EXPECT_NE(Config::SecretKey(), Config::EncryptionKey());
    // The database password stays on the server side: the client's settings do not hold it.
    platform::ServerSettings::SetFile(std::filesystem::path(LUMIRAY_SOURCE_DIR) / "server" / "settings.json");
    EXPECT_NE(Config::ConnectionString().find("Database=user_gatherer"), std::string::npos);
    // The server file is set only for the check above; the empty path takes it away again before
    // the client's settings are examined.
    platform::ServerSettings::SetFile({});
    const auto client = platform::ReadFile(std::filesystem::path(LUMIRAY_ASSETS_DIR) / "Config" / "backend.json");
    ASSERT_TRUE(client);
    // Searches the raw text of the file, so a match counts at whatever depth or under whatever
    // name it stands.
    EXPECT_EQ(client->find("Pwd="), std::string::npos);
    EXPECT_EQ(client->find("connectionString"), std::string::npos);
    EXPECT_TRUE(std::regex_match(platform::BuildSettings::String("backend.game.apiKey"), std::regex("^[A-Za-z0-9]{32}$")));
    EXPECT_EQ(platform::BuildSettings::Int("backend.game.gameId"), 2);
    const std::string url = platform::BuildSettings::String("backend.userData.serverUrl");
    EXPECT_EQ(url.rfind("http://", 0), 0u);
    EXPECT_NE(url.back(), '/');
}
