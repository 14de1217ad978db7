#if defined(__EMSCRIPTEN__)

#include "platform/hosts/desktop/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace platform {

namespace {

constexpr double kStandardGravity = 9.80665;
bool gFirstFrameDone = false;
bool gMotionSeen = false;

EM_BOOL OnMotion(int, const EmscriptenDeviceMotionEvent* e, void*) {
    const double x = e->accelerationIncludingGravityX, y = e->accelerationIncludingGravityY,
                 z = e->accelerationIncludingGravityZ;
    // Chromium sends one all-zero event when the listener is added, and desktops without a
    // sensor send nothing else: only a reading with gravity in it counts.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || (x == 0 && y == 0 && z == 0)) return EM_FALSE;
    if (!gMotionSeen) {
        gMotionSeen = true;
        Input::SetHasAccelerometer(true);
        Log::Info("Motion sensor found: the phone's tilt and shake steer the game");
    }
    // The browser reports m/s² with gravity pointing away from the earth (upright: +y), as
    // SDL's sensors do; the game reads gravity's direction in g (upright: −y).
    Input::FeedAcceleration({static_cast<float>(-x / kStandardGravity), static_cast<float>(-y / kStandardGravity),
                             static_cast<float>(-z / kStandardGravity)});
    return EM_FALSE;
}

bool gTextFocus = false;

}  // namespace

// Typed text and keys from the page's text box (the phone's keyboard), while a field of the
// game has focus.
extern "C" EMSCRIPTEN_KEEPALIVE void lumiray_web_text(const char* utf8) {
    if (utf8 && *utf8) Input::FeedText(utf8);
}
extern "C" EMSCRIPTEN_KEEPALIVE void lumiray_web_key(int key) {
    if (key == 8) {
        Input::FeedBackspace(true);
        Input::FeedBackspace(false);
    } else if (key == 13) {
        Input::FeedEnter();
    }
}

void WebPageWindowSize(int& width, int& height) {
    const int w = EM_ASM_INT({ return window.lumirayWindow ? window.lumirayWindow[0] : 0; });
    const int h = EM_ASM_INT({ return window.lumirayWindow ? window.lumirayWindow[1] : 0; });
    if (w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

void WebPageStart(Engine&) {
    if (emscripten_set_devicemotion_callback(nullptr, EM_FALSE, OnMotion) != EMSCRIPTEN_RESULT_SUCCESS)
        Log::Info("No motion sensor in this browser: keys 1-6, 0 and S stand in for it");
}

void WebPageFrameDone() {
    // A phone shows its keyboard only for a focused text box of the page: one follows the
    // game's text focus.
    if (Input::textFocus() != gTextFocus) {
        gTextFocus = Input::textFocus();
        EM_ASM({ if (window.lumirayPage) window.lumirayPage.textFocus(!!$0); }, gTextFocus ? 1 : 0);
    }
    if (gFirstFrameDone) return;
    gFirstFrameDone = true;
    EM_ASM({
        window.lumirayFirstFrameMs = performance.now();
        if (window.lumirayPage) window.lumirayPage.firstFrame();
    });
}

void WebPagePersist() {
    EM_ASM({
        if (window.lumirayPage) window.lumirayPage.persist();
    });
}

void WebPageQuit() {
    EM_ASM({
        if (window.lumirayPage) window.lumirayPage.quit();
    });
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
