// The scene-wide owners of the shared popups (energy popup, coin shop) as the popups reach them.
#pragma once

#include "links/back_key.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Orvex::Lumiray {

// The scene-wide owner of the energy popup: the level controller, the main menu or the
// question form. The popup reports its state to whichever owner lives in the scene.
class EnergyPopupOwner : public SceneSlideFlag {
public:
    virtual ~EnergyPopupOwner() = default;
    // Whether the owner's state says the popup is open (EnergyMenu, EnergyShop, its popup flag).
    virtual bool IsEnergyPopupOpen() const = 0;
    // The popup starts sliding in: the owner records its state and switches to the popup's.
    virtual void OnEnergyPopupOpening() = 0;
    // The popup has slid out: the owner goes back to the state it had before.
    virtual void OnEnergyPopupClosed() = 0;
    // isPopUpTranslating: the scene's one sliding flag (SceneSlideFlag).
    // Whether the button sound plays on a purchase (only the main menu asks for it).
    virtual bool PlaysBuySound() const { return false; }
};

// The scene-wide owner of the coin shop outside the level scene (the main menu): the shop
// reports its opening and closing so that the owner's state follows it. In the level scene
// the shop switches GameControl's state itself; a scene with neither keeps the shop's own
// open flag.
class CoinShopOwner {
public:
    virtual ~CoinShopOwner() = default;
    // Whether the owner's state says the shop is open (ShopMenu).
    virtual bool IsCoinShopOpen() const = 0;
    // The shop starts sliding in: the owner records its state and switches to the shop's.
    virtual void OnCoinShopOpening() = 0;
    // The shop has slid out: the owner goes back to its front state.
    virtual void OnCoinShopClosed() = 0;
};

struct PopupLinks {
    // The owner of the energy popup in the current scene (an EnergyPopupOwner).
    static inline platform::Handle<platform::Component> energyPopupOwner;
    // Present while the main menu's controller lives.
    static inline platform::Handle<platform::Component> mainMenu;

    static EnergyPopupOwner* popupOwner() { return dynamic_cast<EnergyPopupOwner*>(energyPopupOwner.get()); }
    // The coin shop's owner: the popup owner or the main menu, when it implements CoinShopOwner.
    static CoinShopOwner* shopOwner() {
        if (auto* owner = dynamic_cast<CoinShopOwner*>(energyPopupOwner.get())) return owner;
        return dynamic_cast<CoinShopOwner*>(mainMenu.get());
    }
};

}  // namespace Orvex::Lumiray
