/*
 * Waits for the shared response, then either reports the transport error or hands the response and
 * its body to the RequestDone handlers. Process does this on the calling thread and returns false
 * on failure; _Process does it on another thread and throws into its future instead.
 */
#include "online/http_request_processor.h"

namespace Orvex::Core {

std::shared_ptr<HttpRequestProcessor> HttpRequestProcessor::CreateProcess(PendingResponse www) {
    // The constructor is protected, which std::make_shared cannot reach.
    return std::shared_ptr<HttpRequestProcessor>(new HttpRequestProcessor(std::move(www)));
}

bool HttpRequestProcessor::Process(std::string* transportError) {
    const platform::HttpResponse& response = _www.get();
    if (!response.received) {
        if (transportError) *transportError = response.error;
        return false;
    }
    OnRequestDone(HttpWebEventArgs(response, response.body));
    return true;
}

std::future<void> HttpRequestProcessor::_Process() {
    return std::async(std::launch::async, [this] {
        const platform::HttpResponse& response = _www.get();
        if (!response.received) throw std::runtime_error(response.error);
        OnRequestDone(HttpWebEventArgs(response, response.body));
    });
}

void HttpRequestProcessor::OnRequestDone(const HttpWebEventArgs& e) {
    for (const auto& handler : RequestDone)
        if (handler) handler(*this, e);
}

}  // namespace Orvex::Core
