/*
 * Tests registration end to end: the controller sends over real HTTP to a local server that
 * decrypts the envelope, checks its checksum and gives a chosen reply. Answers come back on worker
 * threads, so a test registers, calls Settle to wait for the workers, and only then looks at the
 * collected answers, the captured log and what the server recorded. The controller's lists and
 * request objects are static and outlive each test, so whatever a test subscribes it must also
 * remove. The last test checks the checksum text alone, without a server.
 */
#include "backend/userdata/message_error_code.h"
#include "backend/userdata/server_api_url.h"
#include "backend/userdata/user_data_controller.h"
#include "backend/userdata/user_data_messages.h"
#include "backend/userdata/vexa_user_data_example.h"
#include "platform/config/build_settings.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/net/tests/test_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <thread>

using Assets::OrvexStudio::VexaUserDataCore::UserDataController;
using lumiray::testing::RefusedPort;
using lumiray::testing::TestServer;
using OrvexStudio::Vexa::Core::Messages::ServerResponseMessage;
using OrvexStudio::Vexa::UserData::Core::ServerApiUrl;
using namespace std::chrono_literals;

namespace {

const std::string kSecret = "Sx9-Checksum_Key+0123456789abcde";
const std::string kCipherKey = "Ck7_Cipher-Key+ABCDEFGHIJKLMNOPQ";
const std::string kApiKey = "ApiKey0123456789ApiKey0123456789";

// Plays the user-data server: opens the envelope with the shared key, recomputes the
// checksum, and answers with the reply the test chose (1004 / 1002 for a bad envelope).
class FakeUserDataServer {
public:
    FakeUserDataServer()
        : _server([this](httplib::Server& s) {
              s.Post("/api/userdata/reguserbygoogle", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "GoogleUserToken"); });
              s.Post("/api/userdata/reguserbyfb", [this](const httplib::Request& q, httplib::Response& r) { Handle(q, r, "FbUserToken"); });
          }) {}

    std::string Url() const { return _server.Url(); }
    // Sets the reply for requests that pass the checks in Handle; a bad envelope gets status 200
    // with its own error code instead.
    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _body = std::move(body);
    }
    nlohmann::json LastMessage() const { std::lock_guard lock(_mutex); return _last; }
    std::string LastPlainText() const { std::lock_guard lock(_mutex); return _plain; }
    std::string LastBody() const { std::lock_guard lock(_mutex); return _rawBody; }
    std::string LastContentType() const { std::lock_guard lock(_mutex); return _contentType; }
    int Requests() const { std::lock_guard lock(_mutex); return _requests; }

private:
    // Undoes the client's wrapping step by step and stops at the first step that fails. tokenField
    // names the one field in which the two kinds of registration differ.
    void Handle(const httplib::Request& q, httplib::Response& r, const std::string& tokenField) {
        // Held for the whole call, because this runs on a server thread while the test thread may
        // call Answer or the Last... readers.
        std::lock_guard lock(_mutex);
        ++_requests;
        _rawBody = q.body;
        _contentType = q.get_header_value("Content-Type");
        auto reply = [&](int status, const std::string& body) { r.status = status; r.set_content(body, "application/json"); };
        // With exceptions turned off, a body that is not JSON yields a discarded value, which the
        // is_object check below rejects.
        auto envelope = nlohmann::json::parse(q.body, nullptr, false);
        if (!envelope.is_object() || !envelope.contains("EncryptedData")) return reply(200, R"({"IsSuccess":false,"ErrorCode":1000})");
        std::string data = envelope["EncryptedData"];
        // The last 16 characters are the initialisation vector and the rest is Base64 ciphertext:
        // 40 characters split into 24 and 16. Without this check a shorter string would make the
        // unsigned size() - 16 wrap round.
        if (data.size() < 16) return reply(200, R"({"IsSuccess":false,"ErrorCode":1004})");
        auto cipher = platform::crypto::Base64Decode(data.substr(0, data.size() - 16));
        auto plain = cipher ? platform::crypto::AesCbcDecrypt(kCipherKey, data.substr(data.size() - 16), *cipher) : std::nullopt;
        if (!plain) return reply(200, R"({"IsSuccess":false,"ErrorCode":1004})");
        // Text and parsed message are recorded before the checksum is compared, so the Last...
        // readers also show a message that is then refused with 1002.
        _plain = *plain;
        _last = nlohmann::json::parse(*plain, nullptr, false);
        if (!_last.is_object()) return reply(200, R"({"IsSuccess":false,"ErrorCode":1005})");
        // Rebuilds the text the client signed, in the same field order as GetConcatenatedContent.
        // The version is written out as 0.01 because std::to_string would give 0.010000 and so a
        // different checksum.
        const std::string content = std::to_string(_last["Platform"].get<int>()) + "|" + _last["EncryptedDeviceId"].get<std::string>() +
                                    "|0.01|" + _last["RequestId"].get<std::string>() + "|" + std::to_string(_last["GameId"].get<long long>()) +
                                    "|" + _last["GameAPIKey"].get<std::string>() + "|" + _last[tokenField].get<std::string>();
        if (platform::crypto::ToHex(platform::crypto::HmacMd5(kSecret, content)) != _last["Checksum"])
            return reply(200, R"({"IsSuccess":false,"ErrorCode":1002})");
        reply(_status, _body);
    }

    mutable std::mutex _mutex;
    int _status = 200;
    std::string _body = "{}";
    nlohmann::json _last;
    std::string _plain, _rawBody, _contentType;
    int _requests = 0;
    TestServer _server;  // last: stops before the state it uses goes
};

// Collects what reaches the controller's two completion lists.
struct Answers {
    // Guards the vectors, since a Google and a Facebook answer can arrive on different workers at
    // once. Tests read them without the lock, after Settle.
    std::mutex mutex;
    std::vector<ServerResponseMessage> google, fb;
    std::vector<std::thread::id> threads;
    UserDataController::CompletionList::Token googleToken = 0, fbToken = 0;

    Answers() {
        googleToken = UserDataController::OnRegByGoogleCompleted.AddCallable([this](const ServerResponseMessage& m) {
            std::lock_guard lock(mutex);
            google.push_back(m);
            threads.push_back(std::this_thread::get_id());
        });
        fbToken = UserDataController::OnRegByFbCompleted.AddCallable([this](const ServerResponseMessage& m) {
            std::lock_guard lock(mutex);
            fb.push_back(m);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // The lists are static and their callbacks capture this, so they must be taken out before the
    // object goes; a later answer would otherwise write into a destroyed object.
    ~Answers() {
        UserDataController::OnRegByGoogleCompleted.RemoveCallable(googleToken);
        UserDataController::OnRegByFbCompleted.RemoveCallable(fbToken);
    }
};

class RegistrationTest : public ::testing::Test {
protected:
    // Runs before each test, so a server address, game id or key changed by one test does not
    // reach the next. The keys are the ones FakeUserDataServer decrypts and verifies with.
    void SetUp() override {
        platform::BuildSettings::Override("backend.secretKey", "\"" + kSecret + "\"");
        platform::BuildSettings::Override("backend.encryptionKey", "\"" + kCipherKey + "\"");
        ServerApiUrl::instance().serverUrl = _server.Url();
        UserDataController::GameId = 2;
        UserDataController::GameKey = kApiKey;
    }
    void TearDown() override { platform::BuildSettings::ClearOverrides(); }
    // Waits up to five seconds for the workers to end, after which the answers of all
    // registrations started so far have been delivered. A failed assertion here marks the test as
    // failed but returns only from Settle.
    static void Settle() { ASSERT_TRUE(platform::Http::WaitForWorkers(5s)); }

    FakeUserDataServer _server;
};

}  // namespace

TEST_F(RegistrationTest, GoogleRegistrationPostsTheEncryptedEnvelopeAndReportsTheAnswer) {
    _server.Answer(200, R"({"IsSuccess": false, "ErrorCode": 5001})");
    Answers answers;
    platform::LogCapture log;
    UserDataController::RegisterByGoogle("google-token");
    Settle();

    ASSERT_EQ(answers.google.size(), 1u);
    EXPECT_FALSE(answers.google[0].IsSuccess);
    EXPECT_EQ(answers.google[0].ErrorCode, OrvexStudio::Vexa::UserData::Core::MessageErrorCode::ERROR_CODE_GAME_INVALID_KEY);
    // threads has one entry per answer of either kind; index 0 is the single Google answer.
    EXPECT_NE(answers.threads[0], std::this_thread::get_id());  // told on the worker thread
    EXPECT_TRUE(answers.fb.empty());

    EXPECT_EQ(_server.LastContentType(), "application/json");
    auto body = nlohmann::json::parse(_server.LastBody());
    // The envelope has exactly one field, so id, key and token travel only inside the encrypted
    // text.
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(body["EncryptedData"].is_string());
    auto m = _server.LastMessage();
    EXPECT_EQ(m["Platform"], 0);
    // Checked in the raw text, because the digits matter: a float widened to double could be
    // written as 0.009999999776, which is not the text the checksum is built from.
    EXPECT_NE(_server.LastPlainText().find("\"Version\":0.01,"), std::string::npos) << _server.LastPlainText();
    EXPECT_EQ(m["EncryptedDeviceId"], "dummy");
    EXPECT_EQ(m["GameId"], 2);
    EXPECT_EQ(m["GameAPIKey"], kApiKey);
    EXPECT_EQ(m["GoogleUserToken"], "google-token");
    // 32 is the length of an id such as 20240131235959-00042-00001-99998: 14 digits, three groups
    // of five and three hyphens.
    EXPECT_EQ(m["RequestId"].get<std::string>().size(), 32u);

    const std::string url = _server.Url() + "/api/userdata/reguserbygoogle";
    EXPECT_TRUE(log.Contains("[HTTP Request]: Create post request: " + url + ". Encrypting request message..."));
    EXPECT_TRUE(log.Contains("HttpRequestProcessor start process to /api/userdata/reguserbygoogle"));
    EXPECT_TRUE(log.Contains("HttpRequestProcessor done process"));
    EXPECT_TRUE(log.Contains("[error message]: OK"));
    EXPECT_TRUE(log.Contains(R"(HttpRequest OK: {"IsSuccess": false, "ErrorCode": 5001})"));
    // No captured line may hold the cipher key, the checksum secret or the game's API key.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kCipherKey), std::string::npos);
        EXPECT_EQ(line.text.find(kSecret), std::string::npos);
        EXPECT_EQ(line.text.find(kApiKey), std::string::npos);
    }
}

// Sends both kinds of registration through each outcome, because they report failures differently:
// Google uses 9999 throughout, while Facebook separates a failed request (9000) from an unreadable
// answer (9001). An empty object counts as success with code 0, and a 201 counts as a failure
// although its body would parse.
TEST_F(RegistrationTest, AnswersAndFailuresMapToTheReportedCodes) {
    RefusedPort refused;
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool unreachable;
        bool googleSuccess;
        int googleCode;
        bool fbSuccess;
        int fbCode;
        const char* line;  // what each request logs of the HTTP answer
    } cases[] = {
        {"empty object", 200, "{}", false, true, 0, true, 0, "HttpRequest OK: {}"},
        {"server refusal", 200, R"({"IsSuccess": false, "ErrorCode": 5002})", false, false, 5002, false, 5002, "HttpRequest OK: "},
        {"JSON null", 200, "null", false, false, 9999, false, 9001, "HttpRequest OK: null"},
        {"not JSON", 200, "<html>oops</html>", false, false, 9999, false, 9001, "HttpRequest OK: <html>"},
        {"HTTP 500", 500, R"({"IsSuccess": true})", false, false, 9999, false, 9000,
         "HttpRequest Error: InternalServerError - Internal Server Error"},
        {"HTTP 201", 201, "{}", false, false, 9999, false, 9000, "HttpRequest Error: Created - Created"},
        {"unreachable", 200, "{}", true, false, 9999, false, 9000, "HttpRequest Error: NoResponse - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        _server.Answer(c.status, c.body);
        // The unreachable case goes to a port that refuses connections, so the status and body in
        // its row are never sent.
        ServerApiUrl::instance().serverUrl = c.unreachable ? refused.Url() : _server.Url();
        // Created anew in each round, so the counts below cover this case alone.
        Answers answers;
        platform::LogCapture log;
        UserDataController::RegisterByGoogle("g");
        UserDataController::RegisterByFb("f");
        // Both answers must be in before the next round, which changes the server's reply and uses
        // the same static request objects again.
        Settle();
        // One line from each registration. The Facebook request logs the bare body once more, but
        // without the HttpRequest prefix, so that line does not count.
        EXPECT_EQ(log.Count(c.line), 2);
        ASSERT_EQ(answers.google.size(), 1u);
        ASSERT_EQ(answers.fb.size(), 1u);
        EXPECT_EQ(answers.google[0].IsSuccess, c.googleSuccess);
        EXPECT_EQ(answers.google[0].ErrorCode, c.googleCode);
        EXPECT_EQ(answers.fb[0].IsSuccess, c.fbSuccess);
        EXPECT_EQ(answers.fb[0].ErrorCode, c.fbCode);
    }
}

TEST_F(RegistrationTest, FacebookRegistrationCarriesItsTokenAndLogsTheAnswer) {
    _server.Answer(200, R"({"IsSuccess": true, "ErrorCode": 0})");
    Answers answers;
    platform::LogCapture log;
    UserDataController::RegisterByFb("fb-token");
    Settle();
    ASSERT_EQ(answers.fb.size(), 1u);
    EXPECT_TRUE(answers.fb[0].IsSuccess);
    EXPECT_EQ(_server.LastMessage()["FbUserToken"], "fb-token");
    // Each message type writes only its own token field.
    EXPECT_FALSE(_server.LastMessage().contains("GoogleUserToken"));
    EXPECT_TRUE(log.Contains("HttpRequestProcessor start process to /api/userdata/reguserbyfb"));
    EXPECT_EQ(log.Count(R"({"IsSuccess": true, "ErrorCode": 0})"), 2);  // the OK line and the request's own
}

TEST_F(RegistrationTest, RegistrationsOneAfterAnotherEachReportOnce) {
    _server.Answer(200, R"({"IsSuccess": true, "ErrorCode": 0})");
    Answers answers;
    UserDataController::RegisterByGoogle("first");
    // Both registrations go through the same static request object, so the first has to finish
    // before the second starts.
    Settle();
    UserDataController::RegisterByGoogle("second");
    Settle();
    // Exactly two: the controller removes its handler as each answer arrives, so the second answer
    // is not reported twice.
    EXPECT_EQ(answers.google.size(), 2u);
    EXPECT_EQ(_server.Requests(), 2);
    EXPECT_EQ(_server.LastMessage()["GoogleUserToken"], "second");
}

TEST_F(RegistrationTest, ATokenThatIsNotUtf8TravelsAsQuestionMarksAndReportsOnce) {
    _server.Answer(200, R"({"IsSuccess": true, "ErrorCode": 0})");
    Answers answers;
    UserDataController::RegisterByGoogle("tok\xff\xfe");
    Settle();
    ASSERT_EQ(answers.google.size(), 1u);
    EXPECT_EQ(_server.LastMessage()["GoogleUserToken"], "tok??");
    UserDataController::RegisterByGoogle("next");
    Settle();
    EXPECT_EQ(answers.google.size(), 2u) << "the handler of the first registration is gone";
}

TEST(UserDataHttpRequest, RequestsShareOneClientWithThePlatformTimeLimits) {
    using OrvexStudio::Vexa::UserData::Core::Requests::HttpRequest;
    // Equal addresses prove that both calls return the same object, not just equal settings.
    EXPECT_EQ(&HttpRequest::Client(), &HttpRequest::Client());
    EXPECT_EQ(HttpRequest::Client().connectTimeout, std::chrono::seconds(10));
    EXPECT_EQ(HttpRequest::Client().timeout, std::chrono::seconds(30));
}

// The address has no scheme, so the send fails before anything reaches the network.
// SendWithHandler then takes its handler out, and OnComplete is not raised.
TEST_F(RegistrationTest, AServerUrlThatIsNotAbsoluteReportsNothing) {
    Answers answers;
    platform::LogCapture log;
    ServerApiUrl::instance().serverUrl = "userdata.example";
    UserDataController::RegisterByGoogle("g");
    UserDataController::RegisterByFb("f");
    Settle();
    // One entry for each of the two registrations.
    EXPECT_EQ(log.Count("failed to create uri"), 2);
    EXPECT_TRUE(answers.google.empty());
    EXPECT_TRUE(answers.fb.empty());
    EXPECT_EQ(_server.Requests(), 0);

    // Nothing is left subscribed: the next registration still reports exactly once.
    ServerApiUrl::instance().serverUrl = _server.Url();
    UserDataController::RegisterByGoogle("g");
    Settle();
    EXPECT_EQ(answers.google.size(), 1u);
}

TEST_F(RegistrationTest, AnUnusableCipherKeyStopsTheRequestWithAnError) {
    // Replaces the key from SetUp. Five characters cannot form an AES key, which takes 16, 24 or
    // 32 bytes.
    platform::BuildSettings::Override("backend.encryptionKey", "\"short\"");
    Answers answers;
    platform::LogCapture log;
    UserDataController::RegisterByGoogle("g");
    Settle();
    EXPECT_TRUE(log.Contains("[HTTP Request]: Failed to encrypt data."));
    EXPECT_TRUE(answers.google.empty());
    EXPECT_EQ(_server.Requests(), 0);
}

// Shows the pattern for subscribers that need the main thread: the callback runs on the worker and
// only posts, and the posted work runs where the queue is drained.
TEST_F(RegistrationTest, SubscribersCanMoveTheAnswerToTheMainThread) {
    platform::MainThreadQueue queue;
    std::vector<int> delivered;
    auto token = UserDataController::OnRegByGoogleCompleted.AddCallable([&](const ServerResponseMessage& m) {
        // The code is copied into the posted lambda, because m is a reference that need not
        // outlive the callback.
        queue.Post([&delivered, code = m.ErrorCode] { delivered.push_back(code); });
    });
    _server.Answer(200, R"({"ErrorCode": 5000})");
    UserDataController::RegisterByGoogle("g");
    Settle();
    // Still empty although the answer has arrived, so nothing ran on the worker itself.
    EXPECT_TRUE(delivered.empty());
    queue.Drain();
    EXPECT_EQ(delivered, std::vector<int>{5000});
    // The callback refers to the local queue and vector, so it must leave the static list before
    // they go out of scope.
    UserDataController::OnRegByGoogleCompleted.RemoveCallable(token);
}

TEST_F(RegistrationTest, ExampleComponentRegistersAndFetches) {
    using OrvexStudio::Vexa::UserData::Drive::VexaUserDataExample;
    _server.Answer(200, R"({"IsSuccess": false, "ErrorCode": 5001})");
    platform::LogCapture log;
    VexaUserDataExample example;
    example.gameId = 2;
    example.gameKey = kApiKey;
    example.googleToken = "g";
    example.fbToken = "f";
    example.DoRegByGoogle();
    Settle();
    example.DoRegByFB();
    Settle();
    // Both registrations log this same text, so one Google and one Facebook answer make two.
    EXPECT_EQ(log.Count("OnRegByFbDone: False - 5001"), 2);
    EXPECT_EQ(UserDataController::OnRegByGoogleCompleted.size(), 0u);  // the handlers took themselves out

    // Serves /hello only, so the request for /none gets a 404.
    TestServer page([](httplib::Server& s) {
        s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("halo", "text/plain"); });
    });
    example.urlTest = page.Url("/hello");
    example.TestRequest();
    example.urlTest = page.Url("/none");
    example.TestRequest();
    Settle();
    // Runs what the requests posted to the main queue before the log is checked.
    platform::MainThreadQueue::Main().Drain();
    EXPECT_TRUE(log.Contains("Request succeed"));
    EXPECT_TRUE(log.Contains("Content: halo"));
    EXPECT_TRUE(log.Contains("Request failed: 404 Not Found"));
}

TEST(UserDataMessages, ChecksumTextExtendsTheBaseWithTheOwnFieldsInOrder) {
    using namespace OrvexStudio::Vexa::UserData::Core::Messages;
    BaseUserDataMessage base;
    base.RequestId = "R";
    // Platform 0, empty device id, version 0, request id R, game id -1 and an empty key: empty
    // fields keep their separators.
    EXPECT_EQ(base.GetConcatenatedContent(), "0||0|R|-1|");  // GameId defaults to -1, absent key adds nothing

    RegUserGoogleMessage google;
    google.Version = 0.01f;
    google.EncryptedDeviceId = "dummy";
    google.RequestId = "20240131235959-00042-00001-99998";
    google.GameId = 2;
    google.GameAPIKey = "key";
    // The separator inside the token shows that values are joined without escaping.
    google.GoogleUserToken = "tok|en";
    EXPECT_EQ(google.GetConcatenatedContent(), "0|dummy|0.01|20240131235959-00042-00001-99998|2|key|tok|en");

    RegUserFBMessage fb;
    // This is 2^53 + 1, which a double cannot hold; passing through one would turn the final 3
    // into a 2.
    fb.GameId = 9007199254740993;
    fb.FbUserToken = "fb";
    EXPECT_EQ(fb.GetConcatenatedContent(), "0||0||9007199254740993||fb");
}
