// PauseMenuPopUp: the level scene's sliding pause panel, opened by the pause button or the
// back key (through GameControl) and closed by its resume control or the back key. The
// level keeps running behind it. Its switches set the music and sound-effect settings.
// The component sits on child 0 of its holder; the holder slides (SlidingPanel).
#pragma once

#include "links/back_key.h"
#include "links/level_panels.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "play/game_control.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace Orvex::Lumiray {

class PauseMenuPopUp : public Panels::SlidingPanel, public PauseMenuPanel {
public:
    // Seconds in the pause state before the back key may close the panel.
    static constexpr float _delayButton = 0.25f;

    platform::Handle<platform::Button> settingButton;  // interactable only while fully open
    bool isAnimatorAtParent = false;  // not used
    // The music and sound-effect switches of the panel (they show the settings when opened).
    platform::Handle<platform::Toggle> musicToggle, sfxToggle;

    bool isTranslating() const { return isMoving(); }

    void CallPauseMenu() override;
    void ClosePopUpMenu();
    void CheckActive() override;
    void OnMusicToggle(bool on);
    void OnSfxToggle(bool on);

    void OnFirstFrame() override;
    void OnFrame() override;
    // The back key closes the panel once it has been in the pause state for _delayButton.
    bool OnBackKey() override;
    static void Register(platform::TypeRegistry& registry);

protected:
    SceneSlideFlag* sharedFlag() const override { return _gameControl.get(); }
    void ButtonsOffWhileMoving(std::vector<platform::Button*>& out) const override {
        out.push_back(settingButton.get());
    }

private:
    void ShowSettings();
    static void DimPlayButtons(GameControl& control, bool dim);

    float _timer = 0;
    platform::Handle<GameControl> _gameControl;
};

}  // namespace Orvex::Lumiray
