/*
 * Encrypts a message, posts it and keeps the outcome for other threads to read. DoHttpPostRequest
 * prepares the request and WaitForRequest clears the old results and starts the processor, without
 * waiting for the answer. OnProcessorDone later stores the results under the mutex that the
 * getters also take, then calls OnRequestDone.
 */
#include "backend/userdata/http_request.h"

#include "backend/core/message_helper.h"
#include "platform/core/log.h"
#include "platform/net/http_status.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

using ::OrvexStudio::Vexa::Core::MessageHelper;
using ::OrvexStudio::Vexa::Core::Messages::OrvexEncryptedMessage;

platform::Http& HttpRequest::Client() {
    static platform::Http* client = new platform::Http();  // never destroyed: workers use it until exit
    return *client;
}

bool HttpRequest::DoHttpPostRequest(const std::string& url,
                                    const ::OrvexStudio::Vexa::Core::Messages::OrvexMessage& message) {
    // Both early returns come before the results are reset, so after a false the getters still
    // show the previous request.
    OrvexEncryptedMessage encrypted;
    if (!MessageHelper::EncryptMessage(message, encrypted)) {
        platform::Log::Error("[HTTP Request]: Failed to encrypt data.");
        return false;
    }
    std::string body = ::OrvexStudio::Vexa::Core::MessageJson::Write(encrypted);
    platform::Log::Info(url);
    if (!platform::Http::IsAbsoluteUrl(url)) {
        platform::Log::Info("failed to create uri");
        return false;
    }
    _www = platform::OutgoingRequest();
    _www.method = "POST";
    _www.url = url;
    _www.headers = {{"Content-Type", "application/json"}};
    _www.body = std::move(body);  // Base64 and letters only: its ASCII length is its byte length
    WaitForRequest();
    return true;
}

void HttpRequest::WaitForRequest() {
    {
        // Resetting has to come before Process, or a quick answer could be wiped out by it.
        std::lock_guard lock(_mutex);
        _isDone = false;
        _isError = false;
        _errorMessage.clear();
        _output.clear();
    }
    auto processor = HttpRequestProcessor::CreateProcess(_www);
    processor->RequestDone.push_back(
        [this](HttpRequestProcessor& sender, const HttpRequestProcessor::HttpWebEventArgs& args) {
            OnProcessorDone(sender, args);
        });
    processor->Process();
}

void HttpRequest::OnProcessorDone(HttpRequestProcessor&, const HttpRequestProcessor::HttpWebEventArgs& args) {
    const platform::HttpResponse& response = args.Response();
    {
        // The lock is held until all results are written, so whoever sees IsDone true also sees
        // the matching error and output.
        std::lock_guard lock(_mutex);
        _isDone = true;
        if (response.received) {
            platform::Log::Info("[error message]: " + response.reason);
            // A status without a name is shown by its number. The message is filled even for a
            // 200, so success must be read from IsError.
            std::string name(platform::HttpStatusName(response.status));
            _errorMessage = (name.empty() ? std::to_string(response.status) : name) + " - " + response.reason;
        } else {
            // No answer at all (refused, unreachable, timed out).
            platform::Log::Info("[error message]: " + response.error);
            _errorMessage = "NoResponse - " + response.error;
        }
        // Only 200 counts as success; a 204, for example, is stored as an error and leaves the
        // output empty.
        if (response.received && response.status == 200) {
            _isError = false;
            _output = args.ResponseContent();
            platform::Log::Info("HttpRequest OK: " + _output);
        } else {
            _isError = true;
            platform::Log::Info("HttpRequest Error: " + _errorMessage);
        }
    }
    // Called after the lock is released, because the mutex is not recursive and a callback that
    // reads Output() would otherwise block forever.
    if (OnRequestDone) OnRequestDone();
}

bool HttpRequest::IsDone() const {
    std::lock_guard lock(_mutex);
    return _isDone;
}

bool HttpRequest::IsError() const {
    std::lock_guard lock(_mutex);
    return _isError;
}

std::string HttpRequest::ErrorMessage() const {
    std::lock_guard lock(_mutex);
    return _errorMessage;
}

std::string HttpRequest::Output() const {
    std::lock_guard lock(_mutex);
    return _output;
}

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
