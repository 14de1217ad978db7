// EnergyShopPopUp: the popup that offers energy — one energy for coins, one energy (or
// coins at full energy) for sharing a screenshot. It slides in from the right when the
// player taps the plus button of the energy display (or when the menu asks for it) and
// reports its state to the scene's EnergyPopupOwner (PopupLinks::popupOwner(): the level
// controller, the main menu or the question form). Without coins for the energy it hands
// over to the coin shop: it slides out as the shop slides in.
//
// The component sits on child 0 of its holder (Templates/Energy Popup); the holder slides
// (SlidingPanel).
#pragma once

#include <string>

#include "energy/energy_handler.h"
#include "links/back_key.h"
#include "links/popups.h"
#include "links/share.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Text;
class Image;
class Button;
}  // namespace platform

namespace Orvex::Lumiray {

class ShopManager;
class EnergyHandler;

class EnergyShopPopUp : public Panels::SlidingPanel, public EnergyShopPanel {
public:
    // Share buttons are blocked while a notice shows: the same flag as ShareLinks::isShareDelay.
    static inline bool& isShareDelay = ShareLinks::isShareDelay;
    // The screenshot file of the popup's share (set on the popup's first frame).
    static inline std::string destinationPath;

    std::string contentShareText, titleShareText;
    // The energy display's plus button; the energy handler's add button when not set.
    platform::Handle<platform::Button> plusButton;
    platform::SpritePath activeSprite, lockedSprite;
    platform::Handle<ShopManager> shopManager;
    // Each may be absent. On the last two, child 1 is the reward icon, its child 0 the text.
    platform::Handle<platform::Button> buyEnergyButton, watchVideoButton, shareToFriendButton;
    platform::SpritePath coinIcon, energyIcon;

    bool isOpened() const;
    bool isTranslating() const { return isMoving(); }
    bool isMaxEnergy() const { return _isMaxEnergy; }

    void OnPlusEnergyButtonClick();
    void OnCloseButtonClick();
    void OnBuyEnergyButtonClick();
    void OnShareButtonClick(bool isCoin);
    // The share button's action: OnShareButtonClick with the energy state of the moment.
    void OnShareToFriendClick() { OnShareButtonClick(_isMaxEnergy); }
    void SetParent();
    void CheckActive() override;
    void SetInteractable(platform::Button* button, bool on);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // The back key closes the open popup (nothing while it slides).
    bool OnBackKey() override {
        OnCloseButtonClick();
        return true;
    }
    static void Register(platform::TypeRegistry& registry);

protected:
    SceneSlideFlag* sharedFlag() const override { return PopupLinks::popupOwner(); }
    void ButtonsOffWhileMoving(std::vector<platform::Button*>& out) const override { out.push_back(plus()); }

private:
    void ShowReward(platform::Image* icon, platform::Text* text);
    void HandOverToShop();
    platform::Button* plus() const;

    bool _isMaxEnergy = false;
    platform::Handle<platform::Image> _videoIcon, _shareIcon;
    platform::Handle<platform::Text> _videoText, _shareText;
    std::uint64_t _boughtFrame = ~std::uint64_t{0};  // the frame of the last purchase
};

}  // namespace Orvex::Lumiray
