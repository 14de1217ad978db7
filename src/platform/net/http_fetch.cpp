// The browser build's HTTP transport, behind the same Http interface as libcurl natively.
// There are no threads in the page: asynchronous requests go through emscripten_fetch, whose
// callbacks run on the main thread between frames and post the answer to the request's
// queue as the worker would (synchronously while no main loop runs: player scripts); "worker" jobs run on the main thread at the next drain; the
// blocking calls are a synchronous XMLHttpRequest (same-origin requests to our own server,
// a few milliseconds; the browser ignores time limits on them).
#if defined(__EMSCRIPTEN__)

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/net/http.h"
#include "platform/net/http_status.h"

// Runs the request synchronously. Returns a malloc'd block: four int32 (status, header bytes,
// body bytes, error bytes), then the raw "name: value\r\n" headers, the body and the error.
// clang-format off
EM_JS(char*, lumiray_sync_xhr, (const char* method, const char* url, const char* headers, const char* body, int bodyLength), {
    var status = 0, head = "", data = new Uint8Array(0), error = "";
    try {
        var xhr = new XMLHttpRequest();
        xhr.open(UTF8ToString(method), UTF8ToString(url), false);
        xhr.overrideMimeType("text/plain; charset=x-user-defined");
        UTF8ToString(headers).split("\n").forEach(function(line) {
            var colon = line.indexOf(":");
            if (colon > 0) try { xhr.setRequestHeader(line.slice(0, colon), line.slice(colon + 1)); } catch (e) {}
        });
        xhr.send(bodyLength > 0 ? HEAPU8.slice(body, body + bodyLength) : null);
        status = xhr.status;
        head = xhr.getAllResponseHeaders();
        var text = xhr.responseText || "";
        data = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) data[i] = text.charCodeAt(i) & 0xff;
        if (status === 0) error = "the server cannot be reached";
    } catch (e) {
        status = 0;
        error = "the server cannot be reached (" + e.name + ")";
    }
    var headLength = lengthBytesUTF8(head), errorLength = lengthBytesUTF8(error);
    var out = _malloc(16 + headLength + 1 + data.length + errorLength + 1);
    HEAP32[out >> 2] = status;
    HEAP32[(out >> 2) + 1] = headLength;
    HEAP32[(out >> 2) + 2] = data.length;
    HEAP32[(out >> 2) + 3] = errorLength;
    stringToUTF8(head, out + 16, headLength + 1);
    HEAPU8.set(data, out + 16 + headLength);
    stringToUTF8(error, out + 16 + headLength + data.length, errorLength + 1);
    return out;
});
// clang-format on

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

HttpFields ParseHeaders(std::string_view raw) {
    HttpFields fields;
    while (!raw.empty()) {
        const std::size_t end = raw.find('\n');
        std::string_view line = Trim(raw.substr(0, end));
        raw = end == std::string_view::npos ? std::string_view() : raw.substr(end + 1);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            fields.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return fields;
}

// The status and body of a finished answer, with the checks libcurl makes natively.
void FinishResponse(HttpResponse& response, std::size_t maxBodyBytes) {
    if (response.status == 0) {
        response.received = false;
        if (response.error.empty()) response.error = "the server cannot be reached";
        response.body.clear();
        return;
    }
    response.received = true;
    response.reason = std::string(HttpReasonPhrase(response.status));
    if (response.body.size() > maxBodyBytes) {
        response.received = false;
        response.error = "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
        response.body.clear();
    }
}

// One asynchronous request in flight: what it needs until its callback runs.
struct FetchCall {
    std::string method;
    std::string body;
    std::vector<std::string> headerStrings;
    std::vector<const char*> headerPointers;
    std::size_t maxBodyBytes = 0;
    std::function<void(const HttpResponse&)> onDone;
};

void OnFetchEnd(emscripten_fetch_t* fetch) {
    auto* call = static_cast<FetchCall*>(fetch->userData);
    HttpResponse response;
    response.status = fetch->status;
    if (fetch->numBytes > 0 && fetch->data)
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    if (const std::size_t length = emscripten_fetch_get_response_headers_length(fetch); length > 0) {
        std::string raw(length + 1, '\0');
        emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
        raw.resize(std::strlen(raw.c_str()));
        response.headers = ParseHeaders(raw);
    }
    if (response.status == 0) response.error = fetch->statusText[0] ? fetch->statusText : "the server cannot be reached";
    FinishResponse(response, call->maxBodyBytes);
    emscripten_fetch_close(fetch);
    if (call->onDone) call->onDone(response);
    delete call;
}

}  // namespace

HttpResponse Http::Send(const OutgoingRequest& outgoing) const {
    HttpResponse response;
    if (!IsAbsoluteUrl(outgoing.url)) {
        response.error = "not a web address: " + outgoing.url;
        return response;
    }
    std::string headers;
    for (const auto& [name, value] : outgoing.headers) headers += name + ":" + value + "\n";
    char* block = lumiray_sync_xhr(outgoing.method.c_str(), outgoing.url.c_str(), headers.c_str(), outgoing.body.data(),
                                   static_cast<int>(outgoing.body.size()));
    if (!block) {
        response.error = "out of memory";
        return response;
    }
    std::int32_t sizes[4];
    std::memcpy(sizes, block, sizeof sizes);
    const char* p = block + sizeof sizes;
    response.status = sizes[0];
    response.headers = ParseHeaders(std::string_view(p, static_cast<std::size_t>(sizes[1])));
    p += sizes[1];
    response.body.assign(p, static_cast<std::size_t>(sizes[2]));
    p += sizes[2];
    response.error.assign(p, static_cast<std::size_t>(sizes[3]));
    std::free(block);
    FinishResponse(response, outgoing.maxBodyBytes.value_or(maxBodyBytes));
    return response;
}

std::shared_ptr<HttpTask> Http::SendAsync(OutgoingRequest outgoing, Completion onDone, MainThreadQueue& queue) const {
    auto task = std::make_shared<HttpTask>();
    MainThreadQueue* q = &queue;
    auto deliver = [task, onDone = std::move(onDone), q](const HttpResponse& response) {
        q->Post([task, onDone, response] {
            task->_response = response;
            task->_done = true;
            if (onDone) onDone(task->_response);
        });
    };
    if (!IsAbsoluteUrl(outgoing.url)) {
        HttpResponse response;
        response.error = "not a web address: " + outgoing.url;
        deliver(response);
        return task;
    }
    // Answers of fetch arrive from the browser's event loop, which runs only between frames
    // of the main loop. Before there is one (a player script runs inside main()), the request
    // is made at once and its answer delivered at the next drain, as a worker would.
    if (!EM_ASM_INT({ return typeof Browser !== "undefined" && Browser.mainLoop.func ? 1 : 0; })) {
        deliver(Send(outgoing));
        return task;
    }
    auto* call = new FetchCall();
    call->method = outgoing.method;
    call->body = std::move(outgoing.body);
    call->maxBodyBytes = outgoing.maxBodyBytes.value_or(maxBodyBytes);
    call->onDone = std::move(deliver);
    for (const auto& [name, value] : outgoing.headers) {
        call->headerStrings.push_back(name);
        call->headerStrings.push_back(value);
    }
    for (const auto& s : call->headerStrings) call->headerPointers.push_back(s.c_str());
    call->headerPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, call->method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(outgoing.timeout.value_or(timeout).count());
    attr.requestHeaders = call->headerPointers.size() > 1 ? call->headerPointers.data() : nullptr;
    attr.requestData = call->body.empty() ? nullptr : call->body.data();
    attr.requestDataSize = call->body.size();
    attr.userData = call;
    attr.onsuccess = OnFetchEnd;
    attr.onerror = OnFetchEnd;  // HTTP errors too: their status tells the game
    emscripten_fetch(&attr, outgoing.url.c_str());
    return task;
}

void Http::RunOnWorker(std::function<void()> job) {
    // No threads in the page: the job runs on the main thread when the frame drains the queue.
    MainThreadQueue::Main().Post(std::move(job));
}

bool Http::WaitForWorkers(std::chrono::milliseconds) { return MainThreadQueue::Main().Pending() == 0; }

bool Http::IsAbsoluteUrl(std::string_view url) {
    std::string_view rest;
    if (url.size() > 7 && EqualIgnoringCase(url.substr(0, 7), "http://")) rest = url.substr(7);
    else if (url.size() > 8 && EqualIgnoringCase(url.substr(0, 8), "https://")) rest = url.substr(8);
    else return false;
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority.substr(0, authority.rfind(':') == std::string_view::npos || authority.back() == ']'
                                                    ? authority.size()
                                                    : authority.rfind(':'));
    if (host.empty()) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

std::string Http::UrlPath(std::string_view url) {
    if (!IsAbsoluteUrl(url)) return {};
    std::string_view rest = url.substr(url.find("//") + 2);
    const std::size_t slash = rest.find_first_of("/?#");
    if (slash == std::string_view::npos || rest[slash] != '/') return "/";
    std::string_view path = rest.substr(slash);
    return std::string(path.substr(0, path.find_first_of("?#")));
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
