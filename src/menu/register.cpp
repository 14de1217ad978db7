/*
 * Hands the one shared type registry to the static Register of nine menu classes and of
 * PlayGamesManager. A new menu component needs its own call here to be registered along with them.
 */
#include "menu/register.h"

#include "menu/main_menu_manager.h"
#include "menu/notices.h"
#include "menu/popups.h"
#include "menu/splash_screen.h"
#include "platform/core/registry.h"
#include "services/play_games_manager.h"

namespace Orvex::Lumiray::Menu {

void RegisterMenuTypes() {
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

}  // namespace Orvex::Lumiray::Menu
