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

}  // namespace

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
