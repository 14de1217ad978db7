/*
 * Serves the browser build by passing the game's requests to JavaScript: new tabs, the wake lock
 * and sharing. The C++ methods check or load their input first, then call the EM_JS functions, two
 * of which forward to hooks on window.lumirayPage.
 */
#if defined(__EMSCRIPTEN__)

#include "platform/system/web_services.h"

#include <emscripten.h>

#include "platform/core/resources.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/system/address.h"

// clang-format off
EM_JS(int, lumiray_open_tab, (const char* url), {
    var w = window.open(UTF8ToString(url), "_blank", "noopener");
    return w === null ? 0 : 1;  // with noopener the browser answers null even when it opened one
});

// A page without the keepAwake hook is left alone, so the game also runs there.
EM_JS(void, lumiray_wake_lock, (int on), {
    var page = window.lumirayPage;
    if (page && page.keepAwake) page.keepAwake(!!on);
});

// slice copies the picture out of the wasm heap, so the page can go on using it after Share has
// returned and freed its buffer.
EM_JS(void, lumiray_share, (const unsigned char* bytes, int length, const char* name, const char* text, const char* title), {
    var page = window.lumirayPage;
    if (page && page.share)
        page.share(HEAPU8.slice(bytes, bytes + length), UTF8ToString(name), UTF8ToString(text), UTF8ToString(title));
});
// clang-format on

namespace platform {

bool WebSystemServices::OpenUrl(std::string_view address) {
    std::string reason;
    const auto resolved = ResolveAddress(address, reason);
    if (!resolved) {
        Log::Warning("Not opening \"" + std::string(address) + "\": " + reason);
        return false;
    }
    // The result is not used, because a null window does not tell a blocked tab from an opened
    // one.
    lumiray_open_tab(resolved->c_str());
    Log::Info("Opening " + *resolved + " in a new tab");
    return true;
}

void WebSystemServices::Quit() {
    if (Engine* engine = Engine::current()) engine->RequestQuit();
    else Log::Warning("Quit requested, but no engine is running");
}

void WebSystemServices::KeepScreenOn(bool on) {
    // This remembers what was asked for; the page does not report back whether it holds a lock.
    _screenOn = on;
    lumiray_wake_lock(on ? 1 : 0);
}

std::filesystem::path WebSystemServices::DataFolder() const { return DataDir(); }

bool WebShareService::Share(const ShareRequest& request) {
    // The whole file is loaded because the page is given bytes, not a path.
    const auto bytes = ReadFile(request.picture);
    if (!bytes) {
        Log::Warning("Share: no picture at " + request.picture.string() + "; nothing is shared");
        return false;
    }
    // The temporary name string lives until the call ends, by which time the script has made its
    // own copies.
    lumiray_share(reinterpret_cast<const unsigned char*>(bytes->data()), static_cast<int>(bytes->size()),
                  request.picture.filename().string().c_str(), request.text.c_str(), request.title.c_str());
    Log::Info("Share: " + request.picture.filename().string() + " handed to the browser");
    return true;
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
