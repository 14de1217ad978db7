/*
 * Performs blocking HTTP transfers through libcurl and, for the asynchronous calls, runs them on
 * detached threads whose results return through a MainThreadQueue. The Get and Post helpers build
 * an OutgoingRequest for Send, which fills unset limits from the client before calling Perform.
 * SendAsync passes through SendOnWorker and RunOnWorker, then posts the response to the queue,
 * where the task is filled in and the callback runs. One process-wide Workers object counts the
 * live threads and holds the stop flag that running transfers poll.
 */
#include "platform/net/http.h"

#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/net/http_status.h"

#if !defined(__EMSCRIPTEN__)
#include <curl/curl.h>
#endif

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace platform {

namespace {

#if !defined(__EMSCRIPTEN__)  // the browser build's transport is http_fetch.cpp
// Several workers may send their first request at once; call_once holds the others back until the
// global setup has finished, so no handle is created ahead of it.
void InitCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Worker threads are detached; this keeps count of them so tests and the exit can wait.
struct Workers {
    // Guards running; stopping is atomic instead, because OnProgress reads it without the lock.
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    std::atomic<bool> stopping{false};
};

Workers& TheWorkers() {
    // Never destroyed: a worker may still be finishing while the process exits.
    static Workers* workers = [] {
        auto* w = new Workers();
        // Registered once, with the first use of the workers. Setting the flag before waiting lets
        // transfers abort early, and the wait holds up the exit for two seconds at most.
        std::atexit([] {
            TheWorkers().stopping = true;  // running transfers abort at their next progress tick
            Http::WaitForWorkers(std::chrono::milliseconds(2000));
        });
        return w;
    }();
    return *workers;
}

// Returns a view into the caller's storage, so it is valid only as long as that text. Line ends
// are cut from the back only.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// Lives on Perform's stack for one transfer. The flag tells Perform that a failed write came from
// the size limit.
struct BodySink {
    HttpResponse* response;
    std::size_t maxBytes;
    bool tooLarge = false;
};

// Counts decoded bytes, so a small compressed answer that unpacks past the limit is stopped too.
// With a limit of 10 and 8 bytes held, a chunk of 2 is taken and a chunk of 3 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t n = size * count;
    if (sink->response->body.size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;  // libcurl stops the transfer
    }
    sink->response->body.append(data, n);
    return n;
}

// Status lines start a new answer (interim 100 Continue, redirects): only the last counts.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    // The data has no terminating zero, so the view takes its length from the arguments.
    std::string_view line = Trim(std::string_view(data, size * count));
    if (line.substr(0, 5) == "HTTP/") {
        response->headers.clear();
        response->reason.clear();
        // "HTTP/1.1 404 Not Found": the phrase follows the second blank.
        const size_t first = line.find(' ');
        // "HTTP/2 200" has one blank and so no phrase; the reason stays empty and Perform fills it
        // from the status code.
        const size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (second != std::string_view::npos) response->reason = std::string(Trim(line.substr(second + 1)));
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        response->headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

// A nonzero result ends the transfer with CURLE_ABORTED_BY_CALLBACK, which Perform reports as
// cancelled.
int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return TheWorkers().stopping ? 1 : 0;
}

HttpResponse Perform(const OutgoingRequest& outgoing, std::chrono::milliseconds connectTimeout,
                     std::chrono::milliseconds timeout, std::size_t maxBodyBytes, const std::string& caFile) {
    InitCurl();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot create an HTTP transfer";
        return response;
    }
    // libcurl writes here during the transfer, so the buffer must outlive it. It starts zeroed so
    // that an empty first character means no detail was given.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    // libcurl copies each string, so the temporary may go at once.
    for (const auto& [name, value] : outgoing.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip for larger bodies

    curl_easy_setopt(curl, CURLOPT_URL, outgoing.url.c_str());
    // Transfers run on several threads, where timeouts built on signals would be unsafe.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Kept in a string for its terminating zero and read again below to explain a refused
    // redirect.
    const std::string redirects(Http::RedirectProtocols(outgoing.url));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirects.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lumiray/1.0");
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    BodySink sink{&response, maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A length announced past the limit ends the transfer before the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    // Without this libcurl never calls OnProgress, and the exit could not interrupt a transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    if (outgoing.method == "GET") {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // A POST with an empty body still goes out as a POST of length 0. A PUT with a body
        // borrows the POST upload and has its method word replaced below; a DELETE without one
        // needs only the replacement.
        if (outgoing.method == "POST" || !outgoing.body.empty()) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer to
            // the data, so outgoing must stay unchanged until the transfer ends.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(outgoing.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, outgoing.body.data());
        }
        if (outgoing.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, outgoing.method.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // An HTTP error such as 404 is still CURLE_OK: received means that an answer came, not that
    // the server agreed.
    if (code == CURLE_OK) {
        response.received = true;
        if (response.reason.empty()) response.reason = std::string(HttpReasonPhrase(response.status));
    } else {
        response.received = false;
        response.cancelled = code == CURLE_ABORTED_BY_CALLBACK;
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        // A refusal by OnBody surfaces as a plain write error, hence the flag; the other code is
        // libcurl's own check of the announced length.
        if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL && redirects == "https") {
            response.error = "refused a redirect from https to another scheme: " + response.error;
        }
        // Drops a partial body so that it can't pass for a whole one; status and headers remain.
        response.body.clear();
    }
    // The handle only points to this list, so it is freed after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

#endif

OutgoingRequest GetSpec(const std::string& url) {
    OutgoingRequest outgoing;
    outgoing.url = url;
    return outgoing;
}

OutgoingRequest FormSpec(const std::string& url, const HttpFields& fields) {
    OutgoingRequest outgoing;
    outgoing.method = "POST";
    outgoing.url = url;
    outgoing.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    outgoing.body = Http::FormEncode(fields);
    return outgoing;
}

}  // namespace

std::string_view Http::RedirectProtocols(std::string_view url) {
    const bool secure = url.size() >= 8 && EqualIgnoringCase(url.substr(0, 8), "https://");
    return secure ? "https" : "http,https";
}

// The first of several equal names wins. A missing header and one with an empty value both give an
// empty string.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualIgnoringCase(key, name)) return value;
    return {};
}

Http& Http::Default() {
    static Http* client = new Http();  // never destroyed: workers use it until the exit
    return *client;
}

#if !defined(__EMSCRIPTEN__)  // the browser build's transport is http_fetch.cpp
// Blocks the calling thread until the transfer ends.
HttpResponse Http::Send(const OutgoingRequest& outgoing) const {
    return Perform(outgoing, outgoing.connectTimeout.value_or(connectTimeout), outgoing.timeout.value_or(timeout),
                   outgoing.maxBodyBytes.value_or(maxBodyBytes), caFile);
}

#endif

HttpResponse Http::Get(const std::string& url) const { return Send(GetSpec(url)); }

// The total timeout includes connecting, so timeLimit bounds the whole call rather than each
// phase.
HttpResponse Http::Get(const std::string& url, std::chrono::milliseconds timeLimit) const {
    OutgoingRequest outgoing = GetSpec(url);
    outgoing.connectTimeout = timeLimit;
    outgoing.timeout = timeLimit;
    return Send(outgoing);
}

HttpResponse Http::PostForm(const std::string& url, const HttpFields& fields) const {
    return Send(FormSpec(url, fields));
}

HttpResponse Http::PostJson(const std::string& url, const std::string& json) const {
    OutgoingRequest outgoing;
    outgoing.method = "POST";
    outgoing.url = url;
    outgoing.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    outgoing.body = json;
    return Send(outgoing);
}

// The worker gets its own copy of the client, so the original may change or go away meanwhile. A
// cancelled transfer never reaches onDone.
void Http::SendOnWorker(OutgoingRequest outgoing, std::function<void(const HttpResponse&)> onDone) const {
    RunOnWorker([client = *this, outgoing = std::move(outgoing), onDone = std::move(onDone)] {
        HttpResponse response = client.Send(outgoing);
        if (!response.cancelled && onDone) onDone(response);
    });
}

#if !defined(__EMSCRIPTEN__)  // the browser build's transport is http_fetch.cpp
// The queue is held by pointer and must outlive the request. The task is written only inside the
// posted job, so it changes on the thread that runs the queue; after a cancelled transfer it is
// never marked done.
std::shared_ptr<HttpTask> Http::SendAsync(OutgoingRequest outgoing, Completion onDone, MainThreadQueue& queue) const {
    auto task = std::make_shared<HttpTask>();
    MainThreadQueue* q = &queue;
    SendOnWorker(std::move(outgoing), [task, onDone = std::move(onDone), q](const HttpResponse& response) {
        q->Post([task, onDone, response] {
            task->_response = response;
            // Set before the callback, which therefore sees a finished task.
            task->_done = true;
            if (onDone) onDone(task->_response);
        });
    });
    return task;
}

#endif

std::shared_ptr<HttpTask> Http::GetTextAsync(const std::string& url, Completion onDone, MainThreadQueue& queue) const {
    return SendAsync(GetSpec(url), std::move(onDone), queue);
}

std::shared_ptr<HttpTask> Http::GetBytesAsync(const std::string& url, Completion onDone, MainThreadQueue& queue) const {
    OutgoingRequest outgoing = GetSpec(url);
    outgoing.headers = {{"Accept", "image/*, */*"}};
    return SendAsync(std::move(outgoing), std::move(onDone), queue);
}

std::shared_ptr<HttpTask> Http::PostFormAsync(const std::string& url, const HttpFields& fields, Completion onDone,
                                              MainThreadQueue& queue) const {
    return SendAsync(FormSpec(url, fields), std::move(onDone), queue);
}

#if !defined(__EMSCRIPTEN__)
void Http::RunOnWorker(std::function<void()> job) {
    auto& workers = TheWorkers();
    {
        std::lock_guard lock(workers.mutex);
        // Counted before the thread starts, so a WaitForWorkers call right after this one already
        // sees the job.
        ++workers.running;
    }
    std::thread([job = std::move(job)]() mutable {
        // An exception leaving a thread would terminate the program, so it is logged here and the
        // count below still drops.
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("Worker failed: ") + e.what());
        } catch (...) {
            Log::Error("Worker failed");
        }
        job = nullptr;  // release what the job holds before the count says we are done
        auto& w = TheWorkers();
        std::lock_guard lock(w.mutex);
        if (--w.running == 0) w.idle.notify_all();
    }).detach();
}

// Gives true once no worker runs, false if the limit passes first. The lock is released while
// waiting, so workers can still count down.
bool Http::WaitForWorkers(std::chrono::milliseconds limit) {
    auto& workers = TheWorkers();
    std::unique_lock lock(workers.mutex);
    return workers.idle.wait_for(lock, limit, [&] { return workers.running == 0; });
}

#endif

std::string Http::UrlEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, because a negative char would index outside the digits. A blank becomes %20, and
    // the bytes C3 A9 become %C3%A9.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string Http::FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each pair writes at least "=", so only the first finds the output empty. The fields a="1
        // 2" and b="x&y" give a=1%202&b=x%26y.
        if (!out.empty()) out += '&';
        out += UrlEncode(name);
        out += '=';
        out += UrlEncode(value);
    }
    return out;
}

#if !defined(__EMSCRIPTEN__)
bool Http::IsAbsoluteUrl(std::string_view url) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool ok = curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
    if (ok) {
        char* scheme = nullptr;
        char* host = nullptr;
        // The checks stop at the first failure, which can leave host null; curl_free accepts that.
        ok = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
             curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host &&
             (std::string_view(scheme) == "http" || std::string_view(scheme) == "https");
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return ok;
}

std::string Http::UrlPath(std::string_view url) {
    CURLU* parsed = curl_url();
    if (!parsed) return {};
    std::string path;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &part, 0) == CURLUE_OK && part)
        path = part;
    curl_free(part);
    curl_url_cleanup(parsed);
    return path;
}

#endif

}  // namespace platform
