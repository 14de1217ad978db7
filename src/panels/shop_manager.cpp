#include "panels/shop_manager.h"

#include "panels/slide.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/scene_links.h"
#include "progress/player_data.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;

bool ShopManager::isTranslating() const {
    if (EnergyPopupOwner* owner = SceneLinks::popupOwner()) return owner->isPopUpTranslating();
    return _ownTranslating;
}

void ShopManager::SetTranslating(bool moving) {
    if (EnergyPopupOwner* owner = SceneLinks::popupOwner()) owner->SetIsPopUpTranslating(moving);
    _ownTranslating = moving;
}

bool ShopManager::isOpen() const {
    if (GameControl* control = _gameControl.get()) return control->gameState() == GameState::ShopMenu;
    if (CoinShopOwner* owner = SceneLinks::shopOwner()) return owner->IsCoinShopOpen();
    return _isOpen;
}

void ShopManager::OnCreate() {
    // The balance on the shop follows the purchases made while the scene runs.
    PlayerData::coinsChanged.Add(this, &ShopManager::ShowCoinsOf);
}

void ShopManager::OnDestroy() { PlayerData::coinsChanged.Remove(this, &ShopManager::ShowCoinsOf); }

void ShopManager::ShowCoins() { ShowCoinsOf(PlayerData::playerCoin()); }

void ShopManager::ShowCoinsOf(int coin) {
    if (coin == _shownCoin) return;
    _shownCoin = coin;
    if (platform::Text* label = coinText.get()) label->SetText(std::to_string(coin));
}

void ShopManager::OnFirstFrame() {
    _gameControl.Reset(GameControl::instance());
    _translatingValue = Panels::SlideDistance(*this);
    ShowCoins();
    if (platform::Node* holder = node().parent(); holder && !_parked) {
        _parentTransform.Reset(holder);
        _initialPosition = Panels::Park(*holder, _translatingValue);
        _parked = true;
    }
}

void ShopManager::OnFrame() {
    if (isOpen() && platform::Input::BackKeyDown()) ClosePopUp();
}

void ShopManager::OnButtonShopClick() {
    // Opening an open shop would remember ShopMenu as the state to go back to.
    if (isTranslating() || isOpen()) return;
    SetTranslating(true);
    if (GameControl* control = _gameControl.get()) {
        _lastState = control->gameState();
        control->SetGameState(GameState::ShopMenu);
    } else if (CoinShopOwner* owner = SceneLinks::shopOwner()) {
        owner->OnCoinShopOpening();
    }
    _isOpen = true;
    ShowCoins();
    platform::Node* holder = _parentTransform.get();
    if (!holder) {
        SetTranslating(false);
        return;
    }
    holder->SetActive(true);
    Panels::SlideX(*holder, _initialPosition - _translatingValue, moveDuration, openEase, *this,
                   [this] { SetTranslating(false); });
}

void ShopManager::ClosePopUp() {
    if (isTranslating() || !isOpen()) return;
    SetTranslating(true);
    SceneLinks::PlayButtonSound();
    auto done = [this] {
        if (GameControl* control = _gameControl.get()) {
            if (platform::Button* pause = pauseButton.get()) pause->SetInteractable(control->isLevelPlayable());
            else Log::Info("pause button is not exist");
            control->SetGameState(_lastState);
            control->SetScaledTime(true);
        } else if (CoinShopOwner* owner = SceneLinks::shopOwner()) {
            owner->OnCoinShopClosed();
        }
        _isOpen = false;
        SetTranslating(false);
    };
    platform::Node* holder = _parentTransform.get();
    if (!holder) {
        done();
        return;
    }
    Panels::SlideX(*holder, _initialPosition, Panels::CloseSeconds(closeDuration, moveDuration), closeEase, *this,
                   std::move(done));
}

void ShopManager::Register(platform::TypeRegistry& r) {
    r.Type<ShopManager>("ShopManager")
        .Field("moveDuration", &ShopManager::moveDuration)
        .Field("closeDuration", &ShopManager::closeDuration)
        .Field("openEase", &ShopManager::openEase)
        .Field("closeEase", &ShopManager::closeEase)
        .Field("coinText", &ShopManager::coinText)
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
