#include "timeattack/chalenge_quit_menu.h"

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "play/scene_links.h"
#include "timeattack/chalenge_game_over.h"
#include "timeattack/time_attack_control.h"

namespace Orvex::Lumiray::TimeAttack {

TimeAttackControl* ChalengeQuitMenu::control() const {
    return _control ? _control.get() : TimeAttackControl::instance();
}

void ChalengeQuitMenu::OnCreate() {
    const platform::Engine* e = engine();
    _translatingValue = 2 * (e ? e->canvasSize().x : 1080.0f);
    _parentTransform.Reset(node().parent());
    if (platform::Node* parent = _parentTransform.get()) {
        platform::Vec3 at = parent->position();
        at.x += _translatingValue;
        parent->SetPosition(at);
        _initialPosition = at;
    }
}

void ChalengeQuitMenu::OnFirstFrame() { _control.Reset(TimeAttackControl::Find()); }

void ChalengeQuitMenu::CallPauseMenu() {
    if (_isTranslating) return;
    platform::Node* parent = _parentTransform.get();
    if (!parent) return;
    _isTranslating = true;
    TimeAttackControl* c = control();
    if (c) c->SetIsPopUp(true);
    SceneLinks::PlayButtonSound();
    if (c) c->PauseTimerBar();
    if (platform::Button* button = settingButton.get()) button->SetInteractable(false);
    parent->SetActive(true);
    platform::Tweens::MoveX(*parent, _initialPosition.x - _translatingValue, moveDuration)
        .Owner(*this)
        .OnComplete([this] {
            _isOpened = true;
            _isTranslating = false;
        });
}

void ChalengeQuitMenu::ClosePopUpMenu() {
    if (_isTranslating) return;
    platform::Node* parent = _parentTransform.get();
    if (!parent) return;
    if (ChalengeGameOver* panel = gameOver.get()) panel->SetBlockRaycast(false);
    _isTranslating = true;
    SceneLinks::PlayButtonSound();
    // Back to where it was parked, wherever the layout put the panel.
    platform::Tweens::MoveX(*parent, _initialPosition.x, moveDuration)
        .Owner(*this)
        .OnComplete([this] {
            _isOpened = false;
            _isTranslating = false;
            if (TimeAttackControl* c = control()) {
                c->SetIsPopUp(false);
                c->ContinueTimerBar();
            }
            if (platform::Button* button = settingButton.get()) button->SetInteractable(true);
            if (platform::Node* p = _parentTransform.get()) p->SetActive(false);
        });
}

void ChalengeQuitMenu::OnMainMenuButtonClick() {
    if (TimeAttackControl* c = control()) c->OnMainMenuButtonClicked();
}

void ChalengeQuitMenu::Register(platform::TypeRegistry& r) {
    r.Type<ChalengeQuitMenu>("ChalengeQuitMenu")
        .Field("moveDuration", &ChalengeQuitMenu::moveDuration)
        .Field("settingButton", &ChalengeQuitMenu::settingButton)
        .Field("gameOver", &ChalengeQuitMenu::gameOver)
        .Operation("CallPauseMenu", &ChalengeQuitMenu::CallPauseMenu)
        .Operation("ClosePopUpMenu", &ChalengeQuitMenu::ClosePopUpMenu)
        .Operation("OnMainMenuButtonClick", &ChalengeQuitMenu::OnMainMenuButtonClick);
}

}  // namespace Orvex::Lumiray::TimeAttack
