// MainMenuState: the small state value of "Main Menu" that its pages and popups read and write.
#pragma once

namespace Orvex::Lumiray::Menu {

enum class MainMenuState {
    None = 0,
    MainMenu = 1,
    ShopMenu = 2,
    SettingMenu = 3,
    LevelSelect = 4,
    EnergyShop = 5,
    NewsPopUp = 6,
    MoreGamePopUp = 7,
    QuitPopUp = 8,
};

}  // namespace Orvex::Lumiray::Menu
