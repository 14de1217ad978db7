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

std::deque<PendingNeed>& Pending() {
    static std::deque<PendingNeed> pending;
    return pending;
}

bool g_shown[3] = {false, false, false};

}  // namespace

// ---------------------------------------------------------------- SensorDemand

void SensorDemand::Need(SensorNeed need, platform::Component& piece) {
    auto& p = Pending();
    // A handful is all a hint ever needs; a level full of sensors does not grow the queue.
    if (p.size() >= 8) p.pop_front();
    p.push_back({need, platform::Handle<platform::Component>(&piece)});
}

bool SensorDemand::Take(SensorNeed& need) {
    auto& p = Pending();
    while (!p.empty()) {
        PendingNeed n = p.front();
        p.pop_front();
        platform::Component* c = n.piece.get();
        if (c && !c->isDestroying() && c->node().activeInHierarchy()) {
            need = n.need;
            return true;
        }
    }
    return false;
}

void SensorDemand::Clear() { Pending().clear(); }

// ---------------------------------------------------------------- SensorHint

void SensorHint::ResetShown() { g_shown[0] = g_shown[1] = g_shown[2] = false; }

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
    while (SensorDemand::Take(need)) {
        if (need == SensorNeed::Touch ? platform::Input::hasTouchScreen() : platform::Input::hasAccelerometer()) continue;
        bool& shown = g_shown[static_cast<int>(need)];
        if (shown) continue;
        shown = true;
        Show(need == SensorNeed::Tilt ? tiltMessage : need == SensorNeed::Shake ? shakeMessage : touchMessage);
    }
    if (_shownFor < 0) return;
    _shownFor += platform::Time::unscaledDeltaTime();
    const float end = kFadeIn + showDuration + kFadeOut;
    if (_shownFor >= end) {
        _shownFor = -1;
        SetAlpha(0);
        return;
    }
    const float in = std::min(1.f, _shownFor / kFadeIn);
    const float out = std::clamp((end - _shownFor) / kFadeOut, 0.f, 1.f);
    SetAlpha(std::min(in, out));
}

void SensorHint::Show(const std::string& message) {
    platform::Log::Info("Sensor hint: " + message);
    if (platform::Text* t = hintText.get()) t->SetText(message);
    _shownFor = 0;
    SetAlpha(0);
}

void SensorHint::Register(platform::TypeRegistry& r) {
    r.Type<SensorHint>("SensorHint")
        .Field("hintText", &SensorHint::hintText)
        .Field("tiltMessage", &SensorHint::tiltMessage)
        .Field("shakeMessage", &SensorHint::shakeMessage)
        .Field("touchMessage", &SensorHint::touchMessage)
        .Field("showDuration", &SensorHint::showDuration);
}

}  // namespace Orvex::Lumiray
