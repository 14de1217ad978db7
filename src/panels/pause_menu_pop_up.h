// PauseMenuPopUp: the level scene's sliding pause panel, opened by the pause button or the
// back key (through GameControl) and closed by its resume control or the back key. The
// level keeps running behind it. Its switches set the music and sound-effect settings.
// The component sits on child 0 of its holder; the holder slides.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"
#include "play/game_control.h"
#include "play/scene_links.h"

namespace platform {
class Button;
class Toggle;
}  // namespace platform

namespace Orvex::Lumiray {

class PauseMenuPopUp : public platform::Component, public PauseMenuPanel {
public:
    // Seconds in the pause state before the back key may close the panel.
    static constexpr float _delayButton = 0.25f;

    platform::Handle<platform::Button> settingButton;  // interactable only while fully open
    float moveDuration = 0.85f;
    float closeDuration = -1;  // below 0: moveDuration
    platform::Ease openEase = platform::Ease::Smooth;
    platform::Ease closeEase = platform::Ease::Smooth;
    bool isAnimatorAtParent = false;  // not used
    // The music and sound-effect switches of the panel (they show the settings when opened).
    platform::Handle<platform::Toggle> musicToggle, sfxToggle;

    bool isTranslating() const;

    void CallPauseMenu() override;
    void ClosePopUpMenu();
    void CheckActive() override;
    void OnMusicToggle(bool on);
    void OnSfxToggle(bool on);

    void OnFirstFrame() override;
    void OnFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    void SetTranslating(bool moving);
    void ShowSettings();
    static void DimPlayButtons(GameControl& control, bool dim);

    float _translatingValue = 2160;
    float _timer = 0;
    float _initialPosition = 0;
    bool _parked = false;
    platform::Handle<platform::Node> _parentTransform;
    platform::Handle<GameControl> _gameControl;
};

}  // namespace Orvex::Lumiray
