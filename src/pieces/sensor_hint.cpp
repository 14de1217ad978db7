/*
 * Takes the needs that pieces have left in SensorDemand and, on a host without an accelerometer,
 * fades a line of text in and out for each kind not yet told. The first frame hides the group, so
 * nothing shows until a need arrives. The record of what was told is shared by all instances and
 * outlives them.
 */
#include "pieces/sensor_hint.h"

#include "pieces/motion_pieces.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace Orvex::Lumiray::Components {

namespace {
// Indexed by SensorNeed, so its values must stay within 0 and 1.
bool g_shown[2] = {false, false};
}

void SensorHint::ResetShown() { g_shown[0] = g_shown[1] = false; }

platform::UiGroup* SensorHint::group() const { return node().GetComponent<platform::UiGroup>(); }

void SensorHint::OnFirstFrame() {
    if (platform::UiGroup* g = group()) {
        g->SetAlpha(0);
        g->SetBlocksInput(false);
        g->SetInteractable(false);
    }
}

void SensorHint::OnFrame() {
    SensorNeed need;
    while (SensorDemand::Take(need)) {
        // Needs are still taken off the queue when a sensor exists; they are just not shown.
        if (platform::Input::hasAccelerometer()) continue;
        bool& shown = g_shown[static_cast<int>(need)];
        if (shown) continue;
        shown = true;
        Show(need == SensorNeed::Tilt ? tiltMessage : shakeMessage);
    }
}

void SensorHint::Show(const std::string& message) {
    platform::Log::Info("Sensor hint: " + message);
    if (platform::Text* t = hintText.get()) t->SetText(message);
    platform::UiGroup* g = group();
    if (!g) return;
    // Stops the fades of an earlier message, whose delayed fade-out could otherwise hide this one
    // too soon.
    platform::Tweens::Kill(node());
    g->SetAlpha(0);
    platform::Tweens::Fade(*g, 1, 0.25f).IgnoreTimeScale().Owner(*this);
    // With showDuration at 4, the line is fully visible after 0.25 s, starts to fade at 4 s and is
    // gone at 4.4 s. Ignoring the time scale keeps this true while the game is slowed or paused.
    platform::Tweens::Fade(*g, 0, 0.4f).Delay(showDuration).IgnoreTimeScale().Owner(*this);
}

void SensorHint::Register(platform::TypeRegistry& r) {
    r.Type<SensorHint>("SensorHint")
        .Field("hintText", &SensorHint::hintText)
        .Field("tiltMessage", &SensorHint::tiltMessage)
        .Field("shakeMessage", &SensorHint::shakeMessage)
        .Field("showDuration", &SensorHint::showDuration);
}

}  // namespace Orvex::Lumiray::Components
