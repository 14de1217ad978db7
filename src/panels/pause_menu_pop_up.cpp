/*
 * Drives the pause panel through GameControl's state: opening sets PauseMenu before the slide-in,
 * closing restores InGame only once the slide-out has ended. The play buttons are dimmed and
 * released at those same two points. A delay stored in GameControl holds off reopening. The sound
 * switches read their position from CampaignSound on each opening and write every change straight
 * back to it.
 */
#include "panels/pause_menu_pop_up.h"

#include "links/sound.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "play/level_hud.h"
#include "sliding/slide.h"

namespace Orvex::Lumiray {

namespace {
// Handed to GameControl's delay when the panel has slid in and again when it starts to close;
// CallPauseMenu refuses while that delay is above 0.
constexpr float kReopenDelay = 0.75f;
}

void PauseMenuPopUp::OnFirstFrame() {
    _gameControl.Reset(GameControl::instance());
    ParkHolder();
    ShowSettings();
}

void PauseMenuPopUp::OnFrame() {
    GameControl* control = _gameControl.get();
    if (!control || control->gameState() != GameState::PauseMenu) return;
    // Unscaled time keeps the count going at any time scale. It stops at the first value that
    // reaches 0.25: with frames of 0.1 it goes 0.1, 0.2, 0.3 and stays there.
    if (_timer < _delayButton) _timer += platform::Time::unscaledDeltaTime();
}

bool PauseMenuPopUp::OnBackKey() {
    GameControl* control = _gameControl.get();
    if (!control || control->gameState() != GameState::PauseMenu) return false;
    // An early press still returns true, so it is used up without closing anything.
    if (_timer < _delayButton) return true;
    ClosePopUpMenu();
    _timer = 0;
    return true;
}

void PauseMenuPopUp::ShowSettings() {
    CampaignSound* sound = SoundLinks::sound();
    if (!sound) return;
    // Set without notifying, because showing a setting must not run the toggle handlers, which
    // save and play sound.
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
    // Every refusal comes before the buttons dim or the state changes, so a refused call leaves no
    // trace.
    if (!control || !holder() || control->delay() > 0 || control->gameState() != GameState::InGame || isTranslating() ||
        !control->isLevelPlayable())
        return;
    if (LevelHud::Answer(HudControl::Pause)) return;  // the level makes pausing part of its puzzle
    DimPlayButtons(*control, true);
    // Refreshed on each opening, as the settings may have changed since the first frame.
    ShowSettings();
    control->SetGameState(GameState::PauseMenu);
    SlideIn(Click::Sound, [this] {
        if (GameControl* c = _gameControl.get()) c->SetDelay(kReopenDelay);
    });
}

void PauseMenuPopUp::ClosePopUpMenu() {
    GameControl* control = _gameControl.get();
    if (!control || !holder() || control->gameState() != GameState::PauseMenu || isTranslating()) return;
    control->SetDelay(kReopenDelay);
    SlideOut(Click::Sound, [this] {
        if (GameControl* c = _gameControl.get()) {
            c->SetGameState(GameState::InGame);
            c->SetScaledTime(true);
            DimPlayButtons(*c, false);
        }
    });
}

void PauseMenuPopUp::CheckActive() {
    GameControl* control = _gameControl.get();
    platform::Node* h = holder();
    // Only ever switches the holder on, and only in the pause state; in other states it is left as
    // it is.
    if (control && h && control->gameState() == GameState::PauseMenu && !h->activeSelf()) h->SetActive(true);
}

void PauseMenuPopUp::OnMusicToggle(bool on) {
    CampaignSound* sound = SoundLinks::sound();
    // A toggle that reports the value already in force returns here, so nothing is saved and the
    // music is not started again.
    if (!sound || sound->isPlayingMusic() == on) return;
    sound->SetIsPlayingMusic(on);
    sound->Save();
    // The level scene's music follows the switch at once.
    sound->PlayMusic(MusicType::GAME_SCENE, on);
}

void PauseMenuPopUp::OnSfxToggle(bool on) {
    CampaignSound* sound = SoundLinks::sound();
    if (!sound || sound->isPlayingSFX() == on) return;
    sound->SetIsPlayingSFX(on);
    sound->Save();
    // The new setting is in place before the click is asked for, so switching effects on is
    // confirmed by a sound and switching them off stays silent.
    if (on) sound->PlayButtonSFX();
}

void PauseMenuPopUp::Register(platform::TypeRegistry& r) {
    auto type = r.Type<PauseMenuPopUp>("PauseMenuPopUp");
    type.Field("settingButton", &PauseMenuPopUp::settingButton);
    SlideFields(type);
    type.Field("isAnimatorAtParent", &PauseMenuPopUp::isAnimatorAtParent)
        .Field("musicToggle", &PauseMenuPopUp::musicToggle)
        .Field("sfxToggle", &PauseMenuPopUp::sfxToggle)
        .Operation("CallPauseMenu", &PauseMenuPopUp::CallPauseMenu)
        .Operation("ClosePopUpMenu", &PauseMenuPopUp::ClosePopUpMenu)
        .Operation("CheckActive", &PauseMenuPopUp::CheckActive)
        .Operation("OnMusicToggle", &PauseMenuPopUp::OnMusicToggle)
        .Operation("OnSfxToggle", &PauseMenuPopUp::OnSfxToggle);
}

}  // namespace Orvex::Lumiray
