// HttpRequestProcessor: drives one pending response to its end and raises RequestDone with
// the response and its whole body as text.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace Orvex::Core {

class HttpRequestProcessor {
public:
    class HttpWebEventArgs {
    public:
        HttpWebEventArgs(platform::HttpResponse response, std::string responseContent)
            : _response(std::move(response)), _responseContent(std::move(responseContent)) {}
        // Status code, reason phrase and headers.
        const platform::HttpResponse& Response() const { return _response; }
        const std::string& ResponseContent() const { return _responseContent; }

    private:
        platform::HttpResponse _response;
        std::string _responseContent;
    };

    using RequestDoneHandler = std::function<void(HttpRequestProcessor& sender, const HttpWebEventArgs& e)>;
    // A request in flight; its value is the answer, or a response with received == false.
    using PendingResponse = std::shared_future<platform::HttpResponse>;

    // Subscribers; raised on the thread that drives the processor.
    std::vector<RequestDoneHandler> RequestDone;

    static std::shared_ptr<HttpRequestProcessor> CreateProcess(PendingResponse www);

    // Blocks until the answer is complete, then raises RequestDone. When no answer arrived
    // (refused, unresolvable, reset, timed out) nothing is raised: the result is false and
    // transportError, when given, tells why.
    bool Process(std::string* transportError = nullptr);

protected:
    explicit HttpRequestProcessor(PendingResponse www) : _www(std::move(www)) {}
    void OnRequestDone(const HttpWebEventArgs& e);

private:
    // The same job on a thread of its own; nothing calls it. A failure stays inside the
    // returned future.
    std::future<void> _Process();

    PendingResponse _www;
};

}  // namespace Orvex::Core
