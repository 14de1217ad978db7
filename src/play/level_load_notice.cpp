/*
 * Puts a message on a banner for a limited time. Both Show forms end in the one that takes a text,
 * which fills the label, shows the banner group and starts a countdown routine that calls Hide. A
 * label or banner that is not there is skipped.
 */
#include "play/level_load_notice.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace Orvex::Lumiray {

LevelLoadNotice* LevelLoadNotice::Find() {
    platform::Engine* engine = platform::Engine::current();
    return engine ? engine->FindComponent<LevelLoadNotice>(true) : nullptr;
}

void LevelLoadNotice::OnCreate() { Hide(); }

void LevelLoadNotice::Show() { Show(message); }

void LevelLoadNotice::Show(const std::string& value) {
    if (platform::Text* text = label.get()) text->SetText(value);
    if (platform::UiGroup* group = banner.get()) {
        group->Show();
        // Seen, not touched: taps go through to the game below.
        group->SetInteractable(false);
        group->SetBlocksInput(false);
    }
    // Ends the countdown of an earlier call, which would otherwise hide the new message too soon:
    // with 2.5 s and a second Show at 2 s, the banner would go after another 0.5 s.
    StopAllRoutines();
    StartRoutine(HideLater());
}

void LevelLoadNotice::Hide() {
    if (platform::UiGroup* group = banner.get()) group->Hide();
}

bool LevelLoadNotice::isShowing() const {
    const platform::UiGroup* group = banner.get();
    return group && group->node().activeSelf() && group->alpha > 0;
}

platform::Routine LevelLoadNotice::HideLater() {
    co_await platform::WaitRealSeconds{showSeconds};
    Hide();
}

void LevelLoadNotice::Register(platform::TypeRegistry& r) {
    r.Type<LevelLoadNotice>("LevelLoadNotice")
        .Field("message", &LevelLoadNotice::message)
        .Field("showSeconds", &LevelLoadNotice::showSeconds)
        .Field("banner", &LevelLoadNotice::banner)
        .Field("label", &LevelLoadNotice::label)
        .Operation("Show", static_cast<void (LevelLoadNotice::*)()>(&LevelLoadNotice::Show))
        .Operation("Hide", &LevelLoadNotice::Hide);
}

}  // namespace Orvex::Lumiray
