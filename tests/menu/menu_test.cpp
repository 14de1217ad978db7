// "Main Menu" played through its input: the package locks, the energy gate, the challenge
// entry, the back-key chain, the way back from a level, the settings and bad package lists.
#include "tests/menu/menu_fixture.h"

#include "links/sound.h"
#include "menu/popups.h"
#include "sliding/panel_stack.h"

namespace menu_test {
namespace {

// Four packages of one level each, so an entry's place in the list (0 to 3) is also the index in
// its stored "level package-" key. The names differ because the tests find entries by name.
constexpr const char* kFourPackages = R"({"packages": [
  {"levelPackageName": "Satu", "levelInfoList": [{"levelName": "A", "difficulty": "Easy"}]},
  {"levelPackageName": "Dua", "levelInfoList": [{"levelName": "B", "difficulty": "Easy"}]},
  {"levelPackageName": "Tiga", "levelInfoList": [{"levelName": "C", "difficulty": "Easy"}]},
  {"levelPackageName": "Empat", "levelInfoList": [{"levelName": "D", "difficulty": "Easy"}]}]})";

// Adds shortcuts that prepare the asset folder and the protected store. They go before OpenMenu in
// these tests, since OpenMenu loads the player data and then builds the scene from what is there.
class MainMenuTest : public MenuTest {
protected:
    // WriteAsset removes the link to the shipped list before it writes, so the shipped file itself
    // is not overwritten.
    void UseFourPackages() { WriteAsset("Data/packages.json", kFourPackages); }
    std::string Entry(const std::string& name) { return std::string(kList) + name; }
    // Marks the package at a zero-based index as cleared, straight in the protected store:
    // StoreClear(0) clears the first package, which opens the second.
    void StoreClear(int index) { platform::Settings::Protected().SetInt("level package-" + std::to_string(index), 1); }
    // Writes the balance under the player data, not through it. Once the menu is open, the tests
    // add energy with PlayerData::AddEnergy instead.
    void SetEnergy(int energy) { platform::Settings::Protected().SetInt("lumiray energy", energy); }
};

// Runs the whole menu once per set of cleared packages. An entry is open when it is the first or
// when the package just before it is clear; whether it is clear itself does not matter. With {1},
// "Dua" stays locked because package 0 is not clear, while "Tiga" opens because package 1 is.
TEST_F(MainMenuTest, EachPackageOpensExactlyWhenTheOneBeforeItIsClear) {
    UseFourPackages();
    const struct {
        std::vector<int> cleared;
        std::vector<bool> open;
    } cases[] = {
        {{}, {true, false, false, false}},
        {{0}, {true, true, false, false}},
        {{0, 1}, {true, true, true, false}},
        {{1}, {true, false, true, false}},  // the rule looks at the predecessor alone
        {{0, 1, 2, 3}, {true, true, true, true}},
    };
    const char* names[] = {"Satu", "Dua", "Tiga", "Empat"};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cleared));
        // The wipe drops the clears of the previous round, and ResetStatics below drops what the
        // process still holds in memory. Without both, a package opened in one round could stay
        // open in the next.
        platform::Settings::Protected().DeleteAll();
        for (int i : c.cleared) StoreClear(i);
        ResetStatics();
        OpenMenu();
        Tap("Canvas/Front Page/Play Button");
        // kList ends in a slash so that entry names can be appended; cutting the last character
        // gives the path of the list's own node.
        platform::Node* content = Find(std::string(kList).substr(0, std::string(kList).size() - 1));
        ASSERT_NE(content, nullptr);
        // The four packages and the challenge entry, which comes first. The assertion stops the
        // test before child(0) is read from a shorter list.
        ASSERT_EQ(content->childCount(), 5u);
        EXPECT_EQ(content->child(0)->name(), "Chalenge Level");
        EXPECT_TRUE(Interactable(Entry("Chalenge Level")));
        for (int i = 0; i < 4; ++i) {
            const std::string entry = Entry(names[i]);
            EXPECT_EQ(Interactable(entry), c.open[i]) << names[i];
            // A locked entry shows an empty label, so its name is not readable in the list.
            EXPECT_EQ(TextOf(entry + "/Label"), c.open[i] ? names[i] : "") << names[i];
        }
        // Leaves the menu before the next round wipes the store, so that OpenMenu builds a new
        // list.
        engine().LoadSceneNow("Splash");
    }
}

// With package 0 clear, "Satu" and "Dua" are open and "Tiga" waits for "Dua", so the notice has to
// name "Dua".
TEST_F(MainMenuTest, TappingALockedPackageSaysWhichPackageOpensIt) {
    UseFourPackages();
    AddScene("Game Scene");
    StoreClear(0);
    OpenMenu();
    Tap("Canvas/Front Page/Play Button");
    host->Advance(1);
    // The button reports itself as not interactable, yet the tap on it must still bring up the
    // notice; the two checks belong together.
    EXPECT_FALSE(Interactable(Entry("Tiga")));
    Tap(Entry("Tiga"));
    host->Frame();
    EXPECT_EQ(engine().sceneName(), "Main Menu");
    EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);
    EXPECT_EQ(TextOf("Canvas/Notice/Text"), "Selesaikan Dua dulu, ya!");
    host->Advance(3);  // the banner fades; an open package still starts
    Tap(Entry("Dua"));
    host->Frame();
    EXPECT_EQ(engine().sceneName(), "Game Scene");
}

// At namespace scope so that the watcher, a lambda without captures, can count into it. It
// outlives a test, so the test that uses it sets it to zero first.
int g_packageListReads = 0;

TEST_F(MainMenuTest, AMenuVisitAndAPackageTapReadThePackageListOnce) {
    AddScene("Game Scene");
    g_packageListReads = 0;
    // Installed before OpenMenu, so the read that builds the list counts as well as any read
    // caused by the tap. Comparing the file name alone keeps the temporary folder's path out of
    // it.
    platform::Resources::SetReadWatcher([](const std::filesystem::path& file) {
        if (file.filename() == "packages.json") ++g_packageListReads;
    });
    OpenMenu();
    Tap("Canvas/Front Page/Play Button");
    Tap(Entry("Paket 1"));
    host->Frame();
    // The watcher is set on the class and not on the host, so it is removed by hand, before the
    // checks.
    platform::Resources::SetReadWatcher(nullptr);
    EXPECT_EQ(engine().sceneName(), "Game Scene");
    // The tap hands the chosen package to the game through GameControl's static fields. The id is
    // the place in the list without the challenge entry, so the first package is 0 although it is
    // the second child.
    EXPECT_EQ(GameControl::levelPackageId, 0);
    EXPECT_EQ(GameControl::levelPackage.levelPackageName, "Paket 1");
    EXPECT_EQ(GameControl::levelFolder, "Levels");
    EXPECT_EQ(g_packageListReads, 1);
}

// The gate checks the balance without charging it: at 0 the tap leads to the energy popup, at 2
// the game starts and the balance is still 2.
TEST_F(MainMenuTest, APackageStartsOnlyWithEnergyAndTakesNone) {
    AddScene("Game Scene");
    SetEnergy(0);
    OpenMenu();
    Tap("Canvas/Front Page/Play Button");
    EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);
    Tap(Entry("Paket 1"));
    host->Frame();
    EXPECT_EQ(engine().sceneName(), "Main Menu");
    // A refused start changes the menu state and not the scene, so there is a package list to come
    // back to when the popup closes.
    EXPECT_EQ(menu()->menuState(), MainMenuState::EnergyShop);
    host->Advance(1);
    EXPECT_NEAR(Find("Canvas/Energy Popup/Energy Holder")->anchoredPosition().x, 0, 1);
    Back();  // the popup closes itself on the key and hands the state back
    host->Advance(1);
    EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);

    // Energy added while the menu is open counts at the next tap; the scene does not have to be
    // loaded again.
    PlayerData::AddEnergy(2);
    Tap(Entry("Paket 1"));
    host->Frame();
    EXPECT_EQ(engine().sceneName(), "Game Scene");
    EXPECT_EQ(GameControl::levelPackageId, 0);
    EXPECT_EQ(GameControl::levelPackage.levelPackageName, "Paket 1");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 2);
}

// The price is taken once, 1 to 0, and the scene follows later. The second tap falls in that gap,
// when the balance may already be 0, and must neither stop the load nor push the balance below
// zero.
TEST_F(MainMenuTest, TheChallengeAtOneEnergyTappedTwicePaysOnceAndLoadsOnce) {
    AddScene("Time Attack");
    WriteAsset("Data/challenge.json", R"({"packages": [{"levelPackageName": "Tantangan",
        "levelInfoList": [{"levelName": "A", "difficulty": "Easy"}, {"levelName": "B", "difficulty": "Hard"}]}]})");
    SetEnergy(1);
    OpenMenu();
    Tap("Canvas/Front Page/Play Button");
    platform::LogCapture log;
    Tap(Entry("Chalenge Level"));
    Tap(Entry("Chalenge Level"));
    EXPECT_EQ(engine().sceneName(), "Main Menu");  // the energy icon is still flying away
    host->Advance(1);
    EXPECT_EQ(engine().sceneName(), "Time Attack");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 0);
    // The challenge travels to its scene through this optional. The assertion guards the
    // dereference below, and the two levels counted there are those of the list written above.
    ASSERT_TRUE(SceneLinks::timeAttackPackage.has_value());
    EXPECT_EQ(SceneLinks::timeAttackPackage->levelCount(), 2);
}

// The challenge costs energy, so a scene that cannot be loaded must be noticed before the player
// pays for it or is left behind the loading screen.
TEST_F(MainMenuTest, AMissingGameSceneLeavesTheMenuUsableAndTakesNoEnergy) {
    OpenMenu();  // the shipped assets have no "Time Attack" or "submit soal" yet
    // The test needs the scene to be absent; once the assets contain it, the premise is gone and
    // the test skips itself.
    if (platform::Layouts::Exists("Scenes/Time Attack")) GTEST_SKIP() << "the time attack ships";
    Tap("Canvas/Front Page/Play Button");
    platform::LogCapture log;
    Tap(Entry("Chalenge Level"));
    host->Advance(1);
    EXPECT_TRUE(log.Contains("is not in this build"));
    // A fresh store starts with 5 energy, so 5 here means that nothing was taken.
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_FALSE(Active("Canvas/Loading Screen"));
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
}

// The dialog's half-second fade-out after "Tidak" lets the pages open; the fade's end leaves
// the state they set.
TEST_F(MainMenuTest, APageOpenedWhileTheQuitDialogFadesOutKeepsItsState) {
    OpenMenu();
    // Opens the dialog and answers "Tidak", then stops 0.2 s into the 0.5 s fade, so that the next
    // tap lands while the dialog is still fading. The first second lets the back key's cool-down
    // run out.
    const auto openAndClose = [&] {
        host->Advance(1);
        Back();
        host->Advance(1);
        ASSERT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
        Tap("Canvas/Quit Holder/Quit Dialog/No Button");
        host->Advance(0.2);
    };
    openAndClose();
    Tap("Canvas/Front Page/Play Button");
    host->Advance(1);
    // By now 1.2 s have passed since the answer, so the fade has ended, and its end must not have
    // put MainMenu over the state set by the tap.
    EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);
    EXPECT_FALSE(Active("Canvas/Quit Holder"));
    Back();  // the package list goes back to the front page
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    EXPECT_TRUE(Active("Canvas/Front Page"));

    // The shop opened in the fade: the back key closes it, then the front page asks to quit.
    openAndClose();
    Tap("Canvas/Front Page/Shop Button");
    host->Advance(1);
    EXPECT_EQ(menu()->menuState(), MainMenuState::ShopMenu);
    Back();
    host->Advance(1);
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    // One press closes one thing: the key that closed the shop must not open the quit dialog as
    // well.
    EXPECT_FALSE(Active("Canvas/Quit Holder"));
    host->Advance(1);
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
}

// Walks the back key through the whole chain. The waits matter: a dialog ignores the key until it
// has faded in, and the front page ignores it until the cool-down is over.
TEST_F(MainMenuTest, TheBackKeyGoesPanelThenFrontPageThenQuitDialogThenQuits) {
    OpenMenu();
    Tap("Canvas/Front Page/Shop Button");
    EXPECT_EQ(menu()->menuState(), MainMenuState::ShopMenu);
    host->Advance(1);  // the coin shop has slid in
    EXPECT_NEAR(Find("Canvas/Energy Popup/Shop Holder")->anchoredPosition().x, 0, 1);
    Back();
    host->Advance(1);
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    EXPECT_TRUE(Active("Canvas/Front Page"));
    EXPECT_FALSE(Active("Canvas/Top Bar"));

    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
    auto* quit = engine().FindComponent<QuitConfirmationPopUp>();
    ASSERT_NE(quit, nullptr);
    host->Advance(0.5);
    EXPECT_FALSE(quit->isNotTransparent());  // the release of the opening key does not close it
    host->Advance(0.5);
    EXPECT_TRUE(quit->isNotTransparent());
    // The buttons behind the dialog are blocked while it shows and must work again once it is
    // gone, which the same check after closing proves.
    EXPECT_FALSE(Interactable("Canvas/Front Page/Icon Row/Settings Button"));
    Back();  // closes it
    host->Advance(0.6);
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    EXPECT_FALSE(Active("Canvas/Quit Holder"));
    EXPECT_TRUE(Interactable("Canvas/Front Page/Icon Row/Settings Button"));

    // Once the cool-down has run out outside the dialog, back opens it again.
    host->Advance(0.7);
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
    host->Advance(1);
    Tap("Canvas/Quit Holder/Quit Dialog/Yes Button");
    // The system double counts the request to quit instead of ending the process, so the test can
    // go on and read it.
    EXPECT_EQ(system->quitCount, 1);
}

// The cool-down keeps one key press from closing the dialog and another from opening it again at
// once. It counts down outside the dialog, so time spent reading the dialog does not use it up.
TEST_F(MainMenuTest, TheQuitDialogCoolDownDoesNotRunWhileItIsOpen) {
    OpenMenu();
    Back();
    host->Advance(1);
    Back();  // closes
    host->Advance(0.55);
    ASSERT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    // 0.65 s of cool-down started at the opening, but the dialog was open for 1 s of it.
    EXPECT_GT(menu()->delay(), 0);
    // Only 0.55 s have passed since the closing key, so at least 0.1 s of the 0.65 s is left and
    // this press is ignored. The further 0.65 s below covers any remainder.
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    host->Advance(0.65);
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
}

TEST_F(MainMenuTest, ComingBackFromALevelOpensThePackageList) {
    // Has to be set before the scene loads, because the menu chooses between the front page and
    // the package list as it starts.
    SceneLinks::isGoingToLevelSelect = true;
    OpenMenu();
    EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);
    EXPECT_TRUE(Active("Canvas/Package List"));
    EXPECT_TRUE(Active("Canvas/Top Bar"));
    EXPECT_TRUE(Active("Canvas/Top Bar/Energy HUD"));
    EXPECT_FALSE(Active("Canvas/Front Page"));
    EXPECT_FALSE(Active("Canvas/Front Page/News Popup"));
    EXPECT_TRUE(SceneLinks::isGoingToLevelSelect);  // never cleared by the menu
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
}

TEST_F(MainMenuTest, TheSettingsPopupTakesTheBackKeyOnlyWhileItShows) {
    OpenMenu();
    host->Advance(1);  // the menu's button cool-down
    Tap("Canvas/Front Page/Icon Row/Settings Button");
    ASSERT_EQ(menu()->menuState(), MainMenuState::SettingMenu);
    Back();  // while it slides in: kept by the popup, the quit dialog does not come
    EXPECT_EQ(menu()->menuState(), MainMenuState::SettingMenu);
    host->Advance(0.7);
    Tap("Canvas/Settings Popup/Settings/Card/Close Button");  // its own button
    host->Advance(0.6);
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    EXPECT_FALSE(Active("Canvas/Settings Popup"));
    // The back key goes to what is on this stack. Closing by the popup's own button must take the
    // popup off it too, or the next press would not reach the front page.
    auto* stack = Orvex::Lumiray::Panels::PanelStack::Find(&engine());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->size(), 0u);
    Back();  // with nothing open, the front page's back action: the quit dialog
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
    EXPECT_EQ(stack->size(), 1u);
}

TEST_F(MainMenuTest, TheSettingsSwitchesAreStoredAtOnceAndSurviveARestart) {
    OpenMenu();
    auto* settings = engine().FindComponent<SettingMenuPopUp>();
    ASSERT_NE(settings, nullptr);
    Tap("Canvas/Front Page/Icon Row/Settings Button");
    EXPECT_EQ(menu()->menuState(), MainMenuState::SettingMenu);
    // A second tap during the slide must neither close the popup nor start it again; the rows
    // below can be tapped only if it has arrived.
    Tap("Canvas/Front Page/Icon Row/Settings Button");  // ignored while sliding
    host->Advance(0.7);
    Tap("Canvas/Settings Popup/Settings/Card/Music Row");
    Tap("Canvas/Settings Popup/Settings/Card/SFX Row");
    // The default of 1 is the opposite of the expected 0, so a key that was never written fails
    // the check. The values are read before the popup closes: the tap itself stores them.
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray music", 1), 0);
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray sfx", 1), 0);
    platform::Node* music = Find("Canvas/Settings Popup/Settings/Card/Music Row/Switch");
    EXPECT_EQ(music->GetComponent<platform::Image>()->sprite.path, "Sprites/switch-off");
    Back();
    host->Advance(0.6);
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    EXPECT_FALSE(Active("Canvas/Settings Popup"));

    // Together these calls act as a new start: a restarted host, a reopened store and cleared
    // statics. The data folder stays, so the switch can only be off because of what was stored
    // there.
    host->Restart();
    platform::Settings::Reopen();
    ResetStatics();
    OpenMenu();
    Tap("Canvas/Front Page/Icon Row/Settings Button");
    host->Advance(0.7);
    EXPECT_EQ(Find("Canvas/Settings Popup/Settings/Card/SFX Row/Switch")->GetComponent<platform::Image>()->sprite.path,
              "Sprites/switch-off");
}

TEST_F(MainMenuTest, SettingsDoNotOpenOverTheQuitDialog) {
    OpenMenu();
    Back();
    host->Advance(1);
    ASSERT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
    // Calls the handler directly, since the button cannot be tapped under the dialog. The handler
    // has to refuse because of the menu state, without relying on the blocked button.
    engine().FindComponent<SettingMenuPopUp>(true)->OnSettingButtonClick();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
}

// A bad list costs the player packages at most, never the menu. The expected entries include the
// challenge: an unreadable list gives 0 + 1, two packages of the same name are both kept, 2 + 1,
// and a package without levels still has its entry, 1 + 1.
TEST_F(MainMenuTest, ABrokenOrOddPackageListStillShowsTheMenu) {
    const struct {
        const char* name;
        const char* list;
        std::size_t entries;
        const char* logged;
    } cases[] = {
        {"missing", nullptr, 1, "only the challenge is offered"},
        {"garbage", "{not json", 1, "only the challenge is offered"},
        {"duplicate", R"({"packages": [{"levelPackageName": "Sama", "levelInfoList": [{"levelName": "A"}]},
                                       {"levelPackageName": "Sama", "levelInfoList": [{"levelName": "B"}]}]})",
         3, "appears twice"},
        {"no levels", R"({"packages": [{"levelPackageName": "Kosong", "levelInfoList": []}]})", 2, "has no levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the list of the previous round, which the case with a null list would otherwise
        // read.
        std::filesystem::remove(assets->path() / "Data/packages.json");
        if (c.list) WriteAsset("Data/packages.json", c.list);
        ResetStatics();
        // Created before the menu opens, since the message comes while the list is built, and anew
        // in each round: the first two cases expect the same text, and an old message must not
        // satisfy the second.
        platform::LogCapture log;
        OpenMenu();
        EXPECT_TRUE(log.Contains(c.logged));
        platform::Node* content = Find("Canvas/Package List/List/Content");
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->childCount(), c.entries);
        Tap("Canvas/Front Page/Play Button");
        EXPECT_EQ(menu()->menuState(), MainMenuState::LevelSelect);
        engine().LoadSceneNow("Splash");
    }
}

// A new player has 500 coins and GetCoin adds 500. The label is read one frame later, which gives
// it time to follow the balance.
TEST_F(MainMenuTest, TheCoinLabelsFollowTheBalance) {
    OpenMenu();
    Tap("Canvas/Front Page/Play Button");
    EXPECT_EQ(TextOf("Canvas/Top Bar/Coins/Coin Text"), "500");
    menu()->GetCoin();
    host->Frame();
    EXPECT_EQ(TextOf("Canvas/Top Bar/Coins/Coin Text"), "1000");
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The switch must stop the track that is playing, not just store a flag, and switching back on
// must resume the menu's own clip.
TEST_F(MainMenuTest, TheMenuMusicPlaysAndTheMusicSwitchStopsAndRestartsIt) {
    OpenMenu();
    CampaignSound* sound = SoundLinks::sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsHasSameClip(MusicType::MAIN_MENU));
    EXPECT_TRUE(sound->isPlayingBGMusic());
    auto* settings = engine().FindComponent<SettingMenuPopUp>();
    // The toggle is called on the component, without opening the popup, so the sound and the
    // stored value change with no slide or tap involved.
    settings->ChangeMusicToggle();
    EXPECT_FALSE(sound->isPlayingMusic());
    EXPECT_FALSE(sound->isPlayingBGMusic());
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray music", 1), 0);
    settings->ChangeMusicToggle();
    EXPECT_TRUE(sound->isPlayingBGMusic());
    EXPECT_TRUE(sound->IsHasSameClip(MusicType::MAIN_MENU));
    // The default is 0 here and 1 in the check above, each the opposite of the expected value, so
    // a missing key cannot pass for a stored one.
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray music", 0), 1);
}

}  // namespace
}  // namespace menu_test
