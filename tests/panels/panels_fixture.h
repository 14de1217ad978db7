// The campaign's headless "Game Scene" with helpers for its panels: where each panel's
// controls are, whether a panel is on screen, and waiting out a slide.
#pragma once

#include "panels/energy_shop_pop_up.h"
#include "panels/shop_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"
#include "tests/campaign/campaign_fixture.h"

namespace panels_test {

using namespace campaign_test;

inline constexpr const char* kEnergyShop = "Canvas/Energy Popup/Energy Holder/Energy Shop";
inline constexpr const char* kEnergyHolder = "Canvas/Energy Popup/Energy Holder";
inline constexpr const char* kShop = "Canvas/Energy Popup/Shop Holder/Shop";
inline constexpr const char* kShopHolder = "Canvas/Energy Popup/Shop Holder";
inline constexpr const char* kAddEnergy = "Canvas/HUD/Energy HUD/Add Energy";

class PanelsTest : public CampaignTest {
protected:
    // Long enough for any slide of the scene to end.
    void WaitSlide() { host->Advance(1.0); }
    GameState state() { return control() ? control()->gameState() : GameState::None; }
    // A holder is on screen when it is on and its anchored x is back at its authored place.
    bool OnScreen(const std::string& holder) {
        platform::Node* n = engine().FindNode(holder);
        return n && n->activeInHierarchy() && std::abs(n->anchoredPosition().x) < 1;
    }
    bool Interactable(const std::string& path) {
        platform::Node* n = Find(path);
        auto* b = n ? n->GetComponent<platform::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    // Two taps in the same frame (a double tap the engine delivers at once).
    void PressTwiceInOneFrame(const std::string& path) {
        auto* b = Find(path)->GetComponent<platform::Button>();
        b->Press();
        b->Press();
        host->Frame();
    }
    // Energy down to n through wrong answers on the first level.
    void WrongUntilEnergy(int n) {
        while (PlayerData::currentPlayerEnergy() > n) Tap(LevelPath(CurrentLevelName()) + "/Wrong");
    }
    void SetCoins(int coins) {
        platform::Settings::Protected().SetInt("lumiray coin", coins);
        ReloadCampaignState();
    }
};

}  // namespace panels_test
