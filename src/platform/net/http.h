// HTTP client over libcurl. Three ways to send:
//  - Send / Get / PostForm / PostJson block the calling thread until the answer is complete;
//  - SendOnWorker runs the request on a worker thread of its own and calls back there;
//  - SendAsync / GetTextAsync / GetBytesAsync / PostFormAsync run on a worker thread and
//    deliver the answer through a MainThreadQueue: the task turns done and its callback runs
//    when the main loop drains the queue, so game code sees completions on its own thread.
// A transport failure (refused, unresolvable, reset, time-out) is a response with
// received == false and a text in error; nothing throws.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/net/main_thread_queue.h"

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;  // ordered name/value pairs

// What to send: method, address, headers, body and optional time limits.
struct OutgoingRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    std::optional<std::chrono::milliseconds> connectTimeout;  // the client's when unset
    std::optional<std::chrono::milliseconds> timeout;         // the whole exchange; the client's when unset
    std::optional<std::size_t> maxBodyBytes;                   // the client's when unset
};

struct HttpResponse {
    bool received = false;   // a complete HTTP answer arrived
    int status = 0;          // its status code (0 when nothing arrived)
    std::string reason;      // its reason phrase; the standard one when the server sent none
    HttpFields headers;      // of the final answer (after redirects)
    std::string body;        // raw bytes
    std::string error;       // what went wrong when received is false
    bool cancelled = false;  // stopped because the process is exiting

    // The first header of that name (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
};

// A request started with SendAsync; done once its answer has been delivered on the queue.
class HttpTask {
public:
    bool IsDone() const { return _done; }
    const HttpResponse& Response() const { return _response; }

private:
    friend class Http;
    bool _done = false;
    HttpResponse _response;
};

class Http {
public:
    // Defaults of every client: a server that does not accept the connection within 10 s or
    // finish its answer within 30 s counts as unreachable.
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

    // An answer whose body grows past this is abandoned (received == false, error says so).
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{4} << 20;

    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds timeout = kDefaultTimeout;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Certificate authorities trusted for https, as a PEM file; empty: the system's.
    std::string caFile;

    // The client that code without settings of its own shares.
    static Http& Default();

    HttpResponse Send(const OutgoingRequest& outgoing) const;
    HttpResponse Get(const std::string& url) const;
    // A GET that gives up (connection and answer together) after timeLimit.
    HttpResponse Get(const std::string& url, std::chrono::milliseconds timeLimit) const;
    // Fields URL-encoded as application/x-www-form-urlencoded.
    HttpResponse PostForm(const std::string& url, const HttpFields& fields) const;
    HttpResponse PostJson(const std::string& url, const std::string& json) const;

    // onDone runs on the worker thread. It is not called when the process exits first.
    void SendOnWorker(OutgoingRequest outgoing, std::function<void(const HttpResponse&)> onDone) const;

    using Completion = std::function<void(const HttpResponse&)>;
    std::shared_ptr<HttpTask> SendAsync(OutgoingRequest outgoing, Completion onDone = {},
                                        MainThreadQueue& queue = MainThreadQueue::Main()) const;
    std::shared_ptr<HttpTask> GetTextAsync(const std::string& url, Completion onDone = {},
                                           MainThreadQueue& queue = MainThreadQueue::Main()) const;
    // The body holds the picture's bytes.
    std::shared_ptr<HttpTask> GetBytesAsync(const std::string& url, Completion onDone = {},
                                            MainThreadQueue& queue = MainThreadQueue::Main()) const;
    std::shared_ptr<HttpTask> PostFormAsync(const std::string& url, const HttpFields& fields,
                                            Completion onDone = {},
                                            MainThreadQueue& queue = MainThreadQueue::Main()) const;

    // Runs job on a new worker thread. At exit, transfers still running are stopped
    // (their responses are cancelled) and the workers are waited for briefly.
    static void RunOnWorker(std::function<void()> job);
    // Waits until no worker runs; false when the limit passed first.
    static bool WaitForWorkers(std::chrono::milliseconds limit);

    // The schemes a redirect of a request to url may go to: an https request never follows a
    // redirect to plain http (the answer could be read or changed on the way).
    static std::string_view RedirectProtocols(std::string_view url);

    // RFC 3986 percent-encoding: everything but A-Z a-z 0-9 - . _ ~ is escaped.
    static std::string UrlEncode(std::string_view text);
    static std::string FormEncode(const HttpFields& fields);
    // An http:// or https:// address with a host.
    static bool IsAbsoluteUrl(std::string_view url);
    // The path of an absolute address ("/api/x" of "http://host:80/api/x?y=1"); empty when
    // the address cannot be read.
    static std::string UrlPath(std::string_view url);
};

}  // namespace platform
