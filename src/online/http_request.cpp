/*
 * Builds a GET or POST, runs it on the calling thread and turns the outcome into the result
 * fields. Both entry points leave a deferred future in _www; WaitForRequest then clears the old
 * results, subscribes OnProcessorDone to a new processor and drives it. The first get() on the
 * future, inside Process, performs the send, so an answer has been through OnProcessorDone before
 * Process returns true. Without an answer that handler never runs and WaitForRequest records the
 * error itself.
 */
#include "online/http_request.h"

#include "platform/core/log.h"
#include "platform/net/http_status.h"

namespace Orvex::Core {

namespace {

// The request is sent when the processor first waits for it, on the waiting thread.
HttpRequestProcessor::PendingResponse Start(platform::OutgoingRequest outgoing) {
    // share() lets _www and the processor hold the same result; a second get() returns the stored
    // response and sends nothing again.
    return std::async(std::launch::deferred, [outgoing = std::move(outgoing)] { return HttpRequest::Client().Send(outgoing); })
        .share();
}

}  // namespace

platform::Http& HttpRequest::Client() {
    static platform::Http* client = new platform::Http();  // never destroyed: shared by every request until exit
    return *client;
}

// Keys and values are encoded: a value holding "&", "=", "#" or a blank would otherwise
// change which parameters the server sees.
std::string HttpRequest::BuildGetUrl(const std::string& url, const Parameters& data) {
    if (data.empty()) return url;
    std::string out = url;
    // With url "list?x=1" and the pair k, "a&b" the result is "list?x=1&k=a%26b"; the leading
    // separator is added once, before the loop.
    out += url.find('?') == std::string::npos ? '?' : '&';
    bool first = true;
    for (const auto& [key, value] : data) {
        if (!first) out += '&';
        first = false;
        out += platform::Http::UrlEncode(key);
        out += '=';
        out += platform::Http::UrlEncode(value);
    }
    return out;
}

bool HttpRequest::DoHttpGetRequest(const std::string& url, const Parameters& data) {
    platform::OutgoingRequest outgoing;
    outgoing.method = "GET";
    outgoing.url = BuildGetUrl(url, data);
    _www = Start(std::move(outgoing));
    return WaitForRequest();
}

bool HttpRequest::DoHttpPostRequest(const std::string& url, const std::string& jsonData) {
    platform::OutgoingRequest outgoing;
    outgoing.method = "POST";
    outgoing.url = url;
    outgoing.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    outgoing.body = jsonData;
    _www = Start(std::move(outgoing));
    return WaitForRequest();
}

bool HttpRequest::WaitForRequest() {
    // Cleared first so that a reused object does not show the previous answer if this request gets
    // none.
    _isDone = false;
    _isError = false;
    _errorMessage.clear();
    _output.clear();
    auto processor = HttpRequestProcessor::CreateProcess(_www);
    processor->RequestDone.push_back(
        [this](HttpRequestProcessor& sender, const HttpRequestProcessor::HttpWebEventArgs& args) {
            OnProcessorDone(sender, args);
        });
    std::string transportError;
    // A 404 also ends here with true; OnProcessorDone has set _isError by then.
    if (processor->Process(&transportError)) return true;
    _isError = true;
    _errorMessage = transportError;
    platform::Log::Out("HttpRequest Error: " + _errorMessage);
    return false;
}

void HttpRequest::OnProcessorDone(HttpRequestProcessor&, const HttpRequestProcessor::HttpWebEventArgs& args) {
    const platform::HttpResponse& response = args.Response();
    _isDone = true;
    const std::string_view name = platform::HttpStatusName(response.status);
    // Filled for a 200 as well, so IsError, not an empty message, tells success. A status without
    // a name appears as its number.
    _errorMessage = (name.empty() ? std::to_string(response.status) : std::string(name)) + " - " + response.reason;
    if (response.status == 200) {
        _isError = false;
        _output = args.ResponseContent();
        platform::Log::Out("HttpRequest OK: " + _output);
    } else {
        _isError = true;
        platform::Log::Out("HttpRequest Error: " + _errorMessage);
    }
    // Raised last, so the callback can read every result field.
    if (OnRequestDone) OnRequestDone();
}

}  // namespace Orvex::Core
