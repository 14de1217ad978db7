// ChalengeQuitMenu: the time attack's pause panel. It slides its holder in from two screen
// widths to the right over the level, freezes the countdown while it is in, and slides out
// again. Requests during a slide are dropped.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Button;
}

namespace Orvex::Lumiray::TimeAttack {

class TimeAttackControl;
class ChalengeGameOver;

class ChalengeQuitMenu : public platform::Component {
public:
    // ---- authored fields
    float moveDuration = 0.85f;
    platform::Handle<platform::Button> settingButton;  // the on-screen pause button
    platform::Handle<ChalengeGameOver> gameOver;

    bool isOpenend() const { return _isOpened; }
    bool isTranslating() const { return _isTranslating; }
    platform::Node* pauseParent() const { return _parentTransform.get(); }

    // Slide in / out.
    void CallPauseMenu();
    void ClosePopUpMenu();
    // The panel's menu button: leaves for the main menu without recording the score.
    void OnMainMenuButtonClick();

    void OnCreate() override;
    void OnFirstFrame() override;

    static void Register(platform::TypeRegistry& registry);

private:
    TimeAttackControl* control() const;

    bool _isOpened = false;
    bool _isTranslating = false;
    float _translatingValue = 0;
    platform::Vec3 _initialPosition;
    platform::Handle<platform::Node> _parentTransform;
    platform::Handle<TimeAttackControl> _control;
};

}  // namespace Orvex::Lumiray::TimeAttack
