// libcurl, loaded on the first HTTP call instead of at the program's start: the libcurl
// functions http.cpp calls are defined here and forward to the library, which is opened
// with dlopen when one of them is first called (a game that never goes online, or has not
// yet, maps neither it nor the two dozen libraries it brings). When it cannot be loaded
// the calls fail as libcurl's own would on a broken transfer, so the game stays offline.
// Built only where libcurl is a shared library (not with LUMIRAY_STATIC_CURL).
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"

#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace {

struct CurlLibrary {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    void (*easy_cleanup)(CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLU* (*url)();
    CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
    CURLUcode (*url_get)(CURLU*, CURLUPart, char**, unsigned int);
    void (*url_cleanup)(CURLU*);
    void (*free)(void*);
};

// Null when libcurl or one of its functions is missing (logged once).
const CurlLibrary* Curl() {
    static CurlLibrary table{};
    static bool ok = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = dlerror();
            platform::Log::Warning(std::string("HTTP: libcurl could not be loaded (") + (why ? why : "unknown") +
                                   "); the game stays offline");
            return;
        }
        ok = true;
        auto take = [&](auto& slot, const char* name) {
            if (platform::LoadSymbol(lib, slot, name)) return;
            if (ok) platform::Log::Warning(std::string("HTTP: libcurl has no ") + name + "; the game stays offline");
            ok = false;
        };
        take(table.global_init, "curl_global_init");
        take(table.easy_init, "curl_easy_init");
        take(table.easy_setopt, "curl_easy_setopt");
        take(table.easy_perform, "curl_easy_perform");
        take(table.easy_getinfo, "curl_easy_getinfo");
        take(table.easy_strerror, "curl_easy_strerror");
        take(table.easy_cleanup, "curl_easy_cleanup");
        take(table.slist_append, "curl_slist_append");
        take(table.slist_free_all, "curl_slist_free_all");
        take(table.url, "curl_url");
        take(table.url_set, "curl_url_set");
        take(table.url_get, "curl_url_get");
        take(table.url_cleanup, "curl_url_cleanup");
        take(table.free, "curl_free");
    });
    return ok ? &table : nullptr;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    const CurlLibrary* c = Curl();
    return c ? c->global_init(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    const CurlLibrary* c = Curl();
    return c ? c->easy_init() : nullptr;
}

// Every option takes one argument whose kind its number tells: a long, an object or
// function pointer, or a curl_off_t.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    const CurlLibrary* c = Curl();
    if (!c || !curl) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        code = c->easy_setopt(curl, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        code = c->easy_setopt(curl, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using Function = void (*)();
        code = c->easy_setopt(curl, option, va_arg(args, Function));
    } else if (option < CURLOPTTYPE_BLOB) {
        code = c->easy_setopt(curl, option, va_arg(args, curl_off_t));
    } else {
        code = c->easy_setopt(curl, option, va_arg(args, void*));
    }
    va_end(args);
    return code;
}

CURLcode curl_easy_perform(CURL* curl) {
    const CurlLibrary* c = Curl();
    return c && curl ? c->easy_perform(curl) : CURLE_FAILED_INIT;
}

// Every item answers through one pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    const CurlLibrary* c = Curl();
    if (!c || !curl) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    void* out = va_arg(args, void*);
    va_end(args);
    return c->easy_getinfo(curl, info, out);
}

const char* curl_easy_strerror(CURLcode code) {
    const CurlLibrary* c = Curl();
    return c ? c->easy_strerror(code) : "libcurl is not available";
}

void curl_easy_cleanup(CURL* curl) {
    if (const CurlLibrary* c = Curl(); c && curl) c->easy_cleanup(curl);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    const CurlLibrary* c = Curl();
    return c ? c->slist_append(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (const CurlLibrary* c = Curl(); c && list) c->slist_free_all(list);
}

CURLU* curl_url() {
    const CurlLibrary* c = Curl();
    return c ? c->url() : nullptr;
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags) {
    const CurlLibrary* c = Curl();
    return c && url ? c->url_set(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags) {
    const CurlLibrary* c = Curl();
    return c && url ? c->url_get(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

void curl_url_cleanup(CURLU* url) {
    if (const CurlLibrary* c = Curl(); c && url) c->url_cleanup(url);
}

void curl_free(void* p) {
    if (const CurlLibrary* c = Curl(); c && p) c->free(p);
}

}  // extern "C"
