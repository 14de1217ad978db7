// MainMenuManager: runs "Main Menu". Switches between the front page, the package list and
// the shop page; keeps the scene's MainMenuState; builds the package list (the challenge
// entry first, then one entry per package of the package list, each locked until the one
// before it is clear); starts a package or the challenge when the player has energy and
// opens the energy popup when not; carries the leaderboard, question-form and exit buttons;
// wires the scene's energy display to the energy handler and starts the menu music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "links/back_key.h"
#include "links/popups.h"
#include "menu/main_menu_state.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "play/campaign.h"
#include "play/scene_links.h"
#include "progress/level_package.h"
#include "services/play_games_manager.h"

namespace platform {
class Text;
class Image;
class Button;
}  // namespace platform

namespace Orvex::Lumiray::Menu {

class SettingMenuPopUp;
class QuitConfirmationPopUp;
class AprilFoolPopUp;
class LeaderboardPanel;

class MainMenuManager : public platform::Component,
                        public EnergyPopupOwner,
                        public CoinShopOwner,
                        public SignInMenu,
                        public BackHandler {
public:
    static constexpr const char* lumiray_login_key = "lumiray log in";
    // The package list of the challenge pool; the pool is its first package.
    static constexpr const char* kChalengeList = "Data/challenge";

    // Read and written by the level scenes (SceneLinks::isGoingToLevelSelect).
    static bool isGoingToLevelSelect() { return SceneLinks::isGoingToLevelSelect; }
    static void SetIsGoingToLevelSelect(bool on) { SceneLinks::isGoingToLevelSelect = on; }

    // ---- authored fields
    float buttonDelay = 0.65f;
    platform::SpritePath activeLevelSprite, lockedLevelSprite, clearLevelSprite;
    platform::Handle<platform::Node> topPanel, frontMenu, levelMenu, ShopMenu;
    platform::Handle<platform::Node> configurationPopUp, newsPopUp, quitConfirmMenu;
    platform::Handle<platform::Node> energyHUD, energyShopPopUp, loadingScreen;
    // The coin shop panel's holder (its child 0 carries the shop); the shop page opens it.
    platform::Handle<platform::Node> coinShopPopUp;
    platform::Handle<AprilFoolPopUp> aprilFoolPopUp;
    platform::Handle<LeaderboardPanel> leaderboardPanel;
    platform::Handle<platform::Button> packageButtonClone, chalengeButtonClone;
    platform::Handle<platform::Node> packageButtonParent;
    std::vector<platform::Handle<platform::Text>> coinTextList;
    std::string packageListResource = "Data/packages";
    std::string chalengeListResource = kChalengeList;
    // Progress line of an entry (its child 1 when it has one).
    std::string levelCountText = "{0} level";
    std::string clearText = "Selesai";
    std::string lockedText = "Terkunci";
    // Shown on the notice banner when a locked package is tapped; {0} is the package before it.
    std::string lockedNoticeText = "Selesaikan {0} dulu, ya!";

    // The live menu, or null after logging "Main Menu Instance is null!".
    static MainMenuManager* instance();

    // ---- state
    MainMenuState menuState() const { return _menuState; }
    void SetMenuState(MainMenuState state) { _menuState = state; }
    bool isPopUpTranslating() const override { return _isPopUpTranslating; }
    void SetIsPopUpTranslating(bool moving) override { _isPopUpTranslating = moving; }
    bool isLoggedIn() const { return _isLoggedIn; }
    void SetIsLoggedIn(bool loggedIn) override;
    bool isAvailableToCall() const { return _delay <= 0; }
    // A page is shown and no popup of the scene is up or closing: another popup may open.
    bool isFreeForPopup() const;
    float delay() const { return _delay; }
    void SetDelay(float d) { _delay = d; }
    const std::vector<Data::LevelPackage>& packageList() const { return _packages.packages; }
    const std::optional<Data::LevelPackage>& chalengeLevel() const { return _chalengeLevel; }

    // ---- the energy popup's owner
    bool IsEnergyPopupOpen() const override { return _menuState == MainMenuState::EnergyShop; }
    void OnEnergyPopupOpening() override;
    void OnEnergyPopupClosed() override;
    bool PlaysBuySound() const override { return true; }

    // ---- the coin shop's owner
    bool IsCoinShopOpen() const override { return _coinShopOpen; }
    void OnCoinShopOpening() override;
    void OnCoinShopClosed() override;

    // ---- buttons
    void OnPlayButtonClick();
    void OnShopButtonClick();
    void BackToMenu();
    void OnLeaderBoardButtonClicked();
    void DeactivateLoadingScreen();
    void OnSubmitButtonClick();
    void OnExitButtonClick();
    void PlaySFXButton();
    void ResetButtonDelay() { _delay = buttonDelay; }
    void UnlockPackage();
    void GetCoin();
    void OnChalengeButtonClick();
    void OnPackageButtonClick(int index);
    // A tap on a locked package: says which package opens it.
    void OnLockedPackageClick(int index);
    // The energy display's plus button: the energy popup.
    void OnAddEnergyButtonClick();
    // The page switch: UI group alpha and input follow on, then the active flag.
    static void SetActive(platform::Node* page, bool on);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    // The back key with no popup open: the quit dialog on the front page, else the front page.
    bool OnBackKey() override;

    static void Register(platform::TypeRegistry& registry);

private:
    void BuildPackageList();
    void SetEntryOpen(platform::Node& entry, const Data::LevelPackage& package, bool open);
    void OpenEnergyPopup();
    void ShowLoadingScreen();
    void ShowPackageList();
    void SwitchPage(platform::Node* page, bool on);
    void WireEnergyDisplay();
    void LoadChalengePool();
    // The state a popup opening now returns to: the front page while the quit dialog fades out.
    MainMenuState ReturnState() const;

    static inline platform::Handle<MainMenuManager> _instance;

    // The package list as read once on the menu's first frame; a package tap starts from it.
    PackageList _packages;
    std::optional<Data::LevelPackage> _chalengeLevel;
    std::vector<platform::Handle<platform::Node>> _packageEntries;  // by package index
    bool _isPopUpTranslating = false;
    bool _isLoggedIn = false;
    bool _showScoreAfterSignIn = false;
    bool _isLeaving = false;  // a game scene is on its way: later taps do nothing
    bool _coinShopOpen = false;
    MainMenuState _stateBeforeShop = MainMenuState::MainMenu;
    float _delay = 0;
    MainMenuState _menuState = MainMenuState::None;
    MainMenuState _stateBeforePopup = MainMenuState::MainMenu;
    platform::Handle<SettingMenuPopUp> _settingMenu;
    platform::Handle<QuitConfirmationPopUp> _quitConfirmationMenu;
    int _shownCoin = -2147483647 - 1;
    // The coin labels follow PlayerData::coinsChanged.
    void ShowCoins(int coin);
};

}  // namespace Orvex::Lumiray::Menu
