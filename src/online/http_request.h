// HttpRequest: a blocking GET with query parameters or POST of a JSON text, read afterwards
// through IsDone / IsError / ErrorMessage / Output or told through OnRequestDone. The
// request runs on the caller's thread: everything, the callback included, has happened when
// DoHttpGetRequest / DoHttpPostRequest return. Results go to standard output.
//
// Any status other than 200 is an error (IsError, "NotFound - Not Found" in ErrorMessage).
// When no answer arrives at all (refused, unresolvable, reset, timed out) the call returns
// false: IsDone stays false, IsError is true, ErrorMessage holds the transport's reason and
// OnRequestDone is not called.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "online/http_request_processor.h"
#include "platform/net/http.h"

namespace Orvex::Core {

class HttpRequest {
public:
    using RequestDone = std::function<void()>;
    // Query parameters in the order they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Called once a request has completed (success or HTTP error); may be unset.
    RequestDone OnRequestDone;

    // The client every HttpRequest shares, with platform::Http's time limits (10 s to connect,
    // 30 s for the whole exchange).
    static platform::Http& Client();

    // GET of url with the parameters as its query: "?k1=v1&k2=v2", keys and values
    // percent-encoded ("&" instead of "?" when url already has a query). No parameters
    // send url unchanged. True when an answer arrived.
    bool DoHttpGetRequest(const std::string& url, const Parameters& data);
    // POST of jsonData as UTF-8, content type application/json. True when an answer arrived.
    bool DoHttpPostRequest(const std::string& url, const std::string& jsonData);

    // The address DoHttpGetRequest sends to.
    static std::string BuildGetUrl(const std::string& url, const Parameters& data);

    bool IsDone() const { return _isDone; }
    bool IsError() const { return _isError; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    const std::string& Output() const { return _output; }

private:
    bool WaitForRequest();
    void OnProcessorDone(HttpRequestProcessor& sender, const HttpRequestProcessor::HttpWebEventArgs& args);

    HttpRequestProcessor::PendingResponse _www;
    bool _isDone = false;
    bool _isError = false;
    std::string _errorMessage;
    std::string _output;
};

}  // namespace Orvex::Core
