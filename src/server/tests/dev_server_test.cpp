/*
 * Starts a real development server on a free local port and talks to it over HTTP, partly with
 * plain requests and partly through the game's own client. Start gives each server a data folder
 * inside a fresh temporary folder. RegisterByGoogle turns the client's asynchronous call into a
 * blocking one: a handler on the client's worker thread stores the result in one shared Answer and
 * wakes the test. The client's address, game id, key and handlers are global state, so tests rely
 * on Start to set id and key again and on RegisterByGoogle to take its handler off.
 */
#include "server/dev_server.h"

#include "backend/core/message_helper.h"
#include "backend/userdata/server_api_url.h"
#include "backend/userdata/user_data_messages.h"
#include "backend/userdata/user_data_controller.h"
#include "platform/config/build_settings.h"
#include "platform/db/tests/test_database.h"
#include "platform/net/http.h"
#include "platform/testing/temp_folder.h"
#include "server/tests/schema.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

using namespace Lumiray::Server;
using Assets::OrvexStudio::VexaUserDataCore::UserDataController;
using OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;

namespace {

// The answer of the registration in flight, delivered on the client's worker thread.
struct Answer {
    // Guards message, which the client's worker thread writes while the test thread waits for it.
    std::mutex mutex;
    std::condition_variable done;
    std::optional<ServerResponseMessage> message;
};
// One instance for the whole program, since OnAnswer is a plain function and has no other way to
// reach the waiting test.
Answer& TheAnswer() {
    static Answer answer;
    return answer;
}
// Stores the message under the same lock the waiting test uses for its check, so the wake-up
// cannot fall between that check and the wait and get lost.
void OnAnswer(const ServerResponseMessage& m) {
    std::lock_guard lock(TheAnswer().mutex);
    TheAnswer().message = m;
    TheAnswer().done.notify_all();
}

// One registration through the game's own client.
ServerResponseMessage RegisterByGoogle(const std::string& base, const std::string& token) {
    OrvexStudio::Vexa::UserData::Core::ServerApiUrl::instance().serverUrl = base;
    Answer& answer = TheAnswer();
    {
        // Clears the answer of an earlier registration; otherwise the wait below would end at once
        // with the old result.
        std::lock_guard lock(answer.mutex);
        answer.message.reset();
    }
    // Added before the request goes out, so even a very quick answer finds its handler.
    UserDataController::OnRegByGoogleCompleted.Add(OnAnswer);
    UserDataController::RegisterByGoogle(token);
    std::unique_lock lock(answer.mutex);
    // The predicate covers an answer that came before the wait began as well as spurious wake-ups.
    // After 20 seconds the test goes on without an answer instead of hanging.
    answer.done.wait_for(lock, std::chrono::seconds(20), [&] { return answer.message.has_value(); });
    UserDataController::OnRegByGoogleCompleted.Remove(OnAnswer);
    // With no answer in time the caller gets a message built with -1, a code none of the tests
    // expects.
    return answer.message.value_or(ServerResponseMessage(-1));
}

// A value that is neither text nor integer, such as NULL, reads as "?", so the comparison fails
// with something printable instead of throwing.
std::string Text(const platform::db::Value& v) {
    if (auto* t = std::get_if<std::string>(&v)) return *t;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    return "?";
}

// A registration envelope as the client sends it, to post twice.
std::string GoogleEnvelope(const std::string& token) {
    // WrapMessage has to come before encryption, because the server looks for the request id and
    // checksum inside the decrypted text. The result is a fixed string: posting it twice sends the
    // same request id twice.
    OrvexStudio::Vexa::UserData::Core::Messages::RegUserGoogleMessage m;
    m.GameId = 2;
    m.GameAPIKey = "vVpvdqlHkGTZ65OMUGI3ncpLfNF1ohD8";
    m.GoogleUserToken = token;
    OrvexStudio::Vexa::Core::MessageHelper::WrapMessage(m);
    OrvexStudio::Vexa::Core::Messages::OrvexEncryptedMessage envelope;
    EXPECT_TRUE(OrvexStudio::Vexa::Core::MessageHelper::EncryptMessage(m, envelope));
    return OrvexStudio::Vexa::Core::MessageJson::Write(envelope);
}

// The fields are form-encoded, so quotes, backticks or & inside a question do not break the body
// apart.
std::string Form(const std::string& name, const std::string& idea, int category) {
    return platform::Http::FormEncode({{"name", name}, {"idea", idea}, {"category", std::to_string(category)}});
}

// Sends the body exactly as given, so a test can also post one put together by hand.
platform::HttpResponse PostForm(const std::string& url, const std::string& body) {
    platform::OutgoingRequest post;
    post.method = "POST";
    post.url = url;
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = body;
    return platform::Http::Default().Send(post);
}

}  // namespace

class DevServerTest : public ::testing::Test {
protected:
    // Overrides of the build settings are global; without this the keys of one test would still be
    // set in the next.
    void TearDown() override { platform::BuildSettings::ClearOverrides(); }

    // Port 0 lets the system pick a free port, so a port already in use cannot fail the test;
    // baseUrl() and port() tell which one it became. A server that does not start is reported here
    // with its error text.
    std::unique_ptr<DevServer> Start(StoreKind store = StoreKind::File, std::string connectionString = "") {
        DevServerOptions options;
        options.port = 0;
        options.dataDir = _folder.path() / "data";
        options.store = store;
        options.connectionString = std::move(connectionString);
        auto server = std::make_unique<DevServer>(options);
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        // Set again on each start, because one test changes the key to "wrong" and these statics
        // outlive it.
        UserDataController::GameId = 2;
        UserDataController::GameKey = "vVpvdqlHkGTZ65OMUGI3ncpLfNF1ohD8";
        return server;
    }

    // A fixture member, so it outlives the server, which is a local variable of the test body and
    // still uses the folder.
    platform::testing::TempFolder _folder{"devserver"};
};

TEST_F(DevServerTest, ServesTheShippedContentAtItsOwnAddress) {
    auto server = Start();
    const std::string base = server->baseUrl();
    const auto& http = platform::Http::Default();

    auto health = http.Get(base + "/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(nlohmann::json::parse(health.body).value("status", ""), "ok");
    EXPECT_EQ(health.body.find(_folder.path().string()), std::string::npos) << "no server paths to clients: " << health.body;

    auto version = http.Get(base + "/version/lumiray.xml");
    EXPECT_EQ(version.status, 200);
    EXPECT_NE(version.body.find("<version-check android-bundle-code=\"1\""), std::string::npos);

    auto news = nlohmann::json::parse(http.Get(base + "/news-server/lumiray/index.html").body);
    ASSERT_GE(news["news"].size(), 4u);
    int moreGamesPages = 0, links = 0;
    for (const auto& page : news["news"]) {
        // Each comparison adds 1 or 0, so the two totals count the matching pages.
        moreGamesPages += page["type"] == 2;
        links += !page["link_url_android"].get<std::string>().empty();
        const std::string picture = page["image_url"];
        // rfind from position 0 can only match at the start, which makes this a prefix test:
        // pictures have to come from the address the server really runs at, random port included.
        EXPECT_EQ(picture.rfind(base, 0), 0u) << picture;  // the server's own address
        auto bytes = http.Get(picture);
        EXPECT_EQ(bytes.status, 200) << picture;
        EXPECT_EQ(bytes.Header("Content-Type"), "image/png");
    }
    EXPECT_EQ(moreGamesPages, 1);
    EXPECT_GE(links, 1);

    auto list = nlohmann::json::parse(http.Get(base + "/more-game-server/list.php?game_id=id.orvex.lumiray&platform=android").body);
    EXPECT_EQ(list["error"], 0);
    ASSERT_GE(list["data"].size(), 4u);
    // The list is asked for in the name of one game, and that game has to be left out of its own
    // answer.
    for (const auto& game : list["data"]) {
        EXPECT_NE(game["package_name"], "id.orvex.lumiray");  // never the asking game itself
        EXPECT_EQ(http.Get(game["icon_url"].get<std::string>()).Header("Content-Type"), "image/svg+xml");
    }
    EXPECT_EQ(nlohmann::json::parse(http.Get(base + "/more-game-server/list.php?game_id=x&platform=ios").body)["error"], 1);

    EXPECT_EQ(http.Get(base + "/news-server/lumiray/images/none.png").status, 404);
    // The escapes decode to ../../index.html, a path that climbs out of the images folder, so the
    // check has to hold after decoding.
    EXPECT_EQ(http.Get(base + "/news-server/lumiray/images/%2E%2E%2F%2E%2E%2Findex.html").status, 404);
}

TEST_F(DevServerTest, StoresQuestionsInItsFileAndRefusesBadOnes) {
    auto server = Start();
    const std::string url = server->baseUrl() + "/submitForm.php";
    auto ok = PostForm(url, Form("Budi", "Apa yang makin diisi makin ringan? Balon!", 2));
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "OK 1");
    EXPECT_EQ(PostForm(url, Form("Sari", "", 2)).status, 400);
    EXPECT_EQ(PostForm(url, Form("Sari", "x", 9)).status, 400);
    // The name alone is 10 bytes over the body limit, so the size decides and the answer is 413,
    // not the 400 of a bad field.
    EXPECT_EQ(PostForm(url, "name=" + std::string(DevServer::kMaxBody + 10, 'a') + "&idea=x&category=1").status, 413);
    // Id 2 follows directly on 1: the three refused posts in between used up no id.
    EXPECT_EQ(PostForm(url, Form("Sari", "Kenapa langit biru?", 7)).body, "OK 2");

    std::ifstream in(_folder.path() / "data/questions.jsonl");
    std::vector<nlohmann::json> rows;
    // Parsing line by line also checks that each row is a complete JSON object of its own; a
    // broken line would throw and fail the test.
    for (std::string line; std::getline(in, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "Budi");
    EXPECT_EQ(rows[1]["category"], 7);
    EXPECT_EQ(rows[1]["id"], 2);
}

TEST_F(DevServerTest, RegistersThroughTheGamesClientAndRefusesAReplay) {
    auto server = Start();
    auto first = RegisterByGoogle(server->baseUrl(), "token-A");
    EXPECT_TRUE(first.IsSuccess);
    EXPECT_EQ(first.ErrorCode, 0);
    // Same token as before and only the key differs, so 5001 can come from nothing but the key.
    UserDataController::GameKey = "wrong";
    EXPECT_EQ(RegisterByGoogle(server->baseUrl(), "token-A").ErrorCode, 5001);

    const std::string url = server->baseUrl() + "/api/userdata/reguserbygoogle";
    // Posted by hand from here on, since a replay needs the very same envelope, with the same
    // request id inside, to arrive twice.
    const std::string body = GoogleEnvelope("token-C");
    EXPECT_EQ(platform::Http::Default().PostJson(url, body).body, R"({"IsSuccess":true,"ErrorCode":0})");
    EXPECT_EQ(platform::Http::Default().PostJson(url, body).body, R"({"IsSuccess":false,"ErrorCode":1003})");
}

TEST_F(DevServerTest, KeepsQuestionsAndRequestsInMariaDb) {
    LUMIRAY_REQUIRE_MARIADB();
    lumiray::testing::ScratchDatabase db;
    ASSERT_TRUE(db.ok());
    lumiray::testing::ApplyServerSchema(db);
    auto server = Start(StoreKind::Database, db.ConnectionString());
    const std::string url = server->baseUrl() + "/submitForm.php";
    // A field that would change the statement if it were spliced in stays text.
    const std::string hostile = "Robert'); DROP TABLE question_tbl; --";
    // Covers category 0, the lowest one allowed, together with quotes and backticks that must come
    // back unchanged.
    EXPECT_EQ(PostForm(url, Form(hostile, "Ide `pertama`", 0)).status, 200);
    EXPECT_EQ(PostForm(url, Form("Sari", "Ide kedua 😀", 5)).status, 200);
    EXPECT_EQ(PostForm(url, Form("Sari", "", 5)).status, 400);

    // Ordered by id, so row 0 is the first post and row 1 the second; the refused third post must
    // have left no row.
    auto rows = db.admin().Query(platform::db::Command("SELECT `name`, `idea`, `category` FROM `question_tbl` ORDER BY `id`"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->rows.size(), 2u);
    EXPECT_EQ(Text(rows->rows[0][0]), hostile);
    EXPECT_EQ(Text(rows->rows[1][1]), "Ide kedua 😀");
    EXPECT_EQ(Text(rows->rows[1][2]), "5");

    EXPECT_TRUE(RegisterByGoogle(server->baseUrl(), "token-B").IsSuccess);
    const std::string body = GoogleEnvelope("token-D");
    const std::string reg = server->baseUrl() + "/api/userdata/reguserbygoogle";
    EXPECT_EQ(platform::Http::Default().PostJson(reg, body).body, R"({"IsSuccess":true,"ErrorCode":0})");
    EXPECT_EQ(platform::Http::Default().PostJson(reg, body).body, R"({"IsSuccess":false,"ErrorCode":1003})");
    auto requests = db.admin().Query(platform::db::Command("SELECT COUNT(*) FROM `device_request_tbl`"));
    ASSERT_TRUE(requests);
    // token-B and token-D left one row each; the replay of token-D was refused without adding a
    // third.
    EXPECT_EQ(Text(requests->rows[0][0]), "2");
    auto players = db.admin().Query(platform::db::Command("SELECT `token_hash` FROM `player_tbl`"));
    ASSERT_TRUE(players);
    ASSERT_EQ(players->rows.size(), 2u);
    // A SHA-256 hash has 32 bytes, written as 64 hex digits, so this length shows the hash was
    // stored and not the short token.
    EXPECT_EQ(Text(players->rows[0][0]).size(), 64u);
}

// Clients that trickle their headers in, one line a second, each keep a connection busy; the
// server must go on answering everyone else while hundreds of them hang on.
TEST_F(DevServerTest, KeepsAnsweringWhileHundredsOfClientsSendTheirHeadersSlowly) {
    auto server = Start();
    constexpr int kSlow = 300;
    std::vector<int> slow;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port and address go into the structure in network byte order, hence htons and htonl.
    address.sin_port = htons(static_cast<std::uint16_t>(server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < kSlow; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "client " << i;
        // No blank line follows, so the headers are not finished and the server cannot answer this
        // request yet.
        const std::string start = "GET /health HTTP/1.1\r\nHost: x\r\n";
        ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
        slow.push_back(fd);
    }
    // Two-second limits make a stalled server count as an unanswered round instead of blocking the
    // test.
    httplib::Client probe("127.0.0.1", server->port());
    probe.set_connection_timeout(2);
    probe.set_read_timeout(2);
    int answered = 0;
    for (int second = 0; second < 7; ++second) {
        // 11 bytes are the header line with its CR LF. The result is ignored, since the server may
        // have dropped a slow client by then; MSG_NOSIGNAL keeps such a write from ending the test
        // process with SIGPIPE.
        for (int fd : slow) ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
        auto health = probe.Get("/health");
        // Adds 1 only when a reply arrived with status 200; the first test guards the second, as a
        // failed request has no response to look into.
        answered += health && health->status == 200;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (int fd : slow) ::close(fd);
    // Every one of the seven rounds has to be answered; a single timeout fails the test.
    EXPECT_EQ(answered, 7);
}
