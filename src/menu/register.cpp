/*
 * Connects the menu to the rest of the program: it registers the menu's component types and gives
 * the news panel its callbacks. Registration installs the callbacks first, and the reset handler
 * installs them again.
 */
#include "menu/register.h"

#include "menu/main_menu_manager.h"
#include "menu/notices.h"
#include "menu/popups.h"
#include "menu/splash_screen.h"
#include "online/news_viewer.h"
#include "platform/core/registry.h"
#include "services/play_games_manager.h"

namespace Orvex::Lumiray::Menu {

// Points the news panel at the main menu: its state, button sound, shop and free-for-popup test.
void UseMainMenuForNews() {
    NewsMenuHooks hooks;
    hooks.newsPopUpState = static_cast<int>(MainMenuState::NewsPopUp);
    // States cross this border as plain integers, so the hooks do not need the enum in their
    // types. The manager is looked up on each call, not captured, so the hooks follow whichever
    // menu exists at that moment. Without one the state reads as None, which is 0, and the setters
    // do nothing.
    hooks.menuState = [] {
        MainMenuManager* menu = MainMenuManager::instance();
        return static_cast<int>(menu ? menu->menuState() : MainMenuState::None);
    };
    hooks.setMenuState = [](int state) {
        if (MainMenuManager* menu = MainMenuManager::instance()) menu->SetMenuState(static_cast<MainMenuState>(state));
    };
    hooks.playSfxButton = [] {
        if (MainMenuManager* menu = MainMenuManager::instance()) menu->PlaySFXButton();
    };
    hooks.openShop = [] {
        if (MainMenuManager* menu = MainMenuManager::instance()) menu->OnShopButtonClick();
    };
    hooks.mayOpen = [] {
        MainMenuManager* menu = MainMenuManager::instance();
        // Without a menu the answer is false, so the panel is told not to open.
        return menu && menu->isFreeForPopup();
    };
    NewsController::menu = std::move(hooks);
}

void RegisterMenuTypes() {
    UseMainMenuForNews();
    auto& r = platform::TypeRegistry::Instance();
    SplashScreen::Register(r);
    MainMenuManager::Register(r);
    SettingMenuPopUp::Register(r);
    QuitConfirmationPopUp::Register(r);
    ShareNotifyText::Register(r);
    RandomizeBubbleText::Register(r);
    PopUpAnimation::Register(r);
    AprilFoolPopUp::Register(r);
    LeaderboardPanel::Register(r);
    PlayGamesManager::Register(r);
}

void RegisterMenuLibrary(platform::AppSetup& app) {
    RegisterMenuTypes();
    app.OnReset([] {
        // Static values outlive the components, so they are put back by hand on a reset.
        AprilFoolPopUp::isNeedToCall = false;
        SplashScreen::xmlLink.clear();
        UseMainMenuForNews();  // a test may have pointed the news panel elsewhere
    });
}

}  // namespace Orvex::Lumiray::Menu
