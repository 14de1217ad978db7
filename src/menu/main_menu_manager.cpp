/*
 * Drives the main menu scene from creation to teardown. OnCreate fills the shared slots, picks the
 * starting page and wires energy, coins and music; the first frame then reads the package list and
 * builds one button per package, whose click handlers come back here with the package's index.
 * Page switches and popups meet in _menuState: popups report opening and closing through the owner
 * callbacks, which save the state to return to and restore it later. _isLeaving is the latch that
 * makes taps harmless once a scene load is under way. OnDestroy takes back each registration
 * OnCreate made.
 */
#include "menu/main_menu_manager.h"

#include <set>

#include "energy/energy_handler.h"
#include "links/popups.h"
#include "links/sound.h"
#include "menu/notices.h"
#include "menu/popups.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "play/campaign.h"
#include "progress/coin_types.h"
#include "progress/player_data.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray::Menu {

using Data::PlayerData;
using platform::Log;
using platform::Node;
using platform::OnChild;

namespace {

// Calls a registered no-argument operation of the first component of node that has it.
bool CallOperation(Node* node, std::string_view operation) {
    // A null node counts as "not found", so callers can pass a missing holder's child straight in
    // and handle both cases with one warning.
    if (!node) return false;
    for (const auto& component : node->components()) {
        const platform::TypeInfo* type = component->type();
        if (!type) continue;
        for (const platform::OperationInfo* op : type->FindOperations(operation)) {
            // Operations that take an argument are passed over, since only an empty Argument is
            // supplied. True therefore means that a call was made, not that a popup really opened.
            if (op->arg != platform::ArgKind::None) continue;
            op->call(*component, platform::Argument{});
            return true;
        }
    }
    return false;
}

// A scene the menu leads to may be missing from a build: the tap then does nothing but
// log, and the menu stays usable (no energy taken, no loading cover left behind).
bool SceneAvailable(const std::string& name) {
    if (platform::Layouts::Exists("Scenes/" + name)) return true;
    Log::Warning("Scene \"" + name + "\" is not in this build");
    return false;
}

}  // namespace

// The slot is a handle, so a menu that has been destroyed reads as null here and callers must
// check the result.
MainMenuManager* MainMenuManager::instance() {
    if (MainMenuManager* live = _instance.get()) return live;
    Log::Info("Main Menu Instance is null!");
    return nullptr;
}

void MainMenuManager::SetIsLoggedIn(bool loggedIn) {
    _isLoggedIn = loggedIn;
    // Stored as 1 or 0. OnCreate takes its starting value from PlayGamesManager, not from this
    // key.
    platform::Settings::Plain().SetInt(lumiray_login_key, loggedIn ? 1 : 0);
    // A sign-in the leaderboard button started goes on to the leaderboard.
    if (loggedIn && _showScoreAfterSignIn) {
        // Cleared before the leaderboard is shown, so one press of the button leads to one showing
        // and a later sign-in does not open it again.
        _showScoreAfterSignIn = false;
        if (PlayGamesManager* games = PlayGamesManager::Find()) games->ShowScore(loadingScreen.get());
    }
}

// ---------------------------------------------------------------- pages

void MainMenuManager::SetActive(Node* page, bool on) {
    // Pages are optional scene references, so null is accepted and simply skipped. A page without
    // a UiGroup only gets its active flag changed.
    if (!page) return;
    if (auto* group = page->GetComponent<platform::UiGroup>()) {
        group->alpha = on ? 1.f : 0.f;
        group->interactable = on;
        group->blocksInput = on;
    }
    page->SetActive(on);
}

// Leaves a page alone when its active flag already matches. OnCreate calls SetActive directly
// instead, because a page saved as active may still have a UiGroup whose alpha or input settings
// disagree.
void MainMenuManager::SwitchPage(Node* page, bool on) {
    if (page && page->activeSelf() != on) SetActive(page, on);
}

void MainMenuManager::PlaySFXButton() {
    SoundLinks::PlayButtonSound();
}

// Shared by the play button and by the closing coin shop. It plays no sound itself, so only the
// button path clicks.
void MainMenuManager::ShowPackageList() {
    SwitchPage(frontMenu.get(), false);
    SwitchPage(ShopMenu.get(), false);
    SwitchPage(levelMenu.get(), true);
    SwitchPage(topPanel.get(), true);
    SwitchPage(energyHUD.get(), true);
    _menuState = MainMenuState::LevelSelect;
}

void MainMenuManager::OnPlayButtonClick() {
    ShowPackageList();
    PlaySFXButton();
    PlayerData::CheckAchievements();
}

void MainMenuManager::OnShopButtonClick() {
    SwitchPage(frontMenu.get(), false);
    SwitchPage(levelMenu.get(), false);
    SwitchPage(ShopMenu.get(), true);
    SwitchPage(topPanel.get(), true);
    SwitchPage(energyHUD.get(), true);
    PlaySFXButton();
    // Set before the shop is asked to open: OnCoinShopOpening sees ShopMenu and chooses the front
    // page as the place to return to. A player who goes from the package list through this button
    // thus ends on the front page after closing the shop.
    _menuState = MainMenuState::ShopMenu;
    // The page's offers are the coin shop panel, which slides in over it.
    Node* holder = coinShopPopUp.get();
    // With the shop already open the condition stops at its first half, so the panel is neither
    // opened twice nor reported missing.
    if (!_coinShopOpen && !CallOperation(holder ? holder->child(0) : nullptr, "OnButtonShopClick"))
        Log::Warning("Coin shop is missing: the shop page stays empty");
}

// The shop page counts as free only while its sliding panel is closed. States not listed, such as
// EnergyShop and QuitPopUp, refuse a new popup.
bool MainMenuManager::isFreeForPopup() const {
    if (_isLeaving) return false;
    switch (_menuState) {
        case MainMenuState::MainMenu:
        case MainMenuState::LevelSelect: return true;
        case MainMenuState::ShopMenu: return !_coinShopOpen;
        default: return false;
    }
}

MainMenuState MainMenuManager::ReturnState() const {
    // QuitPopUp must not be saved as a return state: OnBackKey has no branch for it, so restoring
    // it would leave the back key without effect.
    return _menuState == MainMenuState::QuitPopUp ? MainMenuState::MainMenu : _menuState;
}

void MainMenuManager::OnCoinShopOpening() {
    // When the coin shop is opened from the energy popup, the popup's own saved state is carried
    // over, since EnergyShop is no page to return to. For example LevelSelect, then energy popup,
    // then coin shop gives _stateBeforeShop = LevelSelect, and closing the shop shows the package
    // list again.
    if (_menuState == MainMenuState::EnergyShop) _stateBeforeShop = _stateBeforePopup;
    else if (_menuState != MainMenuState::ShopMenu) _stateBeforeShop = ReturnState();
    else _stateBeforeShop = MainMenuState::MainMenu;
    _coinShopOpen = true;
    _menuState = MainMenuState::ShopMenu;
}

void MainMenuManager::OnCoinShopClosed() {
    _coinShopOpen = false;
    // Back where the player came from: the package list, or the front page.
    if (_stateBeforeShop == MainMenuState::LevelSelect) {
        ShowPackageList();
        return;
    }
    // Every saved state other than LevelSelect ends on the front page. The steps match BackToMenu
    // without the button sound, as no menu button was pressed.
    SwitchPage(frontMenu.get(), true);
    SwitchPage(ShopMenu.get(), false);
    SwitchPage(levelMenu.get(), false);
    SwitchPage(topPanel.get(), false);
    SwitchPage(energyHUD.get(), false);
    _menuState = MainMenuState::MainMenu;
}

void MainMenuManager::BackToMenu() {
    SwitchPage(frontMenu.get(), true);
    SwitchPage(ShopMenu.get(), false);
    SwitchPage(levelMenu.get(), false);
    SwitchPage(topPanel.get(), false);
    SwitchPage(energyHUD.get(), false);
    PlaySFXButton();
    _menuState = MainMenuState::MainMenu;
}

void MainMenuManager::ShowLoadingScreen() {
    if (Node* cover = loadingScreen.get()) cover->SetActive(true);
}

void MainMenuManager::DeactivateLoadingScreen() {
    if (Node* cover = loadingScreen.get(); cover && cover->activeSelf()) cover->SetActive(false);
}

void MainMenuManager::OnLeaderBoardButtonClicked() {
    ShowLoadingScreen();
    if (PlayGamesManager* games = PlayGamesManager::instance()) {
        if (_isLoggedIn) {
            games->ShowScore(loadingScreen.get());
        } else {
            // Set before the sign-in starts, so SetIsLoggedIn finds it even if the answer arrives
            // during the call.
            _showScoreAfterSignIn = true;
            games->SignInToPlayGames(loadingScreen.get());
        }
    }
    // The cover comes down after 1.85 seconds whatever happened above, including when there is no
    // games manager, so it cannot stay over the menu.
    Invoke([this] { DeactivateLoadingScreen(); }, 1.85f);
}

void MainMenuManager::OnSubmitButtonClick() {
    // The scene is checked before the latch is set. Nothing in this class clears _isLeaving again,
    // so setting it for a scene that does not exist would leave the menu deaf to taps.
    if (_isLeaving || !SceneAvailable("submit soal")) return;
    _isLeaving = true;
    if (platform::Engine* e = engine()) e->LoadScene("submit soal");
}

void MainMenuManager::OnExitButtonClick() {
    Log::Info("Quitting the game");
    platform::SystemServices::Get().Quit();
}

void MainMenuManager::UnlockPackage() {
    // Bounded by both lists because they can differ in length: with the entry template missing,
    // packages are read but no entries exist. Only the look and the button of each entry change;
    // the package's clear state stays as it was.
    for (std::size_t i = 0; i < _packageEntries.size() && i < _packages.packages.size(); ++i)
        if (Node* entry = _packageEntries[i].get()) SetEntryOpen(*entry, _packages.packages[i], true);
}

void MainMenuManager::GetCoin() { PlayerData::GetCoin(RewardCoinType::CoinPack1); }

// ---------------------------------------------------------------- energy popup

void MainMenuManager::OpenEnergyPopup() {
    Node* holder = energyShopPopUp.get();
    if (!CallOperation(holder ? holder->child(0) : nullptr, "OnPlusEnergyButtonClick")) {
        Log::Warning("Energy popup is missing: nothing to open");
        return;
    }
    // Set after the operation has run, the reverse of the shop button's order.
    // OnEnergyPopupOpening saves the current state only when it is not yet EnergyShop, so setting
    // it earlier would skip the save and closing would return to an outdated page.
    _menuState = MainMenuState::EnergyShop;
}

void MainMenuManager::OnAddEnergyButtonClick() {
    PlaySFXButton();
    OpenEnergyPopup();
}

void MainMenuManager::OnEnergyPopupOpening() {
    // A repeated opening report keeps the state saved first; otherwise EnergyShop would be saved
    // as its own return state and the popup could never be left.
    if (_menuState != MainMenuState::EnergyShop) _stateBeforePopup = ReturnState();
    _menuState = MainMenuState::EnergyShop;
}

void MainMenuManager::OnEnergyPopupClosed() {
    // If the coin shop has taken over meanwhile, the state is ShopMenu and must stay so; the late
    // closing of the energy popup then changes nothing.
    if (_menuState == MainMenuState::EnergyShop) _menuState = _stateBeforePopup;
}

// ---------------------------------------------------------------- starting a game

void MainMenuManager::OnPackageButtonClick(int index) {
    if (_isLeaving) return;
    PlaySFXButton();
    // Valid positions run from 0 to size - 1. With five packages, 5 and -1 are both logged and
    // ignored before anything is indexed or started.
    if (index < 0 || index >= static_cast<int>(_packages.packages.size())) {
        Log::Warning(platform::Format("There is no package at position {0}", index));
        return;
    }
    if (PlayerData::currentPlayerEnergy() > 0) {
        // Checked before StartPackage, so a missing scene is refused before any package is
        // started.
        if (!SceneAvailable("Game Scene")) return;
        std::string error;
        // Entries count from 0 but StartPackage is given a position counted from 1: the first
        // entry passes 1. On failure the reason is logged and, as _isLeaving is still false, the
        // player can tap again.
        if (!StartPackage(index + 1, error, _packages)) {
            Log::Warning(error);
            return;
        }
        _isLeaving = true;
        ShowLoadingScreen();
        if (platform::Engine* e = engine()) e->LoadScene("Game Scene");
    } else {
        OpenEnergyPopup();
    }
}

void MainMenuManager::OnLockedPackageClick(int index) {
    // Index 0 is rejected too, because the first package has no predecessor for the notice to
    // name.
    if (_isLeaving || index <= 0 || index >= static_cast<int>(_packages.packages.size())) return;
    // A package closed for having no levels is not opened by clearing the one before it.
    if (_packages.packages[static_cast<std::size_t>(index - 1)].isClear()) return;
    PlaySFXButton();
    // Tapping the entry at index 2 names the package at index 1, the one that has to be cleared
    // first.
    const std::string text = platform::Format(lockedNoticeText, _packages.packages[static_cast<std::size_t>(index - 1)].levelPackageName);
    if (Menu::ShareNotifyText* notice = Menu::ShareNotifyText::instance()) notice->Show(text);
    else Log::Info(text);
}

void MainMenuManager::OnChalengeButtonClick() {
    if (_isLeaving) return;
    PlaySFXButton();
    // With no energy left the tap leads to the energy popup, before the latch is set, so the menu
    // stays usable behind it.
    if (PlayerData::currentPlayerEnergy() <= 0) {
        OpenEnergyPopup();
        return;
    }
    if (!SceneAvailable("Time Attack")) return;
    // Taken at once: a second tap while the energy icon flies away neither pays nor loads again.
    _isLeaving = true;
    // The callback may run later, after the menu has been destroyed. It holds a handle instead of
    // a bare this and gives up when the handle reads null.
    platform::Handle<MainMenuManager> self(this);
    auto enter = [self] {
        MainMenuManager* menu = self.get();
        if (!menu) return;
        menu->ShowLoadingScreen();
        // Handed over before the load is requested, so the value is in place when the new scene
        // starts. It is empty when LoadChalengePool found no packages.
        SceneLinks::timeAttackPackage = menu->_chalengeLevel;
        if (platform::Engine* e = menu->engine()) e->LoadScene("Time Attack");
    };
    // With a handler, the moment of entering is left to it through the callback. Without one, the
    // menu calls LostOne itself and enters at once.
    if (EnergyHandler* energy = EnergyHandler::Instance()) {
        energy->EnterChalengeLevel(enter);
    } else {
        Log::Info("Energy Handler haven't initiated.");
        PlayerData::LostOne();
        enter();
    }
}

// ---------------------------------------------------------------- scene start

void MainMenuManager::OnCreate() {
    // The slots, subscriptions and attachments made from here on have their counterparts in
    // OnDestroy; add to both together.
    _instance.Reset(this);
    PopupLinks::mainMenu.Reset(this);
    Panels::SetSceneBackAction(*this);
    EnergyHandler::Attach(EnergyScene::MainMenu, this);
    PlayerData::coinsChanged.Add(this, &MainMenuManager::ShowCoins);
    // The subscription only reports later changes, so the current amount is pushed once by hand to
    // fill the labels.
    ShowCoins(PlayerData::playerCoin());
    PopupLinks::energyPopupOwner.Reset(this);
    _quitConfirmationMenu.Reset(OnChild<QuitConfirmationPopUp>(quitConfirmMenu.get(), 0));
    _settingMenu.Reset(OnChild<SettingMenuPopUp>(configurationPopUp.get(), 0));
    _isLoggedIn = PlayGamesManager::Find() && PlayGamesManager::Find()->isLoggedIn();

    // These holders may be saved inactive in the scene. Their popups sit in child 0, so the holder
    // itself is switched on once and left on.
    for (const auto* holder : {&configurationPopUp, &energyShopPopUp})
        if (Node* n = holder->get(); n && !n->activeSelf()) n->SetActive(true);

    // The flag decides whether the scene opens on the package list or the front page. It is only
    // read here, so whoever sets it also has to reset it.
    if (isGoingToLevelSelect()) {
        _menuState = MainMenuState::LevelSelect;
        SetActive(frontMenu.get(), false);
        SetActive(levelMenu.get(), true);
        SetActive(ShopMenu.get(), false);
        SetActive(newsPopUp.get(), false);
        SetActive(topPanel.get(), true);
        SetActive(energyHUD.get(), true);
        // Activated directly and not through the page switch, which would also set a UiGroup on
        // the holder to full alpha and let it block input.
        if (Node* quit = quitConfirmMenu.get()) quit->SetActive(true);
        PlayerData::CheckAchievements();
    } else {
        _menuState = MainMenuState::MainMenu;
        SetActive(frontMenu.get(), true);
        SetActive(levelMenu.get(), false);
        SetActive(ShopMenu.get(), false);
        if (Node* quit = quitConfirmMenu.get()) quit->SetActive(true);
        SetActive(topPanel.get(), false);
        SetActive(energyHUD.get(), false);
        SetActive(newsPopUp.get(), true);
    }

    if (AprilFoolPopUp* april = aprilFoolPopUp.get()) april->node().SetActive(AprilFoolPopUp::isNeedToCall);
    if (Node* cover = loadingScreen.get()) cover->SetActive(false);

    WireEnergyDisplay();

    // The sound manager outlives scenes, so the menu tune may already be its clip; asking first
    // avoids starting it over. The music setting is respected by not calling PlayMusic at all.
    if (CampaignSound* sound = SoundLinks::sound();
        sound && sound->isPlayingMusic() && !sound->IsHasSameClip(MusicType::MAIN_MENU))
        sound->PlayMusic(MusicType::MAIN_MENU, true);
}

void MainMenuManager::WireEnergyDisplay() {
    EnergyHandler* energy = EnergyHandler::Instance();
    if (!energy) {
        Log::Info("Energy Handler haven't initiated.");
        return;
    }
    // The display is found by child position: 0 is passed as a plain node, 1 must carry the button
    // and 2 the text. Reordering the children in the scene breaks the wiring.
    Node* hud = energyHUD.get();
    energy->WireDisplay(hud ? hud->child(0) : nullptr, OnChild<platform::Button>(hud, 1),
                        OnChild<platform::Text>(hud, 2), energyShopPopUp.get());
}

void MainMenuManager::OnFirstFrame() {
    // Package entries exist only from this point on; an UnlockPackage call before the first frame
    // finds both lists empty and does nothing.
    BuildPackageList();
    LoadChalengePool();
    if (!PlayGamesManager::Find()) Log::Info("Play Games is Null!");
}

void MainMenuManager::LoadChalengePool() {
    std::vector<Data::LevelPackage> pool;
    // The resource is looked up first, so an absent file ends in the same empty-pool branch as a
    // file without packages.
    if (!platform::Resources::Find(chalengeListResource, {".json"}).empty())
        pool = Data::LoadLevelPackages(chalengeListResource);
    if (pool.empty()) {
        Log::Info("No challenge pool at " + chalengeListResource + ": the time attack uses its own");
        _chalengeLevel.reset();
        return;
    }
    _chalengeLevel = pool.front();
}

// Expects child 0 to hold the name, child 1 the progress line and child 2 the lock. Each part is
// optional and skipped when absent, so differing entry templates work.
void MainMenuManager::SetEntryOpen(Node& entry, const Data::LevelPackage& package, bool open) {
    if (auto* button = entry.GetComponent<platform::Button>()) button->SetInteractable(open);
    if (auto* image = entry.GetComponent<platform::Image>()) {
        // Locked wins over everything else. A cleared package uses the clear sprite only if one is
        // set, otherwise the active one; if the chosen sprite is empty too, the image keeps what
        // the template had.
        const platform::SpritePath& sprite =
            !open ? lockedLevelSprite : (package.isClear() && !clearLevelSprite.empty() ? clearLevelSprite : activeLevelSprite);
        if (!sprite.empty()) image->SetSprite(sprite.path);
    }
    if (auto* label = OnChild<platform::Text>(&entry, 0)) label->SetText(open ? package.levelPackageName : "");
    if (auto* progress = OnChild<platform::Text>(&entry, 1)) {
        // A locked entry shows lockedText in place of its count. An open, uncleared package with
        // 12 levels shows "12 level" under the default format.
        if (!open) progress->SetText(lockedText);
        else if (package.isClear()) progress->SetText(clearText);
        else progress->SetText(platform::Format(levelCountText, package.levelCount()));
    }
    if (Node* lock = entry.child(2)) lock->SetActive(!open);
}

void MainMenuManager::BuildPackageList() {
    Node* parent = packageButtonParent.get();
    platform::Engine* e = engine();
    if (!parent || !e) {
        Log::Warning("Package list has no place to go (packageButtonParent)");
        return;
    }
    _packages = ReadPackageList(packageListResource);
    // An empty list is no reason to stop: the loops below run zero times and the challenge entry
    // is still created.
    if (_packages.packages.empty()) Log::Warning("No package list at " + packageListResource + ": only the challenge is offered");
    PlayerData::InitPackageList(_packages.packages);

    std::set<std::string> names;
    // Duplicates are only reported and still get their own entries. For the names A, B, A the
    // second A fails to insert and is logged as position 3.
    for (std::size_t i = 0; i < _packages.packages.size(); ++i)
        if (!names.insert(_packages.packages[i].levelPackageName).second)
            Log::Warning(platform::Format("Package list {0}: \"{1}\" appears twice (position {2})", packageListResource,
                                          _packages.packages[i].levelPackageName, i + 1));

    if (platform::Button* clone = chalengeButtonClone.get()) {
        // Created before the package entries under the same parent, which puts it ahead of them in
        // the list.
        Node* entry = e->Instantiate(clone->node(), parent);
        entry->SetName("Chalenge Level");
        entry->SetLocalScale({1, 1, 1});
        entry->SetActive(true);
        if (auto* button = entry->GetComponent<platform::Button>()) button->onClick.Add(this, &MainMenuManager::OnChalengeButtonClick);
    }

    // Emptied even if the template turns out to be missing. After the loop, entry i belongs to
    // package i, which UnlockPackage relies on, so the loop must add exactly one entry per
    // package.
    _packageEntries.clear();
    platform::Button* clone = packageButtonClone.get();
    if (!clone) {
        Log::Warning("Package entry template is missing (packageButtonClone)");
        return;
    }
    for (std::size_t i = 0; i < _packages.packages.size(); ++i) {
        const Data::LevelPackage& package = _packages.packages[i];
        Node* entry = e->Instantiate(clone->node(), parent);
        entry->SetName(package.levelPackageName);
        entry->SetLocalScale({1, 1, 1});
        entry->SetActive(true);
        if (auto* button = entry->GetComponent<platform::Button>()) {
            const int index = static_cast<int>(i);
            // The index is captured by value because each button needs its own, and the handle
            // turns a click that arrives after the menu's destruction into nothing.
            button->onClick.Add([h = platform::Handle<MainMenuManager>(this), index] {
                if (MainMenuManager* menu = h.get()) menu->OnPackageButtonClick(index);
            });
            // A locked entry's button is not interactable, so its taps arrive here and lead to the
            // notice instead of a start.
            button->onClickWhileOff.Add([h = platform::Handle<MainMenuManager>(this), index] {
                if (MainMenuManager* menu = h.get()) menu->OnLockedPackageClick(index);
            });
        }
        // Testing i == 0 first keeps the unsigned i - 1 from wrapping around. If only the first of
        // three packages is clear, entries 0 and 1 are open and entry 2 is locked.
        bool open = i == 0 || _packages.packages[i - 1].isClear();
        if (open && package.levelCount() == 0) {
            Log::Warning("Package \"" + package.levelPackageName + "\" has no levels: it stays closed");
            open = false;
        }
        SetEntryOpen(*entry, package, open);
        _packageEntries.emplace_back(entry);
    }
}

// ---------------------------------------------------------------- every frame

bool MainMenuManager::OnBackKey() {
    if (_menuState == MainMenuState::MainMenu) {
        // The quit dialog waits until the button delay has run out. If the dialog is missing, the
        // state stays MainMenu and the key has no effect.
        if (_delay <= 0) {
            if (QuitConfirmationPopUp* quit = _quitConfirmationMenu.get()) {
                quit->CallMenu();
                _menuState = MainMenuState::QuitPopUp;
                PlaySFXButton();
            }
        }
    } else if (_menuState == MainMenuState::ShopMenu && _coinShopOpen) {
        // The open coin shop closes itself on the key; the page follows when it is out.
    } else if (_menuState == MainMenuState::ShopMenu || _menuState == MainMenuState::LevelSelect) {
        BackToMenu();
    }
    // The key is reported as handled in every state, including those where nothing was done.
    return true;
}

void MainMenuManager::OnFrame() {
    // The countdown stands still while the quit dialog is up. It can end slightly below zero: 0.65
    // in steps of 0.1 reaches about -0.05 on the seventh frame, which is why readers test for <=
    // 0.
    if (_delay > 0 && _menuState != MainMenuState::QuitPopUp) _delay -= platform::Time::deltaTime();

}

void MainMenuManager::ShowCoins(int coin) {
    // Unchanged amounts skip the text updates. _shownCoin starts at the lowest int, so even a
    // first amount of 0 differs from it and is drawn.
    if (coin == _shownCoin) return;
    _shownCoin = coin;
    const std::string text = std::to_string(coin);
    for (const auto& label : coinTextList)
        if (platform::Text* t = label.get()) t->SetText(text);
}

void MainMenuManager::OnDestroy() {
    // The slot is emptied only if it still points to this menu. Should a newer menu have
    // registered before this one is destroyed, clearing it blindly would disconnect the newer one.
    if (_instance.get() == this) _instance.Reset();
    if (PopupLinks::mainMenu.get() == this) PopupLinks::mainMenu.Reset();
    Panels::ClearSceneBackAction(*this);
    EnergyHandler::Detach(EnergyScene::MainMenu, this);
    PlayerData::coinsChanged.Remove(this, &MainMenuManager::ShowCoins);
    if (PopupLinks::energyPopupOwner.get() == this) PopupLinks::energyPopupOwner.Reset();
}

// ---------------------------------------------------------------- registration

void MainMenuManager::Register(platform::TypeRegistry& r) {
    // The numbers given here must stay in step with the MainMenuState enum, since names and values
    // are tied together by hand.
    r.Enum<MainMenuState>("MainMenuState", {{"None", 0}, {"MainMenu", 1}, {"ShopMenu", 2}, {"SettingMenu", 3},
                                            {"LevelSelect", 4}, {"EnergyShop", 5}, {"NewsPopUp", 6},
                                            {"MoreGamePopUp", 7}, {"QuitPopUp", 8}});
    // Fields and operations are reached by these strings, the way CallOperation looks up popup
    // operations, so renaming one breaks whatever refers to the old text. The two operations
    // taking an index need an argument and would be passed over by CallOperation.
    r.Type<MainMenuManager>("MainMenuManager")
        .Field("buttonDelay", &MainMenuManager::buttonDelay)
        .Field("activeLevelSprite", &MainMenuManager::activeLevelSprite)
        .Field("lockedLevelSprite", &MainMenuManager::lockedLevelSprite)
        .Field("clearLevelSprite", &MainMenuManager::clearLevelSprite)
        .Field("topPanel", &MainMenuManager::topPanel)
        .Field("frontMenu", &MainMenuManager::frontMenu)
        .Field("levelMenu", &MainMenuManager::levelMenu)
        .Field("ShopMenu", &MainMenuManager::ShopMenu)
        .Field("configurationPopUp", &MainMenuManager::configurationPopUp)
        .Field("newsPopUp", &MainMenuManager::newsPopUp)
        .Field("quitConfirmMenu", &MainMenuManager::quitConfirmMenu)
        .Field("energyHUD", &MainMenuManager::energyHUD)
        .Field("energyShopPopUp", &MainMenuManager::energyShopPopUp)
        .Field("loadingScreen", &MainMenuManager::loadingScreen)
        .Field("coinShopPopUp", &MainMenuManager::coinShopPopUp)
        .Field("aprilFoolPopUp", &MainMenuManager::aprilFoolPopUp)
        .Field("leaderboardPanel", &MainMenuManager::leaderboardPanel)
        .Field("packageButtonClone", &MainMenuManager::packageButtonClone)
        .Field("chalengeButtonClone", &MainMenuManager::chalengeButtonClone)
        .Field("packageButtonParent", &MainMenuManager::packageButtonParent)
        .Field("coinTextList", &MainMenuManager::coinTextList)
        .Field("packageListResource", &MainMenuManager::packageListResource)
        .Field("chalengeListResource", &MainMenuManager::chalengeListResource)
        .Field("levelCountText", &MainMenuManager::levelCountText)
        .Field("clearText", &MainMenuManager::clearText)
        .Field("lockedText", &MainMenuManager::lockedText)
        .Field("lockedNoticeText", &MainMenuManager::lockedNoticeText)
        .Operation("OnPlayButtonClick", &MainMenuManager::OnPlayButtonClick)
        .Operation("OnShopButtonClick", &MainMenuManager::OnShopButtonClick)
        .Operation("BackToMenu", &MainMenuManager::BackToMenu)
        .Operation("OnLeaderBoardButtonClicked", &MainMenuManager::OnLeaderBoardButtonClicked)
        .Operation("DeactivateLoadingScreen", &MainMenuManager::DeactivateLoadingScreen)
        .Operation("OnSubmitButtonClick", &MainMenuManager::OnSubmitButtonClick)
        .Operation("OnExitButtonClick", &MainMenuManager::OnExitButtonClick)
        .Operation("PlaySFXButton", &MainMenuManager::PlaySFXButton)
        .Operation("ResetButtonDelay", &MainMenuManager::ResetButtonDelay)
        .Operation("UnlockPackage", &MainMenuManager::UnlockPackage)
        .Operation("GetCoin", &MainMenuManager::GetCoin)
        .Operation("OnChalengeButtonClick", &MainMenuManager::OnChalengeButtonClick)
        .Operation("OnPackageButtonClick", &MainMenuManager::OnPackageButtonClick)
        .Operation("OnLockedPackageClick", &MainMenuManager::OnLockedPackageClick)
        .Operation("OnAddEnergyButtonClick", &MainMenuManager::OnAddEnergyButtonClick);
}

}  // namespace Orvex::Lumiray::Menu
