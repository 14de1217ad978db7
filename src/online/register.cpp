#include "online/register.h"

#include "online/more_games_viewer.h"
#include "online/news_pager.h"
#include "online/news_request.h"
#include "online/news_viewer.h"
#include "online/submit_form.h"
#include "platform/core/registry.h"
#if LUMIRAY_ONLINE_HAS_MENU
#include "menu/main_menu_manager.h"
#endif

namespace Orvex::Lumiray {

void UseMainMenuForNews() {
#if LUMIRAY_ONLINE_HAS_MENU
    using Menu::MainMenuManager;
    using Menu::MainMenuState;
    NewsMenuHooks hooks;
    hooks.newsPopUpState = static_cast<int>(MainMenuState::NewsPopUp);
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
        return menu && menu->isFreeForPopup();
    };
    NewsController::menu = std::move(hooks);
#endif
}

void RegisterOnlineTypes() {
    UseMainMenuForNews();
    auto& r = platform::TypeRegistry::Instance();
    NewsRequest::Register(r);
    MoreGamesRequest::Register(r);
    MoreGamesItem::Register(r);
    MoreGamesViewer::Register(r);
    NewsItem::Register(r);
    NewsViewer::Register(r);
    NewsController::Register(r);
    NewsPager::Register(r);
    SubmitForm::Register(r);
}

}  // namespace Orvex::Lumiray
