// HintPanel: the level scene's sliding panel through which a stuck player buys the current
// level's hint or skips the level, 100 coins each. The hint face offers the hint (or shows
// it when it was bought before, for good); the skip face offers the skip, refused on the
// last level of the list. The component sits on child 0 of its holder; the holder slides
// (SlidingPanel).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "play/game_control.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace Orvex::Lumiray {

class HintPanel : public Panels::SlidingPanel {
public:
    static constexpr int _hintCost = 100;
    static constexpr int _skipLevelCost = 100;

    bool isGoingToHint = true;
    std::string warningString;       // {0} receives 100
    std::string notEnoughCoinString;
    std::string skipLevelString;     // {0} receives 100
    std::string lastLevelWarning;
    // Left anchor of hintText (0 to 1 in its parent) while a bought hint is shown.
    float hintAnchoredPosition = 0;
    platform::Handle<platform::Text> hintText;
    platform::Handle<platform::Node> lumirayAnimation;
    platform::Handle<platform::Button> hintButton, skippLevelButton;
    platform::Handle<platform::Button> hintUIButton, skipLevelUIButton, menuButton;

    bool isTranslating() const { return isMoving(); }

    void CallHintPanel(bool a);
    void OnConfirmHintButtonClick();
    void OnSkipLevelButtonClick();
    void ClosePopUpMenu();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // The back key closes the panel with the button sound (nothing while it slides).
    bool OnBackKey() override;
    static void Register(platform::TypeRegistry& registry);

protected:
    SceneSlideFlag* sharedFlag() const override { return _gameControl.get(); }

private:
    void SetHintLeft(float anchor);
    void SetText(const std::string& text);
    static void Show(platform::Button* button, bool shown);
    void SetLevelButtons(bool interactable);

    float _hintDeactivatedAnchoredPosition = 0;
    platform::Handle<GameControl> _gameControl;
};

}  // namespace Orvex::Lumiray
