/*
 * Puts the panel component types into the shared type registry and hooks a reset into the app's
 * set-up that clears the two static destination paths.
 */
#include "panels/register.h"

#include "panels/energy_shop_pop_up.h"
#include "panels/game_over_pop_up.h"
#include "panels/hint_panel.h"
#include "panels/pause_menu_pop_up.h"
#include "panels/quiz_game_over.h"
#include "panels/screenshot_share.h"
#include "panels/shop_manager.h"
#include "platform/core/registry.h"

namespace Orvex::Lumiray {

void RegisterPanelComponents() {
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    // ShopManager is registered first and stands for the whole list: once it is found, a repeated
    // call returns before it enters a type twice.
    if (r.Find("ShopManager")) return;
    ShopManager::Register(r);
    EnergyShopPopUp::Register(r);
    Menu::GameOverPopUp::Register(r);
    QuizGameOver::Register(r);
    ScreenshotShare::Register(r);
    HintPanel::Register(r);
    PauseMenuPopUp::Register(r);
}

void RegisterPanelsLibrary(platform::AppSetup& app) {
    RegisterPanelComponents();
    app.OnReset([] {
        Menu::GameOverPopUp::destinationPath.clear();
        EnergyShopPopUp::destinationPath.clear();
    });
}

}  // namespace Orvex::Lumiray
