/*
 * Slides the pause panel in and out and wraps the run's pause state around the two slides. Opening
 * sets the pause on the control before the slide starts, while closing lifts it in the slide's end
 * callback, so the level stays paused until the panel is gone. Both requests return early while a
 * slide is running or when the holder is null.
 */
#include "timeattack/chalenge_quit_menu.h"

#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "timeattack/chalenge_game_over.h"
#include "timeattack/time_attack_control.h"

namespace Orvex::Lumiray::TimeAttack {

TimeAttackControl* ChalengeQuitMenu::control() const {
    // Before OnFirstFrame fills the handle, this falls back on the static instance, which can be
    // null as well.
    return _control ? _control.get() : TimeAttackControl::instance();
}

void ChalengeQuitMenu::OnCreate() { ParkHolder(); }

void ChalengeQuitMenu::OnFirstFrame() { _control.Reset(TimeAttackControl::Find()); }

void ChalengeQuitMenu::CallPauseMenu() {
    if (isMoving() || isShown() || !holder()) return;
    TimeAttackControl* c = control();
    if (c) c->SetIsPopUp(true);
    if (c) c->PauseTimerBar();
    SlideIn(Click::Sound, [this] { _isIn = true; });
}

void ChalengeQuitMenu::ClosePopUpMenu() {
    if (isMoving() || !isShown() || !holder()) return;
    if (ChalengeGameOver* panel = gameOver.get()) panel->SetBlockRaycast(false);
    SlideOut(Click::Sound, [this] {
        _isIn = false;
        if (TimeAttackControl* c = control()) {
            c->SetIsPopUp(false);
            c->ContinueTimerBar();
        }
    });
}

bool ChalengeQuitMenu::OnBackKey() {
    // True is returned even for a press that closes nothing.
    if (_isIn && !isMoving()) ClosePopUpMenu();
    return true;
}

void ChalengeQuitMenu::OnMainMenuButtonClick() {
    if (TimeAttackControl* c = control()) c->OnMainMenuButtonClicked();
}

void ChalengeQuitMenu::Register(platform::TypeRegistry& r) {
    auto type = r.Type<ChalengeQuitMenu>("ChalengeQuitMenu");
    SlideFields(type);
    type.Field("settingButton", &ChalengeQuitMenu::settingButton)
        .Field("gameOver", &ChalengeQuitMenu::gameOver)
        .Operation("CallPauseMenu", &ChalengeQuitMenu::CallPauseMenu)
        .Operation("ClosePopUpMenu", &ChalengeQuitMenu::ClosePopUpMenu)
        .Operation("OnMainMenuButtonClick", &ChalengeQuitMenu::OnMainMenuButtonClick);
}

}  // namespace Orvex::Lumiray::TimeAttack
