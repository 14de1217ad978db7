/*
 * Opens and closes two popups around one shared value, the menu state held by MainMenuManager.
 * Opening first tests that state and claims it before the animation starts, so other code that
 * tests it is turned away at once. Closing goes the other way: the state returns to MainMenu only
 * when the animation ends, and only if it is still the popup's own. The settings side leaves its
 * movement to the sliding base class, while the quit side scales its own node and fades the UI
 * group on the parent.
 */
#include "menu/popups.h"

#include "links/sound.h"
#include "menu/main_menu_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "progress/stored_keys.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray::Menu {

using platform::Log;
using platform::Node;
namespace Keys = Data::StoredKeys;

namespace {
void ButtonSound() {
    SoundLinks::PlayButtonSound();
}
}  // namespace

// ---------------------------------------------------------------- settings popup

SettingMenuPopUp::SettingMenuPopUp() {
    // These fields are inherited, so a member initializer list could not set them. They give this
    // popup a slightly quicker close than its opening.
    moveDuration = 0.65f;
    closeDuration = 0.5f;
    closeEase = platform::Ease::InCirc;
}

MainMenuManager* SettingMenuPopUp::menu() const { return MainMenuManager::instance(); }

bool SettingMenuPopUp::MusicOn() {
    if (CampaignSound* sound = SoundLinks::sound()) return sound->isPlayingMusic();
    return platform::Settings::Plain().GetInt(Keys::music, Keys::defaultMusic) != 0;
}

bool SettingMenuPopUp::SfxOn() {
    if (CampaignSound* sound = SoundLinks::sound()) return sound->isPlayingSFX();
    return platform::Settings::Plain().GetInt(Keys::sfx, Keys::defaultSfx) != 0;
}

void SettingMenuPopUp::ShowSwitches() {
    if (platform::Image* music = musicImageToggle.get()) music->SetSprite((MusicOn() ? onSprite : offSprite).path);
    if (platform::Image* sfx = SFXImageToggle.get()) sfx->SetSprite((SfxOn() ? onSprite : offSprite).path);
}

void SettingMenuPopUp::OnFirstFrame() {
    // The default holder must be in place before ParkHolder is called with it.
    if (!parentGameObject) parentGameObject.Reset(node().parent());
    ParkHolder(parentGameObject.get());
    ShowSwitches();
}

void SettingMenuPopUp::OnSettingButtonClick() {
    MainMenuManager* m = menu();
    // The state must be the plain front page, so a tap during another page or popup does nothing,
    // and neither does one while the panel still slides. The quit dialog is tested separately by
    // its alpha.
    if (!m || m->menuState() != MainMenuState::MainMenu || isMoving() || !holder()) return;
    if (QuitConfirmationPopUp* quit = quitMenu.get(); quit && quit->isNotTransparent()) return;
    m->SetMenuState(MainMenuState::SettingMenu);
    // The switches are drawn again on each opening, since the settings may have changed after the
    // first frame.
    ShowSwitches();
    SlideIn(Click::Sound);
}

void SettingMenuPopUp::OnCloseButtonClick() {
    MainMenuManager* m = menu();
    if (!m || m->menuState() != MainMenuState::SettingMenu || isMoving()) return;
    // The state stays SettingMenu during the slide, which keeps the setting button from reopening
    // the popup. The callback looks the manager up again and checks the state, so a page that took
    // over meanwhile is not reset to MainMenu.
    SlideOut(Click::Sound, [this] {
        if (MainMenuManager* mm = menu(); mm && mm->menuState() == MainMenuState::SettingMenu)
            mm->SetMenuState(MainMenuState::MainMenu);
    });
}

// Returns true even when the close is refused because the panel is moving, so the press is used up
// and not passed on. In another state it returns false and leaves the key to others.
bool SettingMenuPopUp::OnBackKey() {
    MainMenuManager* m = MainMenuManager::instance();
    if (!m || m->menuState() != MainMenuState::SettingMenu) return false;
    OnCloseButtonClick();
    return true;
}

void SettingMenuPopUp::ChangeMusicToggle() {
    // The new value is worked out once, before anything changes. Asking MusicOn() again for the
    // picture would depend on what the sound manager did in between.
    const bool on = !MusicOn();
    if (CampaignSound* sound = SoundLinks::sound()) {
        sound->SetIsPlayingMusic(on);
        // Switching on starts the menu track only if no background music is playing, so a running
        // track is not restarted.
        if (!on) sound->StopChannel();
        else if (!sound->isPlayingBGMusic()) sound->PlayMusic(MusicType::MAIN_MENU, true);
        sound->Save();
    } else {
        // No sound manager in this run: the setting is still kept for the next one.
        platform::Settings::Plain().SetInt(Keys::music, on ? 1 : 0);
    }
    if (platform::Image* music = musicImageToggle.get()) music->SetSprite((on ? onSprite : offSprite).path);
}

void SettingMenuPopUp::ChangeSFXToggle() {
    const bool on = !SfxOn();
    if (CampaignSound* sound = SoundLinks::sound()) {
        sound->SetIsPlayingSFX(on);
        sound->Save();
    } else {
        platform::Settings::Plain().SetInt(Keys::sfx, on ? 1 : 0);
    }
    if (platform::Image* sfx = SFXImageToggle.get()) sfx->SetSprite((on ? onSprite : offSprite).path);
}

void SettingMenuPopUp::Register(platform::TypeRegistry& r) {
    auto type = r.Type<SettingMenuPopUp>("SettingMenuPopUp");
    // Adds the fields of the sliding base class to this type, next to its own ones below.
    SlideFields(type);
    type.Field("SettingButton", &SettingMenuPopUp::SettingButton)
        .Field("onSprite", &SettingMenuPopUp::onSprite)
        .Field("offSprite", &SettingMenuPopUp::offSprite)
        .Field("musicImageToggle", &SettingMenuPopUp::musicImageToggle)
        .Field("SFXImageToggle", &SettingMenuPopUp::SFXImageToggle)
        .Field("parentGameObject", &SettingMenuPopUp::parentGameObject)
        .Field("quitMenu", &SettingMenuPopUp::quitMenu)
        .Operation("OnSettingButtonClick", &SettingMenuPopUp::OnSettingButtonClick)
        .Operation("OnCloseButtonClick", &SettingMenuPopUp::OnCloseButtonClick)
        .Operation("ChangeMusicToggle", &SettingMenuPopUp::ChangeMusicToggle)
        .Operation("ChangeSFXToggle", &SettingMenuPopUp::ChangeSFXToggle);
}

// ---------------------------------------------------------------- quit dialog

platform::UiGroup* QuitConfirmationPopUp::group() const {
    Node* holder = node().parent();
    return holder ? holder->GetComponent<platform::UiGroup>() : nullptr;
}

bool QuitConfirmationPopUp::isNotTransparent() const {
    platform::UiGroup* g = group();
    // The exact comparison is deliberate in effect: at alpha 0.99 the dialog still counts as not
    // shown. With the defaults, closing is therefore refused for the first 0.4 + 0.5 = 0.9 seconds
    // after CallMenu.
    return g && g->alpha == 1.f;
}

bool QuitConfirmationPopUp::isPopedUp() const {
    MainMenuManager* m = MainMenuManager::instance();
    return m && m->menuState() == MainMenuState::QuitPopUp;
}

void QuitConfirmationPopUp::OnCreate() {
    if (platform::UiGroup* g = group()) {
        g->alpha = 0;
        g->blocksInput = false;
    }
    // The pivot is the point that the scale tweens in CallMenu and ClosePopUp work around.
    node().SetPivot({0.5f, 0.7f});
}

void QuitConfirmationPopUp::CallMenu() {
    MainMenuManager* m = MainMenuManager::instance();
    if (!m || !m->isAvailableToCall()) return;
    if (platform::Button* b = settingButton.get()) b->SetInteractable(false);
    m->SetMenuState(MainMenuState::QuitPopUp);
    m->SetDelay(m->buttonDelay);
    _isClosing = false;
    Panels::OpenPanel(*this);
    Node* holder = node().parent();
    platform::UiGroup* g = group();
    // Input is blocked at once and not after the fade-in delay, so taps in that gap do not reach
    // the menu behind. The holder has to be activated as well, because the end of an earlier close
    // deactivated it.
    if (g) g->blocksInput = true;
    if (holder) holder->SetActive(true);
    platform::Tweens::Kill(node());
    platform::Tweens::Scale(node(), {1, 1, 1}, duration).Delay(fadeInDelay).Owner(*this);
    if (g) platform::Tweens::Fade(*g, 1, duration).Delay(fadeInDelay).Owner(*this);
}

// Repeats the switch-off on every frame while the dialog is fully shown, which undoes anything
// that turned the setting button on again.
void QuitConfirmationPopUp::OnFrame() {
    if (!isPopedUp() || !isNotTransparent() || _isClosing) return;
    if (platform::Button* b = settingButton.get()) b->SetInteractable(false);
}

bool QuitConfirmationPopUp::OnBackKey() {
    if (isPopedUp() && isNotTransparent() && !_isClosing) ClosePopUp();
    return true;
}

void QuitConfirmationPopUp::ClosePopUp() {
    // At the start of a close the alpha is still 1, so the transparency test alone would let a
    // second tap through; _isClosing stops it.
    if (!isNotTransparent() || _isClosing) return;
    _isClosing = true;
    ButtonSound();
    // The button is enabled before the fade ends, yet a tap on it has no effect until then,
    // because OnSettingButtonClick requires the MainMenu state and that is set only in the
    // callback below.
    if (platform::Button* b = settingButton.get()) b->SetInteractable(true);
    platform::Tweens::Scale(node(), {0.55f, 0.55f, 1}, 0.5f).Owner(*this);
    platform::UiGroup* g = group();
    if (!g) return;
    g->blocksInput = false;
    platform::Tweens::Fade(*g, 0, 0.5f).Owner(*this).OnComplete([this] {
        _isClosing = false;
        Panels::ClosePanel(*this);
        if (Node* holder = node().parent()) holder->SetActive(false);
        // The fade is half a second long: a page or popup opened meanwhile keeps its state.
        if (MainMenuManager* m = MainMenuManager::instance(); m && m->menuState() == MainMenuState::QuitPopUp)
            m->SetMenuState(MainMenuState::MainMenu);
    });
}

void QuitConfirmationPopUp::OnConfirmButtonClick() {
    Log::Info("Quitting the game");
    platform::SystemServices::Get().Quit();
}

void QuitConfirmationPopUp::Register(platform::TypeRegistry& r) {
    r.Type<QuitConfirmationPopUp>("QuitConfirmationPopUp")
        .Field("fadeInDelay", &QuitConfirmationPopUp::fadeInDelay)
        .Field("duration", &QuitConfirmationPopUp::duration)
        .Field("settingButton", &QuitConfirmationPopUp::settingButton)
        .Operation("CallMenu", &QuitConfirmationPopUp::CallMenu)
        .Operation("ClosePopUp", &QuitConfirmationPopUp::ClosePopUp)
        .Operation("OnConfirmButtonClick", &QuitConfirmationPopUp::OnConfirmButtonClick);
}

}  // namespace Orvex::Lumiray::Menu
