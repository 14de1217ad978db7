/*
 * Runs a demo screen from per-frame polling and from calls made on request. Each frame the
 * accelerometer reading is turned into label text and fed to a shake counter, whose quiet timer
 * carries over between frames. Spin, Pulse and Echo act only when called, and the drag handlers
 * move their own node. Targets are reached through handles checked before use, so an unset one
 * skips just its own effect.
 */
#include "app/demo.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

namespace lumiray {

namespace {
void SetLabel(const platform::Handle<platform::Text>& label, std::string text) {
    if (auto* t = label.get()) t->SetText(std::move(text));
}
}  // namespace

void DemoBoard::Spin() {
    // A call during a turn starts no second one, so turns cannot stack; the click still plays.
    if (auto* n = spinTarget.get(); n && !platform::Tweens::IsTweening(*n))
        platform::Tweens::RotateBy(*n, 360, 0.6f).Ease(platform::Ease::InOutCirc);
    if (auto* a = audio.get()) a->PlayOneShot(std::string_view(clickClip));
}

void DemoBoard::Pulse() {
    if (auto* a = animator.get()) a->SetTrigger("shake");
}

void DemoBoard::Echo(std::string text) { SetLabel(echoLabel, text.empty() ? "Tulis sesuatu…" : "Kamu menulis: " + text); }

void DemoBoard::OnFrame() {
    platform::Vec3 a = platform::Input::acceleration();
    char buf[96];
    std::snprintf(buf, sizeof buf, "Kemiringan: %.1f  %.1f  %.1f", a.x, a.y, a.z);
    // Shown numbers take the Indonesian decimal comma.
    std::string shown = buf;
    std::replace(shown.begin(), shown.end(), '.', ',');
    // Compares the rounded text, so 0.51 followed by 0.54 (both "0,5") leaves the label alone.
    if (_shownTilt != shown) {
        _shownTilt = shown;
        SetLabel(tiltLabel, shown);
    }
    // One shake per burst: a new one counts after a short quiet spell.
    float g = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    _quietFor += platform::Time::unscaledDeltaTime();
    // With the default 1.2, a reading of 2.5 g counts (1.5 off) but free fall at 0 g does not (1.0
    // off).
    if (std::fabs(g - 1.f) > shakeThreshold) {
        if (_quietFor > 0.3f) {
            ++_shakes;
            SetLabel(shakeLabel, "Goyangan: " + std::to_string(_shakes));
        }
        // Restarts on uncounted strong readings too, so one long shake stays a single count.
        _quietFor = 0;
    }
}

void DemoBoard::Register() {
    platform::TypeRegistry::Instance()
        .Type<DemoBoard>("DemoBoard")
        .Field("tiltLabel", &DemoBoard::tiltLabel)
        .Field("shakeLabel", &DemoBoard::shakeLabel)
        .Field("echoLabel", &DemoBoard::echoLabel)
        .Field("spinTarget", &DemoBoard::spinTarget)
        .Field("animator", &DemoBoard::animator)
        .Field("audio", &DemoBoard::audio)
        .Field("clickClip", &DemoBoard::clickClip)
        .Field("shakeThreshold", &DemoBoard::shakeThreshold)
        .Operation("Spin", &DemoBoard::Spin)
        .Operation("Pulse", &DemoBoard::Pulse)
        .Operation("Echo", &DemoBoard::Echo);
}

void DemoDraggable::OnBeginDrag(const platform::PointerEvent&) { node().SetLocalScale({1.1f, 1.1f, 1}); }
void DemoDraggable::OnDrag(const platform::PointerEvent& e) {
    // Adding the delta keeps the grabbed point under the finger instead of jumping to the node's
    // anchor.
    node().SetAnchoredPosition(node().anchoredPosition() + e.delta);
}
void DemoDraggable::OnEndDrag(const platform::PointerEvent&) { node().SetLocalScale({1, 1, 1}); }

void DemoDraggable::Register() { platform::TypeRegistry::Instance().Type<DemoDraggable>("DemoDraggable"); }

void RegisterDemoTypes() {
    DemoBoard::Register();
    DemoDraggable::Register();
}

}  // namespace lumiray
