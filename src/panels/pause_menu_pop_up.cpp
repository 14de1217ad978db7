#include "panels/pause_menu_pop_up.h"

#include "panels/slide.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "play/level_hud.h"

namespace Orvex::Lumiray {

namespace {
constexpr float kReopenDelay = 0.75f;
}

bool PauseMenuPopUp::isTranslating() const {
    GameControl* control = _gameControl.get();
    return control && control->isPopUpTranslating();
}

void PauseMenuPopUp::SetTranslating(bool moving) {
    if (GameControl* control = _gameControl.get()) control->SetIsPopUpTranslating(moving);
}

void PauseMenuPopUp::OnFirstFrame() {
    _gameControl.Reset(GameControl::instance());
    _translatingValue = Panels::SlideDistance(*this);
    if (platform::Node* holder = node().parent(); holder && !_parked) {
        _parentTransform.Reset(holder);
        _initialPosition = Panels::Park(*holder, _translatingValue);
        _parked = true;
    }
    ShowSettings();
}

void PauseMenuPopUp::OnFrame() {
    GameControl* control = _gameControl.get();
    if (!control || control->gameState() != GameState::PauseMenu) return;
    if (_timer < _delayButton) {
        _timer += platform::Time::unscaledDeltaTime();
    } else if (platform::Input::BackKeyDown()) {
        ClosePopUpMenu();
        _timer = 0;
    }
}

void PauseMenuPopUp::ShowSettings() {
    CampaignSound* sound = SceneLinks::sound();
    if (!sound) return;
    if (platform::Toggle* t = musicToggle.get()) t->SetIsOnWithoutNotify(sound->isPlayingMusic());
    if (platform::Toggle* t = sfxToggle.get()) t->SetIsOnWithoutNotify(sound->isPlayingSFX());
}

// Hint, skip and share look switched off under the pause overlay, as under the hint panel.
void PauseMenuPopUp::DimPlayButtons(GameControl& control, bool dim) {
    for (const auto* b : {&control.hintButton, &control.skipButton, &control.shareButton})
        if (platform::Button* button = b->get()) button->SetInteractable(!dim);
}

void PauseMenuPopUp::CallPauseMenu() {
    GameControl* control = _gameControl.get();
    platform::Node* holder = _parentTransform.get();
    if (!control || !holder || control->delay() > 0 || control->gameState() != GameState::InGame || isTranslating() ||
        !control->isLevelPlayable())
        return;
    if (LevelHud::Answer(HudControl::Pause)) return;  // the level makes pausing part of its puzzle
    if (platform::Button* setting = settingButton.get()) setting->SetInteractable(false);
    DimPlayButtons(*control, true);
    SetTranslating(true);
    holder->SetActive(true);
    ShowSettings();
    Panels::SlideX(*holder, _initialPosition - _translatingValue, moveDuration, openEase, *this, [this] {
        SetTranslating(false);
        if (GameControl* c = _gameControl.get()) c->SetDelay(kReopenDelay);
        if (platform::Button* setting = settingButton.get()) setting->SetInteractable(true);
    });
    control->SetGameState(GameState::PauseMenu);
    control->OnPlaySFXButton();
}

void PauseMenuPopUp::ClosePopUpMenu() {
    GameControl* control = _gameControl.get();
    platform::Node* holder = _parentTransform.get();
    if (!control || !holder || control->gameState() != GameState::PauseMenu || isTranslating()) return;
    SetTranslating(true);
    control->SetDelay(kReopenDelay);
    control->OnPlaySFXButton();
    if (platform::Button* setting = settingButton.get()) setting->SetInteractable(false);
    Panels::SlideX(*holder, _initialPosition, Panels::CloseSeconds(closeDuration, moveDuration), closeEase, *this,
                   [this] {
                       SetTranslating(false);
                       if (platform::Button* setting = settingButton.get()) setting->SetInteractable(true);
                       if (GameControl* c = _gameControl.get()) {
                           c->SetGameState(GameState::InGame);
                           c->SetScaledTime(true);
                           DimPlayButtons(*c, false);
                       }
                       if (platform::Node* h = _parentTransform.get()) h->SetActive(false);
                   });
}

void PauseMenuPopUp::CheckActive() {
    GameControl* control = _gameControl.get();
    platform::Node* holder = _parentTransform.get();
    if (control && holder && control->gameState() == GameState::PauseMenu && !holder->activeSelf())
        holder->SetActive(true);
}

void PauseMenuPopUp::OnMusicToggle(bool on) {
    CampaignSound* sound = SceneLinks::sound();
    if (!sound || sound->isPlayingMusic() == on) return;
    sound->SetIsPlayingMusic(on);
    sound->Save();
    // The level scene's music follows the switch at once.
    sound->PlayMusic(MusicType::GAME_SCENE, on);
}

void PauseMenuPopUp::OnSfxToggle(bool on) {
    CampaignSound* sound = SceneLinks::sound();
    if (!sound || sound->isPlayingSFX() == on) return;
    sound->SetIsPlayingSFX(on);
    sound->Save();
    if (on) sound->PlayButtonSFX();
}

void PauseMenuPopUp::Register(platform::TypeRegistry& r) {
    r.Type<PauseMenuPopUp>("PauseMenuPopUp")
        .Field("settingButton", &PauseMenuPopUp::settingButton)
        .Field("moveDuration", &PauseMenuPopUp::moveDuration)
        .Field("closeDuration", &PauseMenuPopUp::closeDuration)
        .Field("openEase", &PauseMenuPopUp::openEase)
        .Field("closeEase", &PauseMenuPopUp::closeEase)
        .Field("isAnimatorAtParent", &PauseMenuPopUp::isAnimatorAtParent)
        .Field("musicToggle", &PauseMenuPopUp::musicToggle)
        .Field("sfxToggle", &PauseMenuPopUp::sfxToggle)
        .Operation("CallPauseMenu", &PauseMenuPopUp::CallPauseMenu)
        .Operation("ClosePopUpMenu", &PauseMenuPopUp::ClosePopUpMenu)
        .Operation("CheckActive", &PauseMenuPopUp::CheckActive)
        .Operation("OnMusicToggle", &PauseMenuPopUp::OnMusicToggle)
        .Operation("OnSfxToggle", &PauseMenuPopUp::OnSfxToggle);
}

}  // namespace Orvex::Lumiray
