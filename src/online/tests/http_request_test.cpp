/*
 * Runs HttpRequest against a small local server and against a port that refuses connections. One
 * group of tests fixes how the address and query are built, and another what a status code, a body
 * or a missing answer does to the results. The requests block: when a call returns, the callback
 * has already run and the results can be read. Routes() holds the server's answers, and Get()
 * wraps a request to count its callbacks.
 */
#include "online/http_request.h"
#include "platform/core/log.h"
#include "platform/net/tests/test_server.h"

#include <gtest/gtest.h>

#include <thread>

using lumiray::testing::RefusedPort;
using lumiray::testing::TestServer;
using Orvex::Core::HttpRequest;

namespace {

// The answers the tests pick from by path. A path not listed here gets the server library's own
// 404, which the "/nowhere" case uses.
void Routes(httplib::Server& s) {
    s.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
    s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
        r.status = 404;
        r.set_content("not kept", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    s.Get("/created", [](const httplib::Request&, httplib::Response& r) {
        r.status = 201;
        r.set_content("made", "text/plain");
    });
    s.Get("/unnamed", [](const httplib::Request&, httplib::Response& r) { r.status = 299; });
    // Echoes the parameters as the server decoded them, in a fixed order.
    s.Get("/query", [](const httplib::Request& q, httplib::Response& r) {
        // The total count is there to expose a parameter outside the three known keys, which the
        // loop would pass over.
        std::string out;
        for (const char* key : {"a", "b", "c d"})
            if (q.has_param(key)) out += std::string(key) + "=[" + q.get_param_value(key) + "]";
        out += " count=" + std::to_string(q.params.size());
        r.set_content(out, "text/plain");
    });
    // Sends the content type back in front of the body, so one comparison checks both.
    s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("Content-Type") + " " + q.body, "text/plain");
    });
}

// The return value says whether an answer arrived, the counter whether completion was reported;
// the two are compared separately.
struct Outcome {
    bool returned;
    int callbacks;
};

// The callback holds a reference to a local counter, so it is taken off the request before
// returning. Left in place, a later request on the same object would write to a dead variable.
Outcome Get(HttpRequest& request, const std::string& url, const HttpRequest::Parameters& data = {}) {
    int callbacks = 0;
    request.OnRequestDone = [&] { ++callbacks; };
    bool returned = request.DoHttpGetRequest(url, data);
    request.OnRequestDone = nullptr;
    return {returned, callbacks};
}

}  // namespace

// Parameters keep the order they were given in, not sorted by key. A "?" already in the address
// makes the first one join with "&", a space becomes %20 rather than "+", and é becomes its two
// UTF-8 bytes, %C3%A9. An empty pair still writes "?=".
TEST(HttpRequest, QueryIsBuiltInOrderWithEncodedKeysAndValues) {
    const struct {
        const char* url;
        HttpRequest::Parameters data;
        const char* expected;
    } cases[] = {
        {"http://h/p", {}, "http://h/p"},
        {"http://h/p", {{"a", "1"}, {"b", "x"}}, "http://h/p?a=1&b=x"},
        {"http://h/p", {{"b", "x"}, {"a", "1"}}, "http://h/p?b=x&a=1"},
        {"http://h/p", {{"a", "x&b=2"}, {"c d", "e f#g"}}, "http://h/p?a=x%26b%3D2&c%20d=e%20f%23g"},
        {"http://h/p", {{"q", "tebak é"}}, "http://h/p?q=tebak%20%C3%A9"},
        {"http://h/p?v=1", {{"a", "1"}}, "http://h/p?v=1&a=1"},
        {"http://h/p", {{"", ""}}, "http://h/p?="},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpRequest::BuildGetUrl(c.url, c.data), c.expected) << c.url;
}

TEST(HttpRequest, ServerSeesEveryParameterIntact) {
    TestServer server(Routes);
    HttpRequest request;
    // Without encoding, "x&b=2" would split: the server would see a=x, b=2 and "c d", a count of 3
    // instead of 2.
    ASSERT_TRUE(request.DoHttpGetRequest(server.Url("/query"), {{"a", "x&b=2"}, {"c d", "e f"}}));
    EXPECT_EQ(request.Output(), "a=[x&b=2]c d=[e f] count=2");  // no smuggled "b"
    ASSERT_TRUE(request.DoHttpGetRequest(server.Url("/query"), {{"a", "1"}, {"b", "x"}}));
    EXPECT_EQ(request.Output(), "a=[1]b=[x] count=2");
}

// Of these answers only the two with status 200 are a success. 201 is an error here although HTTP
// counts it as one, and an error drops the body: "made" and "not kept" never reach Output().
TEST(HttpRequest, StatusDecidesBetweenOutputAndError) {
    TestServer server(Routes);
    const struct {
        const char* path;
        bool isError;
        const char* errorMessage;
        const char* output;
        const char* line;
    } cases[] = {
        {"/ok", false, "OK - OK", "hello", "HttpRequest OK: hello"},
        {"/empty", false, "OK - OK", "", "HttpRequest OK: "},
        {"/missing", true, "NotFound - Not Found", "", "HttpRequest Error: NotFound - Not Found"},
        {"/nowhere", true, "NotFound - Not Found", "", "HttpRequest Error: NotFound - Not Found"},
        {"/broken", true, "InternalServerError - Internal Server Error", "", "HttpRequest Error: InternalServerError"},
        {"/created", true, "Created - Created", "", "HttpRequest Error: Created - Created"},
        {"/unnamed", true, "299 - Internal Server Error", "", "HttpRequest Error: 299 - "},  // no name: the number, then the test server's phrase
    };
    HttpRequest request;  // one object for all: every start resets the results
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Made anew for each case, so the count of exactly one line below covers this request
        // alone.
        platform::LogCapture log;
        Outcome outcome = Get(request, server.Url(c.path));
        EXPECT_TRUE(outcome.returned);
        EXPECT_EQ(outcome.callbacks, 1);  // already called when the request returns
        EXPECT_TRUE(request.IsDone());
        EXPECT_EQ(request.IsError(), c.isError);
        EXPECT_EQ(request.ErrorMessage(), c.errorMessage);
        EXPECT_EQ(request.Output(), c.output);
        ASSERT_EQ(log.Lines().size(), 1u);
        // Failures are logged at the ordinary Out level too, so a search of the log by level would
        // not find them.
        EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Out);
        // rfind with position 0 is a starts-with test; the table gives only the beginning of some
        // lines.
        EXPECT_EQ(log.Lines()[0].text.rfind(c.line, 0), 0u) << log.Lines()[0].text;
    }
}

TEST(HttpRequest, EveryRequestSharesOneClientWithItsTimeLimits) {
    // Compares addresses: the same object must come back, not an equal copy.
    EXPECT_EQ(&HttpRequest::Client(), &HttpRequest::Client());
    EXPECT_EQ(HttpRequest::Client().connectTimeout, std::chrono::seconds(10));
    EXPECT_EQ(HttpRequest::Client().timeout, std::chrono::seconds(30));
}

TEST(HttpRequest, PostSendsTheJsonAsUtf8) {
    TestServer server(Routes);
    HttpRequest request;
    // The é has to arrive as the bytes that were sent, and the charset in the header must say how
    // to read them.
    ASSERT_TRUE(request.DoHttpPostRequest(server.Url("/echo"), R"({"nama":"tebak é"})"));
    EXPECT_FALSE(request.IsError());
    EXPECT_EQ(request.Output(), R"(application/json; charset=utf-8 {"nama":"tebak é"})");
}

// An HTTP error status is still an answer and completes the request. Here nothing answers, so the
// call returns false, the callback stays silent and IsDone() is false while IsError() is true.
TEST(HttpRequest, NoAnswerReturnsFalseWithoutCompletingAndClearsTheLastResult) {
    TestServer server(Routes);
    RefusedPort refused;
    HttpRequest request;
    // A success comes first so that "hello" is there to be cleared; on a new object the empty
    // output would prove nothing.
    ASSERT_TRUE(Get(request, server.Url("/ok")).returned);
    ASSERT_EQ(request.Output(), "hello");

    platform::LogCapture log;
    Outcome outcome = Get(request, refused.Url("/ok"), {{"a", "1"}});
    EXPECT_FALSE(outcome.returned);
    EXPECT_EQ(outcome.callbacks, 0);
    EXPECT_FALSE(request.IsDone());
    EXPECT_TRUE(request.IsError());
    EXPECT_FALSE(request.ErrorMessage().empty());
    EXPECT_EQ(request.Output(), "");
    EXPECT_TRUE(log.Contains("HttpRequest Error: " + request.ErrorMessage()));

    // Text that is not an address fails in the same way as a refused connection: false, and not
    // done.
    EXPECT_FALSE(request.DoHttpPostRequest("not an address", "{}"));
    EXPECT_FALSE(request.IsDone());
}
