// The two popups of the main menu: the settings popup (music and sound-effects switches,
// in effect at once and stored; it slides in from the right, a SlidingPanel) and the quit
// dialog (it fades and grows in on the back key from the front page and quits on
// confirmation). Each refuses to open while the other shows; both read and write the menu's
// state, and both are on the scene's panel stack while they show.
#pragma once

#include "links/back_key.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Button;
class Image;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::Menu {

class MainMenuManager;
class QuitConfirmationPopUp;

class SettingMenuPopUp : public Panels::SlidingPanel {
public:
    SettingMenuPopUp();

    platform::Handle<platform::Button> SettingButton;
    platform::SpritePath onSprite, offSprite;
    platform::Handle<platform::Image> musicImageToggle, SFXImageToggle;
    platform::Handle<platform::Node> parentGameObject;  // the moving holder (default: the parent)
    platform::Handle<QuitConfirmationPopUp> quitMenu;

    bool isTranslating() const { return isMoving(); }

    void OnSettingButtonClick();
    void OnCloseButtonClick();
    void ChangeMusicToggle();
    void ChangeSFXToggle();
    // The two settings, from the sound manager (or the stored values while there is none).
    static bool MusicOn();
    static bool SfxOn();

    void OnFirstFrame() override;
    // The back key closes the popup while the menu is in its settings state.
    bool OnBackKey() override;
    static void Register(platform::TypeRegistry& registry);

protected:
    void ButtonsOffWhileShown(std::vector<platform::Button*>& out) const override { out.push_back(SettingButton.get()); }

private:
    void ShowSwitches();
    MainMenuManager* menu() const;
};

class QuitConfirmationPopUp : public platform::Component, public BackHandler {
public:
    float fadeInDelay = 0.4f;
    float duration = 0.5f;
    platform::Handle<platform::Button> settingButton;

    // The holder is fully shown (its UI group's alpha is exactly 1).
    bool isNotTransparent() const;

    void CallMenu();
    void ClosePopUp();
    void OnConfirmButtonClick();

    void OnCreate() override;
    void OnFrame() override;
    // The back key closes the dialog once it is fully shown (until then the press is kept).
    bool OnBackKey() override;
    static void Register(platform::TypeRegistry& registry);

private:
    bool isPopedUp() const;
    platform::UiGroup* group() const;
    bool _isClosing = false;
};

}  // namespace Orvex::Lumiray::Menu
