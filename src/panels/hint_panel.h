// HintPanel: the level scene's sliding panel through which a stuck player buys the current
// level's hint or skips the level, 100 coins each. The hint face offers the hint (or shows
// it when it was bought before, for good); the skip face offers the skip, refused on the
// last level of the list. The component sits on child 0 of its holder; the holder slides.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"
#include "play/game_control.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace Orvex::Lumiray {

class HintPanel : public platform::Component {
public:
    static constexpr int _hintCost = 100;
    static constexpr int _skipLevelCost = 100;

    bool isGoingToHint = true;
    std::string warningString;       // {0} receives 100
    std::string notEnoughCoinString;
    std::string skipLevelString;     // {0} receives 100
    std::string lastLevelWarning;
    float moveDuration = 0.85f;
    float closeDuration = -1;        // below 0: moveDuration
    platform::Ease openEase = platform::Ease::Smooth;
    platform::Ease closeEase = platform::Ease::Smooth;
    // Left anchor of hintText (0 to 1 in its parent) while a bought hint is shown.
    float hintAnchoredPosition = 0;
    platform::Handle<platform::Text> hintText;
    platform::Handle<platform::Node> lumirayAnimation;
    platform::Handle<platform::Button> hintButton, skippLevelButton;
    platform::Handle<platform::Button> hintUIButton, skipLevelUIButton, menuButton;

    bool isTranslating() const;

    void CallHintPanel(bool a);
    void OnConfirmHintButtonClick();
    void OnSkipLevelButtonClick();
    void ClosePopUpMenu();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    void SetTranslating(bool moving);
    void SetHintLeft(float anchor);
    void SetText(const std::string& text);
    static void Show(platform::Button* button, bool shown);
    void SetLevelButtons(bool interactable);

    float _translatingValue = 2160;
    float _hintDeactivatedAnchoredPosition = 0;
    float _initialPosition = 0;
    platform::Handle<platform::Node> _parentTransform;
    platform::Handle<GameControl> _gameControl;
};

}  // namespace Orvex::Lumiray
