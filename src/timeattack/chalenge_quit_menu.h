// ChalengeQuitMenu: the time attack's pause panel. It slides its holder in from two screen
// widths to the right over the level (SlidingPanel: back to the place it was parked at),
// freezes the countdown while it is in, and slides out again. Requests during a slide are
// dropped; the back key closes it once it is in.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Button;
}

namespace Orvex::Lumiray::TimeAttack {

class TimeAttackControl;
class ChalengeGameOver;

class ChalengeQuitMenu : public Panels::SlidingPanel {
public:
    // ---- authored fields (moveDuration and the eases: SlidingPanel)
    platform::Handle<platform::Button> settingButton;  // the on-screen pause button
    platform::Handle<ChalengeGameOver> gameOver;

    // Fully in (from the end of the slide in to the end of the slide out).
    bool isOpenend() const { return _isIn; }
    bool isTranslating() const { return isMoving(); }
    platform::Node* pauseParent() const { return holder(); }

    // Slide in / out.
    void CallPauseMenu();
    void ClosePopUpMenu();
    // The panel's menu button: leaves for the main menu without recording the score.
    void OnMainMenuButtonClick();
    // The back key closes the panel once it is in (a press during a slide is dropped).
    bool OnBackKey() override;

    void OnCreate() override;
    void OnFirstFrame() override;

    static void Register(platform::TypeRegistry& registry);

protected:
    void ButtonsOffWhileShown(std::vector<platform::Button*>& out) const override { out.push_back(settingButton.get()); }

private:
    TimeAttackControl* control() const;

    bool _isIn = false;  // the slide in has ended (until the slide out ends)
    platform::Handle<TimeAttackControl> _control;
};

}  // namespace Orvex::Lumiray::TimeAttack
