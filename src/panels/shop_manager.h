// ShopManager: the coin shop panel. It slides in over the scene, shows the coin balance and
// the coin offers, and slides out again, returning the scene to the state it had before.
// In the level scene it switches GameControl's state (ShopMenu, then the state it found);
// in the main menu it reports to the menu (CoinShopOwner); elsewhere it keeps its own open
// flag. The scene's one sliding flag comes from the scene's EnergyPopupOwner. The coin
// packs and the video offer have no purchase behind them in this build: the template
// shows them as not available.
//
// The component sits on child 0 of its holder; the holder is what slides (SlidingPanel).
#pragma once

#include <string>

#include "platform/core/callback_list.h"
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

class ShopManager : public Panels::SlidingPanel {
public:
    platform::Handle<platform::Text> coinText;
    platform::Handle<platform::Button> pauseButton;
    platform::Handle<platform::Button> watchVideoButton;
    platform::SpritePath activeSpriteButton, disabledSpriteButton;
    // Raised to open the shop from elsewhere (the level-failed panel, the energy popup).
    platform::Callbacks onCallShopUI;

    // Whether the shop counts as open for the scene's state.
    bool isOpen() const;
    bool isTranslating() const { return isMoving(); }

    void OnButtonShopClick();
    void ClosePopUp();
    void OnShopMenuCalled() { onCallShopUI.Raise(); }
    // The offers without a purchase behind them.
    void OnBuyCoinClick(int id) { (void)id; }
    void OnWatchVideoClick() {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    // The back key closes the open shop (nothing while it slides).
    bool OnBackKey() override {
        ClosePopUp();
        return true;
    }
    static void Register(platform::TypeRegistry& registry);

protected:
    SceneSlideFlag* sharedFlag() const override;

private:
    void ShowCoins();
    void ShowCoinsOf(int coin);

    platform::Handle<GameControl> _gameControl;
    GameState _lastState = GameState::InGame;
    int _shownCoin = -1;
};

}  // namespace Orvex::Lumiray
