/*
 * Pieces of a level queue their needs in a process-wide list, and the hint component drains it
 * frame by frame until it holds one live piece whose need this host can't meet. That piece then
 * waits out showDelay, after which Show starts a fade that the following frames carry on. The
 * shown flags are static, so they outlive a scene and its hint component, while the wait and the
 * fade belong to the component.
 */
#include "play/sensor_hint.h"

#include <algorithm>
#include <deque>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace Orvex::Lumiray {

namespace {

constexpr float kFadeIn = 0.25f, kFadeOut = 0.4f;

struct PendingNeed {
    SensorNeed need;
    platform::Handle<platform::Component> piece;
};

// Built on first use, so a need can be queued before any hint exists.
std::deque<PendingNeed>& Pending() {
    static std::deque<PendingNeed> pending;
    return pending;
}

// Shown once per run: [0] the sensor keys, [1] the mouse's stand-ins for fingers.
bool g_shown[2] = {false, false};

// A piece that is switched off counts as gone too, so deactivating a level ends its wait.
bool Alive(const platform::Handle<platform::Component>& h) {
    const platform::Component* c = h.get();
    return c && !c->isDestroying() && c->node().activeInHierarchy();
}

}  // namespace

// ---------------------------------------------------------------- SensorDemand

void SensorDemand::Need(SensorNeed need, platform::Component& piece) {
    auto& p = Pending();
    // A handful is all a hint ever needs; a level full of sensors does not grow the queue.
    if (p.size() >= 8) p.pop_front();
    p.push_back({need, platform::Handle<platform::Component>(&piece)});
}

bool SensorDemand::Take(SensorNeed& need) {
    platform::Handle<platform::Component> piece;
    return Take(need, piece);
}

bool SensorDemand::Take(SensorNeed& need, platform::Handle<platform::Component>& piece) {
    auto& p = Pending();
    while (!p.empty()) {
        // Copied out first, because pop_front destroys the entry. Entries whose piece is gone are
        // dropped for good on the way.
        PendingNeed n = p.front();
        p.pop_front();
        platform::Component* c = n.piece.get();
        if (c && !c->isDestroying() && c->node().activeInHierarchy()) {
            need = n.need;
            piece = n.piece;
            return true;
        }
    }
    return false;
}

void SensorDemand::Clear() { Pending().clear(); }

// ---------------------------------------------------------------- SensorHint

void SensorHint::ResetShown() { g_shown[0] = g_shown[1] = false; }

void SensorHint::SetAlpha(float a) {
    if (platform::UiGroup* g = node().GetComponent<platform::UiGroup>()) g->SetAlpha(a);
}

void SensorHint::OnFirstFrame() {
    if (platform::UiGroup* g = node().GetComponent<platform::UiGroup>()) {
        g->SetAlpha(0);
        g->SetBlocksInput(false);
        g->SetInteractable(false);
    }
}

void SensorHint::OnFrame() {
    SensorNeed need;
    platform::Handle<platform::Component> piece;
    // A level that needs the sensor (or two fingers): it waits here until the player has had
    // time to think.
    while (!Alive(_waitingPiece) && SensorDemand::Take(need, piece)) {
        // Doubles as the index into g_shown: Tilt and Shake give 0, Touch gives 1.
        const bool touch = need == SensorNeed::Touch;
        if ((touch ? platform::Input::hasTouchScreen() : platform::Input::hasAccelerometer()) || g_shown[touch]) continue;
        _waitingPiece = piece;
        _waitingForTouch = touch;
        // Time and start reading belong to one piece, so a new one starts both afresh.
        _waited = 0;
        _hasStartReading = false;
    }
    if (Alive(_waitingPiece) && !g_shown[_waitingForTouch]) {
        const platform::Vec3 g = platform::Input::acceleration();
        if (!_hasStartReading) {
            _hasStartReading = true;
            _startReading = g;
        }
        _waited += platform::Time::deltaTime();
        // Measured from the first reading, not from upright: going from (0, -1, 0) to (1, 0, 0) is
        // a change of about 1.41 and counts, while a drift of 0.1 doesn't.
        if (!_waitingForTouch && (g - _startReading).Length() >= 0.3f) {
            // The player found the keys already: nothing to tell.
            g_shown[0] = true;
            _waitingPiece.Reset(nullptr);
            _waited = -1;
        } else if (_waited >= showDelay) {
            // Marked before showing, so later needs of this kind are discarded when taken.
            g_shown[_waitingForTouch] = true;
            _waitingPiece.Reset(nullptr);
            _waited = -1;
            Show(_waitingForTouch ? touchMessage : message);
        }
    } else if (!Alive(_waitingPiece)) {
        _waitingPiece.Reset(nullptr);  // the level ended first
        _waited = -1;
    }
    if (_shownFor < 0) return;
    _shownFor += platform::Time::unscaledDeltaTime();
    // With the default showDuration this is 0.25 + 6 + 0.4 = 6.65 seconds.
    const float end = kFadeIn + showDuration + kFadeOut;
    if (_shownFor >= end) {
        _shownFor = -1;
        SetAlpha(0);
        return;
    }
    const float in = std::min(1.f, _shownFor / kFadeIn);
    const float out = std::clamp((end - _shownFor) / kFadeOut, 0.f, 1.f);
    // The smaller ramp wins: at 0.125 s the fade-in gives 0.5, in the middle both are 1, and at
    // 6.45 s of 6.65 the fade-out gives 0.5.
    SetAlpha(std::min(in, out));
}

void SensorHint::Show(const std::string& text) {
    platform::Log::Info("Sensor hint: " + text);
    if (platform::Text* t = hintText.get()) t->SetText(text);
    // Zero already counts as showing, so OnFrame goes on to the fade in the same frame.
    _shownFor = 0;
    SetAlpha(0);
}

void SensorHint::Register(platform::TypeRegistry& r) {
    r.Type<SensorHint>("SensorHint")
        .Field("hintText", &SensorHint::hintText)
        .Field("message", &SensorHint::message)
        .Field("touchMessage", &SensorHint::touchMessage)
        .Field("showDelay", &SensorHint::showDelay)
        .Field("showDuration", &SensorHint::showDuration);
}

}  // namespace Orvex::Lumiray
