/*
 * Tests the HTTP client end to end against local servers, and the queue, address helpers and
 * status lookups directly. Most request tests share the handlers in Routes; the time-limit and
 * https tests define their own. Asynchronous tests pass a local queue instead of the main one, so
 * the number of drained completions depends on the test alone. They wait for the workers or for
 * posted work before draining, which makes the results independent of thread timing.
 */
#include "platform/net/http.h"
#include "platform/net/http_status.h"
#include "platform/net/main_thread_queue.h"
#include "platform/net/net_module.h"
#include "platform/core/engine.h"
#include "platform/net/tests/test_server.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <condition_variable>
#include <mutex>

using lumiray::testing::RefusedPort;
using lumiray::testing::TestServer;
using platform::Http;
using platform::HttpResponse;
using namespace std::chrono_literals;

namespace {

// Handlers shared by the tests below. Several expectations depend on their exact texts and sizes,
// so a change here has to be matched there.
void Routes(httplib::Server& s) {
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) {
        r.set_header("X-Test", "yes");
        r.set_content("hello", "text/plain");
    });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; r.set_content("gone", "text/plain"); });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    s.Get("/old", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    s.Get("/picture", [](const httplib::Request&, httplib::Response& r) {
        // The length 7 is given because the data holds a zero byte: built from the literal alone,
        // the string would end after the fourth byte and the test would not cover binary bodies.
        r.set_content(std::string("\x89PNG\0\x01\xff", 7), "image/png");
    });
    s.Get("/query", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_param_value("a") + "|" + q.get_param_value("b"), "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
        // Echoes method, content type and body joined by single spaces, so one string comparison
        // checks all three.
        r.set_content(q.method + " " + q.get_header_value("Content-Type") + " " + q.body, "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(5000, 'x'), "text/plain"); });
    s.Get("/stream", [](const httplib::Request&, httplib::Response& r) {
        // Chunked: no length is announced, so only the count of bytes received can stop it.
        r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            // Five chunks of 1000 bytes make 5000, the same size as /big, so one limit suits both
            // routes.
            const std::string chunk(1000, 'y');
            for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
            sink.done();
            return true;
        });
    });
    s.Post("/form", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_param_value("name") + "|" + q.get_param_value("idea"), "text/plain");
    });
}

}  // namespace

TEST(Http, BlockingGetReportsStatusReasonHeadersAndBody) {
    TestServer server(Routes);
    struct Case {
        const char* path;
        int status;
        const char* reason;
        const char* body;
    } cases[] = {
        {"/ok", 200, "OK", "hello"},
        {"/empty", 200, "OK", ""},
        {"/missing", 404, "Not Found", "gone"},
        {"/broken", 500, "Internal Server Error", ""},
        {"/old", 200, "OK", "hello"},  // redirects are followed
        {"/nowhere", 404, "Not Found", ""},
    };
    for (const auto& c : cases) {
        HttpResponse r = Http::Default().Get(server.Url(c.path));
        EXPECT_TRUE(r.received) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.reason, c.reason) << c.path;
        // No handler is registered for /nowhere, so its body is left to the server library and
        // only status and reason are compared.
        if (std::string(c.path) != "/nowhere") {
            EXPECT_EQ(r.body, c.body) << c.path;
        }
    }
    HttpResponse ok = Http::Default().Get(server.Url("/ok"));
    // The handler sets "X-Test"; asking for "x-test" shows that the lookup ignores case.
    EXPECT_EQ(ok.Header("x-test"), "yes");
    EXPECT_EQ(ok.Header("Content-Type"), "text/plain");
    EXPECT_EQ(ok.Header("X-Absent"), "");
}

TEST(Http, TransportFailuresAreResponsesWithoutStatus) {
    RefusedPort refused;
    HttpResponse r = Http::Default().Get(refused.Url("/x"));
    EXPECT_FALSE(r.received);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.cancelled);

    // Text that isn't an address is reported the same way as a network failure: a response with an
    // error, not an exception.
    HttpResponse bad = Http::Default().Get("not a url");
    EXPECT_FALSE(bad.received);
    EXPECT_FALSE(bad.error.empty());
    HttpResponse other = Http::Default().Get("file:///etc/hostname");  // only http and https
    EXPECT_FALSE(other.received);
}

TEST(Http, TimeLimitEndsASlowAnswer) {
    // These locals are declared before the server because its handler uses them by reference;
    // being destroyed in reverse order, they outlive it.
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    TestServer server([&](httplib::Server& s) {
        s.Get("/slow", [&](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(m);
            // Holds the answer back well past the 150 ms limits. The 5 s cap ends the handler even
            // if the test never sets release.
            cv.wait_for(lock, 5s, [&] { return release; });
            r.set_content("late", "text/plain");
        });
    });
    // The limit is given for this call only, while the client below carries it as a setting; both
    // ways must end in the same time-out error.
    HttpResponse r = Http::Default().Get(server.Url("/slow"), 150ms);
    Http quick;  // a client's own limit applies to every request it sends
    quick.timeout = 150ms;
    HttpResponse viaClient = quick.Get(server.Url("/slow"));
    {
        std::lock_guard lock(m);
        release = true;
    }
    cv.notify_all();
    for (const HttpResponse* response : {&r, &viaClient}) {
        EXPECT_FALSE(response->received);
        EXPECT_NE(response->error.find("timed out"), std::string::npos) << response->error;
    }
    // Without settings of its own a client waits 10 s for the connection and 30 s in all.
    EXPECT_EQ(Http().connectTimeout, 10s);
    EXPECT_EQ(Http().timeout, 30s);
}

TEST(Http, PostsJsonAndEncodedForms) {
    TestServer server(Routes);
    HttpResponse json = Http::Default().PostJson(server.Url("/echo"), R"({"a":1})");
    EXPECT_EQ(json.status, 200);
    EXPECT_EQ(json.body, R"(POST application/json; charset=utf-8 {"a":1})");

    std::string big(5000, 'x');  // large enough that a client would ask for 100-continue
    // The 37 extra bytes are what /echo puts before the body: "POST " is 5, "application/json;
    // charset=utf-8" is 31 and the space after it is 1, so the answer has 5037 bytes.
    EXPECT_EQ(Http::Default().PostJson(server.Url("/echo"), big).body.size(), big.size() + 37);

    // The value contains '&' and '=', which would split it into further fields if sent unescaped,
    // as well as spaces and a non-ASCII letter. Getting the same text back proves the encoding.
    HttpResponse form = Http::Default().PostForm(server.Url("/form"), {{"name", "a b&c=d"}, {"idea", "tebak é?"}});
    EXPECT_EQ(form.body, "a b&c=d|tebak é?");
}

TEST(Http, AsyncRequestsCompleteWhenTheQueueIsDrained) {
    TestServer server(Routes);
    platform::MainThreadQueue queue;
    const auto self = std::this_thread::get_id();
    std::thread::id ranOn;
    int calls = 0;
    auto task = Http::Default().GetTextAsync(server.Url("/ok"), [&](const HttpResponse& r) {
        ++calls;
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(r.body, "hello");
    }, queue);
    auto picture = Http::Default().GetBytesAsync(server.Url("/picture"), {}, queue);
    auto form = Http::Default().PostFormAsync(server.Url("/form"), {{"name", "n"}, {"idea", "i"}}, {}, queue);
    // Once no worker runs, all three completions have been posted, so the count of 3 below is
    // exact. Nothing has drained the queue yet, which is why the task is still not done.
    ASSERT_TRUE(Http::WaitForWorkers(5s));
    EXPECT_FALSE(task->IsDone());  // nothing is delivered behind the main loop's back
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_TRUE(task->IsDone());
    EXPECT_EQ(calls, 1);
    // The callback must have run on the thread that called Drain, not on the worker that made the
    // request.
    EXPECT_EQ(ranOn, self);
    EXPECT_EQ(picture->Response().body, std::string("\x89PNG\0\x01\xff", 7));
    EXPECT_EQ(form->Response().body, "n|i");

    RefusedPort refused;
    auto failed = Http::Default().GetTextAsync(refused.Url(), {}, queue);
    // Waits for the posted completion itself. A failed request has to post one too, or its task
    // would never turn done.
    ASSERT_TRUE(queue.WaitForWork(5s));
    queue.Drain();
    EXPECT_TRUE(failed->IsDone());
    EXPECT_FALSE(failed->Response().received);
}

TEST(Http, SendOnWorkerCallsBackOnTheWorkerThread) {
    TestServer server(Routes);
    // Atomic because the worker writes these while they belong to the test thread.
    std::atomic<bool> otherThread{false};
    std::atomic<int> status{0};
    const auto self = std::this_thread::get_id();
    platform::OutgoingRequest outgoing;
    outgoing.url = server.Url("/missing");
    Http::Default().SendOnWorker(outgoing, [&](const HttpResponse& r) {
        otherThread = std::this_thread::get_id() != self;
        status = r.status;
    });
    // Besides making the results ready, this wait keeps the captured locals alive until the
    // callback has finished with them.
    ASSERT_TRUE(Http::WaitForWorkers(5s));
    EXPECT_TRUE(otherThread);
    EXPECT_EQ(status, 404);
}

TEST(Http, MainThreadQueueRunsInOrderAndDefersWorkPostedWhileDraining) {
    platform::MainThreadQueue queue;
    std::string order;
    // The first drain takes "a" and "b" as its batch; "c" is posted while "a" runs, lands in the
    // emptied queue and is left for the second drain. So the order reads "ab" first, then "abc".
    queue.Post([&] { order += "a"; queue.Post([&] { order += "c"; }); });
    queue.Post([&] { order += "b"; });
    queue.Post({});  // an empty function is ignored
    EXPECT_EQ(queue.Pending(), 2u);
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order, "abc");
    EXPECT_FALSE(queue.WaitForWork(1ms));
}

TEST(Http, AnAnswerLargerThanTheLimitIsAbandoned) {
    TestServer server(Routes);
    Http client;
    client.maxBodyBytes = 4000;
    // /big announces its 5000 bytes up front and /stream does not, so the limit of 4000 must hold
    // both for a known length and for bytes counted as they arrive. What was received before the
    // stop is not handed out.
    for (const char* path : {"/big", "/stream"}) {
        const HttpResponse r = client.Get(server.Url(path));
        EXPECT_FALSE(r.received) << path;
        EXPECT_TRUE(r.body.empty()) << path;
        EXPECT_NE(r.error.find("larger than 4000 bytes"), std::string::npos) << path << ": " << r.error;
    }
    // The limit is inclusive: a body of exactly 5000 bytes passes.
    client.maxBodyBytes = 5000;
    EXPECT_EQ(client.Get(server.Url("/big")).body.size(), 5000u);
    EXPECT_EQ(Http().maxBodyBytes, Http::kDefaultMaxBodyBytes);
}

// An https server on a free loopback port with a certificate for 127.0.0.1 signed by a CA
// made here (openssl command line); ok() is false when the certificates cannot be made.
class TlsServer {
public:
    // Every early return leaves the thread unstarted, and that is what ok() reports.
    explicit TlsServer(const std::function<void(httplib::Server&)>& routes) {
        const std::string d = _dir.path().string();
        // Makes a CA, then a key and signing request for the server, and signs the request with
        // the CA. The address goes into subjectAltName as an IP entry because that is where
        // clients look when the host is an IP address. The steps are chained with &&, so one
        // failure fails the whole command.
        const std::string cmd =
            "cd '" + d + "' && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=TestCA -keyout ca.key -out ca.pem"
            " && openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout key.pem -out req.pem"
            " && printf 'subjectAltName=IP:127.0.0.1\\n' > san.ext"
            " && openssl x509 -req -in req.pem -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 -extfile san.ext -out cert.pem";
        if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) return;
        _server = std::make_unique<httplib::SSLServer>((d + "/cert.pem").c_str(), (d + "/key.pem").c_str());
        if (!_server->is_valid()) return;
        routes(*_server);
        // Binding happens before the thread starts, so the port is known by the time Url can be
        // called.
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // Polls up to 5000 times, 1 ms apart, for the server to report that it is running.
        for (int i = 0; i < 5000 && !_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TlsServer() {
        // stop() makes the listening call return so that the join can finish; destroying a
        // std::thread that is still joinable would terminate the process.
        if (_thread.joinable()) {
            _server->stop();
            _thread.join();
        }
    }
    bool ok() const { return _thread.joinable(); }
    std::string CaFile() const { return (_dir / "ca.pem").string(); }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

private:
    // Declared first and so destroyed last: the certificate files exist for as long as the server
    // does.
    platform::testing::TempFolder _dir;
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _thread;
};

TEST(Http, AnHttpsRequestFollowsRedirectsOnlyToHttps) {
    TestServer plain(Routes);
    const std::string plainOk = plain.Url("/ok");
    TlsServer secure([&](httplib::Server& s) {
        s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("secure", "text/plain"); });
        // A redirect to a bare path stays on the same server and scheme, so this one remains
        // https.
        s.Get("/to-https", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
        s.Get("/to-http", [plainOk](const httplib::Request&, httplib::Response& r) { r.set_redirect(plainOk); });
    });
    if (!secure.ok()) GTEST_SKIP() << "no openssl command to make the test certificates";
    Http client;
    // The CA was made moments ago and the system does not know it, so the client has to be told to
    // trust it.
    client.caFile = secure.CaFile();
    EXPECT_EQ(client.Get(secure.Url("/to-https")).body, "secure");
    // The target is the plain server's /ok, which would answer "hello". An empty body and a failed
    // response show that the redirect was not followed.
    const HttpResponse down = client.Get(secure.Url("/to-http"));
    EXPECT_FALSE(down.received);
    EXPECT_TRUE(down.body.empty());
    EXPECT_NE(down.error.find("refused a redirect from https"), std::string::npos) << down.error;
    EXPECT_EQ(client.Get(plain.Url("/old")).body, "hello") << "plain http still follows its redirects";
    // A fresh client has no caFile and falls back to the system's authorities, so the same server
    // that answered above is now rejected.
    EXPECT_FALSE(Http().Get(secure.Url("/ok")).received) << "a certificate of an unknown CA is refused";

    EXPECT_EQ(Http::RedirectProtocols("https://news.example/list"), "https");
    // Schemes are case-insensitive; an upper-case one must not slip into the more permissive http
    // rule.
    EXPECT_EQ(Http::RedirectProtocols("HTTPS://news.example/list"), "https");
    EXPECT_EQ(Http::RedirectProtocols("http://127.0.0.1:8080/x"), "http,https");
}

TEST(Http, UrlHelpers) {
    EXPECT_EQ(Http::UrlEncode("aZ09-._~"), "aZ09-._~");
    // '/' is escaped too, so this suits a single value and not a whole address. A space becomes
    // %20 rather than '+', and é becomes two escapes, one for each of its UTF-8 bytes.
    EXPECT_EQ(Http::UrlEncode("a b&c=d/é?"), "a%20b%26c%3Dd%2F%C3%A9%3F");
    EXPECT_EQ(Http::FormEncode({{"a", "1"}, {"b c", "x&y"}}), "a=1&b%20c=x%26y");
    EXPECT_EQ(Http::FormEncode({}), "");
    for (const char* good : {"http://localhost:5080", "https://example.test/api?x=1", "http://127.0.0.1/"})
        EXPECT_TRUE(Http::IsAbsoluteUrl(good)) << good;
    // Rejected in turn: empty text, no scheme, a bare path, a bare name, a scheme other than http
    // or https, and a scheme without a host.
    for (const char* bad : {"", "localhost:5080/api", "/api/userdata", "userdata.example", "ftp://host/x", "http://"})
        EXPECT_FALSE(Http::IsAbsoluteUrl(bad)) << bad;
    EXPECT_EQ(Http::UrlPath("http://127.0.0.1:5080/api/userdata/reguserbygoogle?x=1"), "/api/userdata/reguserbygoogle");
    // An address without a path yields "/", which keeps it distinct from the empty result for
    // unreadable text.
    EXPECT_EQ(Http::UrlPath("http://host"), "/");
    EXPECT_EQ(Http::UrlPath("no address"), "");
}

TEST(Http, StatusNamesAndPhrases) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {200, "OK", "OK"}, {201, "Created", "Created"}, {204, "NoContent", "No Content"},
        {404, "NotFound", "Not Found"}, {500, "InternalServerError", "Internal Server Error"},
        {503, "ServiceUnavailable", "Service Unavailable"}, {299, "", ""}, {0, "", ""}};
    // 299 lies within the range of valid codes but has no entry, and 0 is the status of a response
    // that never arrived; both must give empty texts.
    for (auto [code, name, phrase] : cases) {
        EXPECT_EQ(platform::HttpStatusName(code), name) << code;
        EXPECT_EQ(platform::HttpReasonPhrase(code), phrase) << code;
    }
}

TEST(Http, NetModuleDeliversAnswersAtTheStartOfTheNextFrame) {
    TestServer server(Routes);
    platform::MainThreadQueue queue;
    platform::Engine engine;
    // The module gets the same local queue as the request below; with its default it would drain
    // the main one and the answer would stay undelivered.
    engine.AddModule(std::make_unique<platform::NetModule>(queue));
    std::string body;
    auto task = Http::Default().GetTextAsync(server.Url("/ok"), [&](const HttpResponse& r) { body = r.body; }, queue);
    ASSERT_TRUE(Http::WaitForWorkers(5s));
    EXPECT_FALSE(task->IsDone());
    // One frame is enough: the completion was already posted, and the module drains the queue as
    // the frame begins.
    engine.RunFrame(1.f / 60);
    EXPECT_TRUE(task->IsDone());
    EXPECT_EQ(body, "hello");
}
