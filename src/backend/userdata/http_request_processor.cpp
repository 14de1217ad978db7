/*
 * Runs one HTTP request in the background: Process logs the path and hands the sending to a
 * worker, where _Process waits for the shared client's answer and passes it to the RequestDone
 * subscribers. A cancelled request ends without raising RequestDone.
 */
#include "backend/userdata/http_request_processor.h"

#include "backend/userdata/http_request.h"
#include "platform/core/log.h"

namespace OrvexStudio::Vexa::UserData::Core::Requests {

std::shared_ptr<HttpRequestProcessor> HttpRequestProcessor::CreateProcess(platform::OutgoingRequest www) {
    return std::shared_ptr<HttpRequestProcessor>(new HttpRequestProcessor(std::move(www)));
}

void HttpRequestProcessor::Process() {
    platform::Log::Info("HttpRequestProcessor start process to " + platform::Http::UrlPath(_www.url));
    // The captured shared_ptr keeps this object alive until the worker finishes, even if the
    // caller drops its own.
    platform::Http::RunOnWorker([self = shared_from_this()] { self->_Process(); });
}

void HttpRequestProcessor::Retry() { Process(); }

void HttpRequestProcessor::_Process() {
    platform::HttpResponse response = HttpRequest::Client().Send(_www);
    if (response.cancelled) return;  // the process is exiting
    platform::Log::Info("HttpRequestProcessor done process");
    // Copied first, because the next statement moves response away.
    std::string content = response.body;
    OnRequestDone(HttpWebEventArgs(std::move(response), std::move(content)));
}

void HttpRequestProcessor::OnRequestDone(const HttpWebEventArgs& e) {
    for (const auto& handler : RequestDone)
        if (handler) handler(*this, e);
}

}  // namespace OrvexStudio::Vexa::UserData::Core::Requests
