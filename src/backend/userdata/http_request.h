// HttpRequest: posts a backend message as an encrypted envelope and completes on the
// request's worker thread (see HttpRequestProcessor). One request at a time per object; a
// new one resets the results of the last. The object must outlive its request in flight.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "backend/core/orvex_message.h"
#include "backend/userdata/http_request_processor.h"
#include "platform/net/http.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

class HttpRequest {
public:
    using RequestDone = std::function<void()>;

    // Called on the worker thread once the answer has been handled.
    RequestDone OnRequestDone;

    // The client every backend request is sent with (its time-outs: platform::Http defaults).
    static platform::Http& Client();

    // True when the request went out (a completion follows); false when the message could
    // not be encrypted or the URL is not an absolute address (logged; nothing follows).
    bool DoHttpPostRequest(const std::string& url, const ::OrvexStudio::Vexa::Core::Messages::OrvexMessage& message);

    bool IsDone() const;
    bool IsError() const;
    std::string ErrorMessage() const;
    std::string Output() const;

private:
    void WaitForRequest();
    void OnProcessorDone(HttpRequestProcessor& sender, const HttpRequestProcessor::HttpWebEventArgs& args);

    platform::OutgoingRequest _www;
    mutable std::mutex _mutex;  // the results are written on the worker thread
    bool _isDone = false;
    bool _isError = false;
    std::string _errorMessage;
    std::string _output;
};

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
