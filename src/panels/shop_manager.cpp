/*
 * Slides the coin shop in and out and keeps the scene's state in step with it. Opening, closing
 * and the open check look for the state in the same order: GameControl first, then the
 * CoinShopOwner. The state changes before the shop slides in and goes back only when the slide out
 * is done. The balance label follows PlayerData's coinsChanged from creation to destruction.
 */
#include "panels/shop_manager.h"

#include "links/back_key.h"
#include "links/popups.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progress/player_data.h"
#include "sliding/slide.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;

SceneSlideFlag* ShopManager::sharedFlag() const { return PopupLinks::popupOwner(); }

bool ShopManager::isOpen() const {
    // With a GameControl the state alone decides, so the shop counts as open from the start of the
    // slide in until the end of the slide out.
    if (GameControl* control = _gameControl.get()) return control->gameState() == GameState::ShopMenu;
    if (CoinShopOwner* owner = PopupLinks::shopOwner()) return owner->IsCoinShopOpen();
    return isShown();
}

void ShopManager::OnCreate() {
    // The balance on the shop follows the purchases made while the scene runs.
    PlayerData::coinsChanged.Add(this, &ShopManager::ShowCoinsOf);
}

// The list is static and outlives the component; an entry left behind would call a destroyed
// object.
void ShopManager::OnDestroy() { PlayerData::coinsChanged.Remove(this, &ShopManager::ShowCoinsOf); }

void ShopManager::ShowCoins() { ShowCoinsOf(PlayerData::playerCoin()); }

void ShopManager::ShowCoinsOf(int coin) {
    // The shown value starts at -1, so a first balance of 0 is still written.
    if (coin == _shownCoin) return;
    _shownCoin = coin;
    if (platform::Text* label = coinText.get()) label->SetText(std::to_string(coin));
}

void ShopManager::OnFirstFrame() {
    // Stays empty in a scene without a level controller, which sends the methods below to the
    // CoinShopOwner instead.
    _gameControl.Reset(GameControl::instance());
    ShowCoins();
    // The shop's holder stays switched on when parked (its labels follow the balance).
    hideWhenParked = false;
    ParkHolder();
}

void ShopManager::OnButtonShopClick() {
    // Opening an open shop would remember ShopMenu as the state to go back to.
    if (isTranslating() || isOpen()) return;
    // Checked before the state is touched: a shop that cannot slide in must not leave the scene in
    // ShopMenu.
    if (!holder()) {
        Log::Warning("Coin shop has no holder to slide");
        return;
    }
    if (GameControl* control = _gameControl.get()) {
        // Remembered before the next line overwrites it; ClosePopUp puts this state back.
        _lastState = control->gameState();
        control->SetGameState(GameState::ShopMenu);
    } else if (CoinShopOwner* owner = PopupLinks::shopOwner()) {
        owner->OnCoinShopOpening();
    }
    ShowCoins();
    SlideIn(Click::Silent);
}

void ShopManager::ClosePopUp() {
    if (isTranslating() || !isOpen()) return;
    // Handed to SlideOut to run at its end, so the scene does not leave the shop state while the
    // panel is still on screen.
    auto done = [this] {
        if (GameControl* control = _gameControl.get()) {
            if (platform::Button* pause = pauseButton.get()) pause->SetInteractable(control->isLevelPlayable());
            else Log::Info("pause button is not exist");
            control->SetGameState(_lastState);
            control->SetScaledTime(true);
        } else if (CoinShopOwner* owner = PopupLinks::shopOwner()) {
            owner->OnCoinShopClosed();
        }
    };
    if (!SlideOut(Click::Sound, done)) done();  // no holder: the state goes back at once
}

void ShopManager::Register(platform::TypeRegistry& r) {
    auto type = r.Type<ShopManager>("ShopManager");
    // Adds the sliding panel's own fields to the same type entry.
    SlideFields(type);
    type.Field("coinText", &ShopManager::coinText)
        .Field("pauseButton", &ShopManager::pauseButton)
        .Field("watchVideoButton", &ShopManager::watchVideoButton)
        .Field("activeSpriteButton", &ShopManager::activeSpriteButton)
        .Field("disabledSpriteButton", &ShopManager::disabledSpriteButton)
        .Field("onCallShopUI", &ShopManager::onCallShopUI)
        .Operation("OnButtonShopClick", &ShopManager::OnButtonShopClick)
        .Operation("ClosePopUp", &ShopManager::ClosePopUp)
        .Operation("OnShopMenuCalled", &ShopManager::OnShopMenuCalled)
        .Operation("OnBuyCoinClick", &ShopManager::OnBuyCoinClick)
        .Operation("OnWatchVideoClick", &ShopManager::OnWatchVideoClick);
}

}  // namespace Orvex::Lumiray
