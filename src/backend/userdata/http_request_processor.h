// HttpRequestProcessor: sends one prepared web request on a worker thread of its own and
// raises RequestDone there with the answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

class HttpRequestProcessor : public std::enable_shared_from_this<HttpRequestProcessor> {
public:
    class HttpWebEventArgs {
    public:
        HttpWebEventArgs(platform::HttpResponse response, std::string responseContent)
            : _response(std::move(response)), _responseContent(std::move(responseContent)) {}
        // Status code and description; received is false when no answer arrived.
        const platform::HttpResponse& Response() const { return _response; }
        const std::string& ResponseContent() const { return _responseContent; }

    private:
        platform::HttpResponse _response;
        std::string _responseContent;
    };

    using RequestDoneHandler = std::function<void(HttpRequestProcessor& sender, const HttpWebEventArgs& e)>;

    // Subscribers, called on the worker thread; subscribe before Process().
    std::vector<RequestDoneHandler> RequestDone;

    static std::shared_ptr<HttpRequestProcessor> CreateProcess(platform::OutgoingRequest www);

    // Logs the request's path and starts a worker thread that sends it.
    void Process();
    // Sends the same request again; nothing calls it (there is no automatic retry).
    void Retry();

protected:
    explicit HttpRequestProcessor(platform::OutgoingRequest www) : _www(std::move(www)) {}
    void OnRequestDone(const HttpWebEventArgs& e);

private:
    void _Process();

    platform::OutgoingRequest _www;
};

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
