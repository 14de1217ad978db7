// "Game Scene" played through its input: the level counter, clears, the package reward,
// wrong answers and the level-failed panel, the skip, the back key, and restarts.
#include "tests/campaign/campaign_fixture.h"

#include "links/level_panels.h"
#include "links/share.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "play/list_randomizer.h"
#include "play/puzzle_level.h"
#include "progress/game_services_link.h"
#include "progress/tests/recording_reporter.h"

namespace campaign_test {
namespace {

using lumiray_test::RecordingReporter;
using platform::LogCapture;
using platform::Settings;

// A pause panel that counts how often the controller opens it.
class CountingPausePanel : public platform::Component, public PauseMenuPanel {
public:
    int opened = 0;
    void CallPauseMenu() override {
        ++opened;
        if (GameControl* c = GameControl::instance()) c->SetGameState(GameState::PauseMenu);
    }
    void CheckActive() override {}
};

// A share that records what it was handed.
class RecordingSharer : public platform::Component, public ScreenshotSharer {
public:
    std::vector<std::string> shared;
    void Share(const std::string& path, const std::string& title, const std::string& message) override {
        shared.push_back(path + "|" + title + "|" + message);
    }
};

class GameSceneTest : public CampaignTest {
protected:
    // Plays the current level correctly and waits out the win panel.
    void ClearLevel() {
        Tap(LevelPath(CurrentLevelName()) + "/Right");
        host->Advance(4.2);
    }
    // The win panel is on and seen (its pop-in animation must not leave it transparent).
    bool WinPanelShown() {
        auto* group = Find("Canvas/Win Panel")->GetComponent<platform::UiGroup>();
        return Active("Canvas/Win Panel") && group && group->alpha > 0.99f;
    }
    bool ButtonInteractable(const char* path) {
        auto* b = Find(path)->GetComponent<platform::Button>();
        return b && b->interactable;
    }
};

}  // namespace

TEST_F(GameSceneTest, ThePackagePlaysFromFirstToLastLevel) {
    LogCapture log;
    StartScene(1);
    EXPECT_EQ(GameControl::levelNameList, (std::vector<std::string>{"Uji Satu", "Uji Dua", "Uji Tiga"}));
    EXPECT_EQ(TextOf(kCounter), "1/3");
    EXPECT_EQ(CurrentLevelName(), "Uji Satu");
    ASSERT_TRUE(Active(LevelPath("Uji Satu")));
    EXPECT_FALSE(Active("Canvas/Win Panel"));
    EXPECT_FALSE(Active("Canvas/Level Complete Panel"));
    EXPECT_TRUE(ButtonInteractable("Canvas/Bottom Bar/Share Button"));
    EXPECT_EQ(TextOf("Canvas/HUD/Coins/Coin Text"), "500");
    EXPECT_EQ(GameControl::destinationPath, (dir / "screenshot.png").string());  // inside the data folder

    Tap(LevelPath("Uji Satu") + "/Right");
    EXPECT_TRUE(log.Contains("Level Clear"));
    EXPECT_TRUE(Active("Canvas/Win Panel"));
    EXPECT_FALSE(ButtonInteractable("Canvas/Bottom Bar/Share Button"));
    EXPECT_EQ(Settings::Protected().GetInt("lumiray current level"), 1);
    host->Advance(3.5);
    EXPECT_EQ(TextOf(kCounter), "1/3");  // the win panel stays its full duration
    EXPECT_TRUE(WinPanelShown());
    host->Advance(0.7);
    EXPECT_EQ(TextOf(kCounter), "2/3");
    EXPECT_EQ(CurrentLevelName(), "Uji Dua");
    EXPECT_FALSE(Active(LevelPath("Uji Satu")));
    EXPECT_FALSE(Active("Canvas/Win Panel"));
    EXPECT_TRUE(ButtonInteractable("Canvas/Bottom Bar/Share Button"));

    Tap(LevelPath("Uji Dua") + "/Right");
    host->Advance(3.5);
    EXPECT_TRUE(WinPanelShown());  // also when it is shown again
    host->Advance(0.7);
    EXPECT_EQ(TextOf(kCounter), "3/3");
    Tap(LevelPath("Uji Tiga") + "/Right");
    EXPECT_TRUE(Active("Canvas/Level Complete Panel"));
    EXPECT_EQ(TextOf("Canvas/Level Complete Panel/Card/Headline"), control()->isFirstTime);
    EXPECT_EQ(Settings::Protected().GetInt("level package-0"), 1);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray current level", -1), 0);
    EXPECT_EQ(PlayerData::playerCoin(), 600);
    EXPECT_TRUE(log.Contains("Won't check achievements.\nEither play games manager is null, or level already unlocked."));
    host->Advance(5);
    EXPECT_EQ(TextOf(kCounter), "3/3");  // no further level follows
    EXPECT_EQ(TextOf("Canvas/HUD/Coins/Coin Text"), "600");
    // The whole run is clean: no warning or error from the scene, its levels or animations.
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.level == platform::LogLevel::Info || line.level == platform::LogLevel::Out) << line.text;
}

TEST_F(GameSceneTest, TheFirstClearRewardIsPaidOnceAcrossRestarts) {
    StartScene(1);
    for (int i = 0; i < 3; ++i) ClearLevel();
    EXPECT_EQ(PlayerData::playerCoin(), 600);

    Restart(1);
    EXPECT_EQ(PlayerData::playerCoin(), 600);
    EXPECT_EQ(TextOf(kCounter), "1/3");  // a package always starts at its first level
    for (int i = 0; i < 3; ++i) ClearLevel();
    EXPECT_EQ(PlayerData::playerCoin(), 600);
    EXPECT_EQ(TextOf("Canvas/Level Complete Panel/Card/Headline"), control()->isHasComplete);
}

TEST_F(GameSceneTest, ClearingAPackageReportsItsAchievementOnce) {
    RecordingReporter reporter;
    GameServicesLink::Register(&reporter);
    StartScene(2);
    for (int i = 0; i < 4; ++i) ClearLevel();
    EXPECT_EQ(reporter.reported, (std::vector<int>{1}));
    EXPECT_TRUE(PlayerData::CheckAchievement(1));
    LogCapture log;
    Restart(2);
    for (int i = 0; i < 4; ++i) ClearLevel();
    EXPECT_EQ(reporter.reported.size(), 1u);
    EXPECT_TRUE(log.Contains("Is unlocked: True, is play game exist: True"));
    GameServicesLink::Unregister(&reporter);
}

TEST_F(GameSceneTest, EveryPackageClearShowsTheAllCompleteHeadline) {
    const std::size_t packages = Data::LoadLevelPackages(kTestPackages).size();
    for (std::size_t i = 0; i < packages; ++i) Settings::Protected().SetInt("level package-" + std::to_string(i), 1);
    StartScene(1);
    for (int i = 0; i < 3; ++i) ClearLevel();
    EXPECT_EQ(TextOf("Canvas/Level Complete Panel/Card/Headline"), control()->isAllComplete);
    EXPECT_EQ(PlayerData::playerCoin(), 500);  // cleared before: no reward
}

TEST_F(GameSceneTest, FiveWrongAnswersEmptyTheEnergyAndOpenTheLevelFailedPanel) {
    LogCapture log;
    StartScene(1);
    EXPECT_EQ(ActiveEnergyIcons(), 5);
    for (int i = 1; i <= 4; ++i) {
        Tap(LevelPath("Uji Satu") + "/Wrong");
        EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5 - i);
        EXPECT_EQ(ActiveEnergyIcons(), 5 - i);
        EXPECT_FALSE(Active("Canvas/Level Failed Panel"));
    }
    EXPECT_EQ(log.Count("Wrong Move"), 4);
    EXPECT_EQ(log.Count("Clear?"), 4);  // the premature "success" was no clear
    EXPECT_FALSE(control()->currentLevel()->isClear());
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 0);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), 0);
    EXPECT_EQ(ActiveEnergyIcons(), 0);
    EXPECT_TRUE(Active("Canvas/Level Failed Panel"));
    EXPECT_TRUE(control()->isFailedPanelOpen());
    EXPECT_TRUE(Active(LevelPath("Uji Satu")));  // the level stays behind the panel
    // The panel covers the level: a tap on the level's button no longer reaches it, and a
    // report the level still makes takes no energy below 0.
    Tap(LevelPath("Uji Satu") + "/Wrong");
    control()->currentLevel()->FailedHandler.Raise();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 0);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), 0);
}

// Under the level-failed panel's overlay the level's buttons take no taps; they look it, the
// share button with the hint and skip ones (the panel's own share is the live one), and come
// back when play goes on.
TEST_F(GameSceneTest, TheLevelButtonsLookOffUnderTheLevelFailedPanelUntilPlayGoesOn) {
    StartScene(1);
    const char* buttons[] = {"Canvas/Bottom Bar/Hint Button", "Canvas/Bottom Bar/Share Button",
                             "Canvas/Bottom Bar/Skip Button", "Canvas/HUD/Pause Button"};
    auto looksOn = [&](const char* path) {
        platform::Node* n = Find(path);
        return n->GetComponent<platform::Button>()->IsInteractable() &&
               n->GetComponent<platform::Image>()->stateTint == platform::Color::White();
    };
    for (int i = 0; i < 5; ++i) Tap(LevelPath("Uji Satu") + "/Wrong");
    ASSERT_TRUE(control()->isFailedPanelOpen());
    for (const char* b : buttons) EXPECT_FALSE(looksOn(b)) << b;
    Tap("Canvas/Level Failed Panel/Card/Share Button");
    ASSERT_EQ(PlayerData::currentPlayerEnergy(), 1);
    for (const char* b : buttons) EXPECT_TRUE(looksOn(b)) << b;
}

TEST_F(GameSceneTest, WrongAnswersShakeTheGamePanelAndRemindEveryOtherTime) {
    StartScene(1);
    auto* reminder = Find("Canvas/Bottom Bar/Hint Button")->GetComponent<platform::Animator>();
    auto* panel = Find("Canvas/Game Panel")->GetComponent<platform::Animator>();
    ASSERT_NE(reminder, nullptr);
    ASSERT_NE(panel, nullptr);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(panel->currentState(), "Shake");
    EXPECT_EQ(reminder->GetInteger("reminder"), 0);
    EXPECT_EQ(reminder->currentState(), "Idle");
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(reminder->GetInteger("reminder"), 1);
    EXPECT_EQ(reminder->currentState(), "Pulse");
    host->Advance(1);
    EXPECT_EQ(panel->currentState(), "Idle");
    Tap(LevelPath("Uji Satu") + "/Wrong");
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(reminder->GetInteger("reminder"), 2);
    Tap(LevelPath("Uji Satu") + "/Wrong");  // the fifth empties the energy; the reminder stays at 2
    EXPECT_EQ(reminder->GetInteger("reminder"), 2);
}

TEST_F(GameSceneTest, WrongAnswerCounterRestartsAfterAClear) {
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    ClearLevel();
    // The stored energy follows; the next level starts counting wrong answers afresh.
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(control()->energyWasted(), 1);
    // One wrong answer before the clear and one after make no pair: no reminder yet.
    auto* reminder = Find("Canvas/Bottom Bar/Hint Button")->GetComponent<platform::Animator>();
    ASSERT_NE(reminder, nullptr);
    Tap(LevelPath("Uji Dua") + "/Wrong");
    EXPECT_EQ(reminder->GetInteger("reminder"), 0);
    EXPECT_EQ(reminder->currentState(), "Idle");
    Tap(LevelPath("Uji Dua") + "/Wrong");
    EXPECT_EQ(reminder->GetInteger("reminder"), 1);
}

TEST_F(GameSceneTest, SkipMovesTheLevelToTheEnd) {
    LogCapture log;
    StartScene(2);
    ASSERT_EQ(GameControl::levelNameList, (std::vector<std::string>{"Lompat A", "Lompat B", "Lompat C", "Lompat D"}));
    ClearLevel();
    ASSERT_EQ(CurrentLevelName(), "Lompat B");
    control()->SkipButtonLevelClick();
    host->Frame();
    EXPECT_EQ(GameControl::levelNameList, (std::vector<std::string>{"Lompat A", "Lompat C", "Lompat D", "Lompat B"}));
    EXPECT_EQ(CurrentLevelName(), "Lompat C");
    EXPECT_EQ(TextOf(kCounter), "2/4");
    EXPECT_FALSE(Active(LevelPath("Lompat B")));
    EXPECT_TRUE(log.Contains("Remove Lompat B from list, and move it to last index."));
    EXPECT_TRUE(log.Contains("3 - Lompat B, \n"));
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);  // a skip costs no energy
    ClearLevel();
    ClearLevel();
    EXPECT_EQ(CurrentLevelName(), "Lompat B");
    EXPECT_EQ(TextOf(kCounter), "4/4");
}

TEST_F(GameSceneTest, TheBackKeyOpensThePauseMenuOnlyWhenAllowed) {
    StartScene(1);
    // The scene's pause panel gives way to one that counts how often it is asked to open.
    dynamic_cast<platform::Component*>(Find("Canvas/Pause Panel/Pause")->GetComponent<PauseMenuPanel>())->Destroy();
    host->Frame();
    auto* pause = Find("Canvas/Pause Panel/Pause")->AddComponent<CountingPausePanel>();
    Back();
    EXPECT_EQ(pause->opened, 1);
    EXPECT_EQ(control()->gameState(), GameState::PauseMenu);
    control()->SetGameState(GameState::InGame);
    Back();  // within 0.85 s of the last
    EXPECT_EQ(pause->opened, 1);
    host->Advance(0.9);
    Back();
    EXPECT_EQ(pause->opened, 2);
    control()->SetGameState(GameState::HintMenu);
    host->Advance(0.9);
    Back();
    EXPECT_EQ(pause->opened, 2);

    // While a cleared level waits for the next.
    control()->SetGameState(GameState::InGame);
    Tap(LevelPath("Uji Satu") + "/Right");
    Back();
    EXPECT_EQ(pause->opened, 2);
    host->Advance(4.2);
    Back();
    EXPECT_EQ(pause->opened, 3);

    // While the level-failed panel is open.
    control()->SetGameState(GameState::InGame);
    host->Advance(0.9);
    for (int i = 0; i < 5; ++i) Tap(LevelPath("Uji Dua") + "/Wrong");
    ASSERT_TRUE(control()->isFailedPanelOpen());
    host->Advance(0.9);
    EXPECT_EQ(pause->opened, 3);
    Back();  // leaves for the menu's front page; the scene and its pause panel are gone
    host->Frame();
    EXPECT_EQ(host->engine().sceneName(), "Main Menu");
}

TEST_F(GameSceneTest, ALevelThatCannotBeLoadedIsToldAndSkipped) {
    // Package 6: Bolong A, then a missing level, Bolong C, and a missing level last.
    LogCapture log;
    StartScene(6);
    ASSERT_EQ(CurrentLevelName(), "Bolong A");
    const std::string notice = "Canvas/Level Load Notice/Banner";
    EXPECT_FALSE(Active(notice));
    ClearLevel();
    EXPECT_TRUE(log.Contains("There's no level with name \"Levels/Test/Paket 6/Tidak Ada Juga\""));
    EXPECT_TRUE(Active(notice));
    EXPECT_EQ(TextOf(notice + "/Text"), "Level ini tidak bisa dibuka. Kita lanjut ke level berikutnya.");
    EXPECT_EQ(CurrentLevelName(), "Bolong C");
    EXPECT_EQ(TextOf(kCounter), "2/3");
    EXPECT_TRUE(ButtonInteractable("Canvas/Bottom Bar/Skip Button"));
    host->Advance(3);
    EXPECT_FALSE(Active(notice));  // it goes by itself

    // The last level is missing too: every level that could be played is clear.
    Tap(LevelPath("Bolong C") + "/Right");
    host->Advance(4.2);
    EXPECT_TRUE(Active(notice));
    EXPECT_TRUE(Active("Canvas/Level Complete Panel"));
    EXPECT_EQ(Settings::Protected().GetInt("lumiray current level"), 0);
}

TEST_F(GameSceneTest, ALevelThatCannotBePlayedIsLoggedAndLeavesTheButtonsOff) {
    struct Case {
        int package;
        std::string warning;
    };
    const Case cases[] = {
        {4, "There's no level with name \"Levels/Test/Paket 4/Tidak Ada\" at Resources folder"},
        {5, "Casting failed"},  // a layout without a level object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        LogCapture log;
        StartScene(c.package);
        EXPECT_TRUE(log.Contains(c.warning));
        EXPECT_TRUE(Active("Canvas/Level Load Notice/Banner"));  // nothing else to play: no package clear
        EXPECT_FALSE(Active("Canvas/Level Complete Panel"));
        EXPECT_EQ(control()->currentLevel(), nullptr);
        EXPECT_EQ(Find("Canvas/Game Panel")->childCount(), 0u);  // nothing of the layout stays
        EXPECT_FALSE(ButtonInteractable("Canvas/Bottom Bar/Skip Button"));
        EXPECT_FALSE(ButtonInteractable("Canvas/HUD/Pause Button"));
    }
}

TEST_F(GameSceneTest, APackageWithoutAVeryHardLevelHasAnEmptyOrder) {
    LogCapture log;
    StartScene(3);
    EXPECT_TRUE(log.Contains("Please insert at least one very hard level mode!"));
    EXPECT_EQ(TextOf(kCounter), "1/0");
    EXPECT_EQ(control()->currentLevel(), nullptr);
    control()->SkipButtonLevelClick();  // nothing to skip: no crash, nothing changes
    EXPECT_TRUE(GameControl::levelNameList.empty());
}

TEST_F(GameSceneTest, ShareBonusAndItsBadge) {
    StartScene(1);
    const std::string badge = "Canvas/Level Complete Panel/Card/Share Button/Bonus Badge";
    for (int i = 0; i < 3; ++i) ClearLevel();
    EXPECT_TRUE(Active(badge));
    EXPECT_EQ(TextOf(badge + "/Text"), "+50");  // energy is full: the bonus is coins
    EXPECT_EQ(Find(badge)->GetComponent<platform::Image>()->sprite.path, "Sprites/coin");
    auto* sharer = engine().sceneRoot().CreateChild("Sharer")->AddComponent<RecordingSharer>();
    ShareLinks::screenshotSharer.Reset(sharer);
    for (int i = 0; i < 5; ++i) Tap("Canvas/Level Complete Panel/Card/Share Button");
    EXPECT_EQ(PlayerData::playerCoin(), 600 + 5 * 50);
    EXPECT_FALSE(Active(badge));  // the share limit is reached
    Tap("Canvas/Level Complete Panel/Card/Share Button");
    EXPECT_EQ(PlayerData::playerCoin(), 850);
    EXPECT_EQ(TextOf("Canvas/HUD/Coins/Coin Text"), "850");
    // The share itself runs every time, with or without a bonus.
    ASSERT_EQ(sharer->shared.size(), 6u);
    EXPECT_EQ(sharer->shared.back(),
              GameControl::destinationPath + "|" + control()->titleShareText + "|" + control()->contentShareText);
    ShareLinks::screenshotSharer.Reset();
}

TEST_F(GameSceneTest, ShareBelowFullEnergyGivesOneEnergy) {
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    Tap("Canvas/Bottom Bar/Share Button");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(ActiveEnergyIcons(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(control()->currentLevel()->shareToFriend(), 1);
}

TEST_F(GameSceneTest, AddEnergyButtonOpensThePopupThatBuysOneEnergy) {
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    Tap(LevelPath("Uji Satu") + "/Wrong");
    ASSERT_TRUE(Active("Canvas/HUD/Energy HUD/Add Energy"));
    Tap("Canvas/HUD/Energy HUD/Add Energy");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);  // opening buys nothing
    EXPECT_EQ(control()->gameState(), GameState::EnergyMenu);
    host->Advance(1);
    Tap("Canvas/Energy Popup/Energy Holder/Energy Shop/Card/Buy Energy Button");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(PlayerData::playerCoin(), 450);
    EXPECT_EQ(ActiveEnergyIcons(), 4);
    EXPECT_EQ(control()->energyBought(), 1);
}

TEST_F(GameSceneTest, LoadingTheSceneAgainKeepsOneEnergyHandler) {
    LogCapture log;
    StartScene(1);
    EnergyHandler* first = EnergyHandler::Instance();
    ASSERT_NE(first, nullptr);
    engine().LoadScene("Game Scene");
    host->Frames(2);
    EXPECT_EQ(EnergyHandler::Instance(), first);
    EXPECT_TRUE(log.Contains("This scene already has Energy Handler"));
    int handlers = 0;
    for (const auto& root : engine().persistentRoot().children()) handlers += root->GetComponent<EnergyHandler>() ? 1 : 0;
    for (const auto& root : engine().sceneRoot().children()) handlers += root->GetComponent<EnergyHandler>() ? 1 : 0;
    EXPECT_EQ(handlers, 1);
    // The new scene's display is the handler's now.
    EXPECT_EQ(EnergyHandler::attached(EnergyScene::Campaign), GameControl::instance());
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(ActiveEnergyIcons(), 4);
}

}  // namespace campaign_test
