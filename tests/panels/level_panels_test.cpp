// The panels of "Game Scene" played through the input path: hint and skip, pause, the
// level-failed panel (share, refill, the coin shop, playing on), the package-complete panel,
// and the rules that hold across them (one slide at a time, one charge per tap).
#include "links/sound.h"
#include "panels/quiz_game_over.h"
#include "platform/testing/canvas_box.h"
#include "play/scene_links.h"
#include "sliding/panel_stack.h"
#include "tests/panels/panels_fixture.h"

namespace panels_test {
namespace {

constexpr const char* kHintHolder = "Canvas/Hint Panel";
constexpr const char* kHintText = "Canvas/Hint Panel/Hint/Card/Hint Text";
constexpr const char* kBuyHint = "Canvas/Hint Panel/Hint/Card/Buy Hint Button";
constexpr const char* kSkipLevel = "Canvas/Hint Panel/Hint/Card/Skip Level Button";
constexpr const char* kPauseHolder = "Canvas/Pause Panel";
constexpr const char* kFailed = "Canvas/Level Failed Panel";
constexpr const char* kFailedCard = "Canvas/Level Failed Panel/Card";
constexpr const char* kComplete = "Canvas/Level Complete Panel";
// The stored hint of the level "Uji Satu", which package 1 opens with.
constexpr const char* kHint = "Jangan tertipu tombol yang pertama kamu lihat.";

class LevelPanelsTest : public PanelsTest {
protected:
    QuizGameOver* failed() { return Find(kFailed)->GetComponent<QuizGameOver>(); }
    bool GroupShown(const char* path) {
        auto* group = Find(path)->GetComponent<platform::UiGroup>();
        return Active(path) && group && group->alpha > 0.99f && group->blocksInput;
    }
    // The menu was asked for: loaded, pending, or (while this tree has no menu) missing.
    bool MenuRequested(const platform::LogCapture& log) {
        return engine().sceneName() == "Main Menu" || engine().sceneLoadPending() ||
               log.Contains("Scene \"Main Menu\" not found");
    }
    // The panels open on the scene's panel stack, the topmost last.
    Orvex::Lumiray::Panels::PanelStack* stack() { return Orvex::Lumiray::Panels::PanelStack::Find(&engine()); }
    std::size_t openPanels() { return stack() ? stack()->size() : 0; }
    void OpenHint(bool hint) {
        Tap(hint ? "Canvas/Bottom Bar/Hint Button" : "Canvas/Bottom Bar/Skip Button");
        WaitSlide();
    }
};

TEST_F(LevelPanelsTest, AHintForExactlyHundredCoinsIsShownAndStaysBought) {
    // Exactly the price, so a comparison that asked for more than 100 would fail here. The coins
    // are set before the scene starts.
    SetCoins(100);
    StartScene(1);
    OpenHint(true);
    EXPECT_EQ(state(), GameState::HintMenu);
    EXPECT_TRUE(OnScreen(kHintHolder));
    EXPECT_EQ(TextOf(kHintText), "Butuh bantuan? Buka petunjuk level ini dengan 100 koin.");
    EXPECT_FALSE(Interactable("Canvas/Bottom Bar/Hint Button"));
    EXPECT_FALSE(Active(kSkipLevel));

    // The first press takes the balance from 100 to 0 and shows the hint. The second, in the same
    // frame, must not replace it with the message about missing coins.
    PressTwiceInOneFrame(kBuyHint);
    EXPECT_EQ(PlayerData::playerCoin(), 0);
    EXPECT_EQ(TextOf(kHintText), kHint);
    EXPECT_FALSE(Active(kBuyHint));
    EXPECT_EQ(control()->hintAsked(), 1);
    // The purchase is stored under the level's name, which is how a later run finds it again.
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray Uji Satu hint"), 1);

    Back();
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_FALSE(Active(kHintHolder));
    EXPECT_TRUE(Interactable("Canvas/Bottom Bar/Hint Button"));

    // A later run opens on the bought hint at once, for free.
    Restart(1);
    OpenHint(true);
    EXPECT_EQ(TextOf(kHintText), kHint);
    EXPECT_FALSE(Active(kBuyHint));
    // With no coins left, the hint can only have come from the stored purchase.
    EXPECT_EQ(PlayerData::playerCoin(), 0);
}

TEST_F(LevelPanelsTest, TheHintTextWrapsInsideItsCard) {
    // The card's picture is white from 40 units inside its edges.
    auto box = [this](const char* path) {
        platform::Node* n = Find(path);
        const auto r = n->rect();
        return std::pair{n->localToWorld().Apply({r.x, r.y}), n->localToWorld().Apply({r.x + r.width, r.y + r.height})};
    };
    SetCoins(200);
    StartScene(1);
    OpenHint(true);
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "offered");
        if (bought) Tap(kBuyHint);
        const auto [cardMin, cardMax] = box("Canvas/Hint Panel/Hint/Card");
        const auto [textMin, textMax] = box(kHintText);
        EXPECT_GE(textMin.x, cardMin.x + 40);
        EXPECT_LE(textMax.x, cardMax.x - 40);
        EXPECT_TRUE(Find(kHintText)->GetComponent<platform::Text>()->wrap);
    }
}

TEST_F(LevelPanelsTest, WithoutCoinsTheHintAndTheSkipChargeNothing) {
    // One coin short of the price, so both offers are refused at the nearest possible balance.
    SetCoins(99);
    StartScene(2);
    OpenHint(true);
    Tap(kBuyHint);
    EXPECT_EQ(TextOf(kHintText), "Koinmu belum cukup. Tamatkan paket atau bagikan Lumiray untuk menambah koin.");
    // The refused hint leaves the panel open, so it has to be closed before the skip button can be
    // used.
    Back();
    WaitSlide();
    OpenHint(false);
    Tap(kSkipLevel);
    EXPECT_EQ(PlayerData::playerCoin(), 99);
    EXPECT_EQ(CurrentLevelName(), "Lompat A");
}

TEST_F(LevelPanelsTest, TheSkipMovesTheLevelToTheEndOnceAndIsRefusedOnTheLast) {
    StartScene(2);
    OpenHint(false);
    EXPECT_EQ(TextOf(kHintText), "Lewati level ini dengan 100 koin? Level ini akan muncul lagi di akhir paket.");
    // The balance goes from 500 to 400 once. A second press that counted would leave 300 and skip
    // "Lompat B" as well.
    PressTwiceInOneFrame(kSkipLevel);
    EXPECT_EQ(PlayerData::playerCoin(), 400);  // charged once
    EXPECT_EQ(CurrentLevelName(), "Lompat B");
    Tap(kSkipLevel);  // while the panel slides out
    EXPECT_EQ(PlayerData::playerCoin(), 400);
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    // The skipped level moves from the front to the end and the others keep their order, so the
    // package still holds all four.
    EXPECT_EQ(GameControl::levelNameList, (std::vector<std::string>{"Lompat B", "Lompat C", "Lompat D", "Lompat A"}));
    EXPECT_TRUE(Interactable("Canvas/HUD/Pause Button"));

    // Three right answers solve B, C and D, which leaves the skipped A as the last level. Each one
    // needs 4.2 s for the next level to come up.
    for (int i = 0; i < 3; ++i) {
        Tap(LevelPath(CurrentLevelName()) + "/Right");
        host->Advance(4.2);
    }
    ASSERT_EQ(CurrentLevelName(), "Lompat A");
    ASSERT_TRUE(control()->isLastLevel());
    OpenHint(false);
    // There is no later place for the last level to move to, so the tap changes the text, hides
    // the button and takes no coins.
    Tap(kSkipLevel);
    EXPECT_EQ(TextOf(kHintText), "Ini level terakhir paket ini, jadi tidak bisa dilewati. Kamu pasti bisa!");
    EXPECT_FALSE(Active(kSkipLevel));
    EXPECT_EQ(PlayerData::playerCoin(), 400);
    EXPECT_EQ(CurrentLevelName(), "Lompat A");
}

// A motion level can be solved while the hint panel covers it; its piece reports as the
// fixture's "Benar" button does when pressed from behind the panel.
TEST_F(LevelPanelsTest, ALevelSolvedBehindTheHintPanelSellsNoSkipOrHintAndIsReplacedOnce) {
    const std::string right = LevelPath("Lompat A") + "/Right";
    const std::vector<std::string> order{"Lompat A", "Lompat B", "Lompat C", "Lompat D"};
    for (const bool hint : {false, true}) {
        SCOPED_TRACE(hint ? "hint face" : "skip face");
        Restart(2);
        OpenHint(hint);
        Find(right)->GetComponent<platform::Button>()->Press();
        host->Frame();
        ASSERT_TRUE(control()->isGameClear());
        EXPECT_FALSE(Interactable(hint ? kBuyHint : kSkipLevel));
        PressTwiceInOneFrame(hint ? kBuyHint : kSkipLevel);  // through the button as a finger would
        control()->SkipButtonLevelClick();                  // and past it
        EXPECT_EQ(PlayerData::playerCoin(), 500);
        EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray Lompat A hint"), 0);
        EXPECT_EQ(GameControl::levelNameList, order);

        // Closing the panel in the win delay leaves the level's buttons off.
        Back();
        WaitSlide();
        EXPECT_EQ(state(), GameState::InGame);
        for (const char* button :
             {"Canvas/Bottom Bar/Hint Button", "Canvas/Bottom Bar/Skip Button", "Canvas/HUD/Pause Button"})
            EXPECT_FALSE(Interactable(button)) << button;
        Back();  // nor does the back key pause a cleared level
        EXPECT_EQ(state(), GameState::InGame);

        host->Advance(4);
        EXPECT_EQ(CurrentLevelName(), "Lompat B");
        EXPECT_EQ(TextOf(kCounter), "2/4");
        EXPECT_EQ(Find("Canvas/Game Panel")->childCount(), 1u);  // one level, made once
        EXPECT_TRUE(Interactable("Canvas/HUD/Pause Button"));
        EXPECT_TRUE(Interactable("Canvas/Bottom Bar/Skip Button"));
    }
}

TEST_F(LevelPanelsTest, TheShareButtonDimsWithHintAndSkipUnderTheHintAndPausePanels) {
    const std::vector<std::string> playButtons = {"Canvas/Bottom Bar/Hint Button", "Canvas/Bottom Bar/Share Button",
                                                  "Canvas/Bottom Bar/Skip Button"};
    StartScene(1);
    for (const auto& b : playButtons) EXPECT_TRUE(Interactable(b)) << b;
    OpenHint(true);
    for (const auto& b : playButtons) EXPECT_FALSE(Interactable(b)) << b << " under the hint panel";
    Back();
    WaitSlide();
    for (const auto& b : playButtons) EXPECT_TRUE(Interactable(b)) << b << " after the hint panel";

    Tap("Canvas/HUD/Pause Button");
    WaitSlide();
    ASSERT_EQ(state(), GameState::PauseMenu);
    for (const auto& b : playButtons) EXPECT_FALSE(Interactable(b)) << b << " under the pause panel";
    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    WaitSlide();
    for (const auto& b : playButtons) EXPECT_TRUE(Interactable(b)) << b << " after the pause panel";
}

// The mascots that pop up after a wrong move (the giggle of every level, the avatar of
// levels that ask for it, at the end of its slide) leave every control of the screen free.
TEST_F(LevelPanelsTest, TheMascotsOfAWrongMoveCoverNoControl) {
    using platform::testing::BoxOf;
    using platform::testing::CanvasBox;
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    host->Advance(0.4);
    const CanvasBox giggle = BoxOf(*Find("Canvas/Wrong Cue/Giggle Mascot"));
    CanvasBox avatar = BoxOf(*Find("Canvas/Lumiray Avatar"));
    const float slide = Find("Canvas/Lumiray Avatar/Finish")->worldCenter().x - Find("Canvas/Lumiray Avatar")->worldCenter().x;
    avatar.x0 += slide;
    avatar.x1 += slide;
    for (const char* control : {"Canvas/Bottom Bar/Hint Button", "Canvas/Bottom Bar/Share Button",
                                "Canvas/Bottom Bar/Skip Button", "Canvas/HUD/Pause Button", kAddEnergy}) {
        EXPECT_FALSE(giggle.Overlaps(BoxOf(*Find(control)))) << control;
        EXPECT_FALSE(avatar.Overlaps(BoxOf(*Find(control)))) << control;
    }
}

TEST_F(LevelPanelsTest, OnePanelSlidesAtATimeAndTheBackKeyWaitsForTheSlide) {
    StartScene(1);
    Tap("Canvas/Bottom Bar/Hint Button");
    ASSERT_TRUE(control()->isPopUpTranslating());
    Tap("Canvas/HUD/Pause Button");          // refused: the state is HintMenu
    Back();                                  // refused while sliding in
    EXPECT_EQ(state(), GameState::HintMenu);
    // One slide later only the hint panel is on screen, so the refused tap on Pause was dropped
    // and not kept for later.
    WaitSlide();
    EXPECT_TRUE(OnScreen(kHintHolder));
    EXPECT_FALSE(OnScreen(kPauseHolder));
    Back();
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);

    // Pause: the back key opens it; a second press within the slide does nothing.
    Back();
    EXPECT_EQ(state(), GameState::PauseMenu);
    // The back key also closes the pause panel, so a press that got through here would undo the
    // one that had just opened it.
    Back();
    WaitSlide();
    EXPECT_TRUE(OnScreen(kPauseHolder));
    EXPECT_EQ(state(), GameState::PauseMenu);
    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_FALSE(Active(kPauseHolder));
    // Right after the close the delay has run out (0.75 s from its start): the button opens it.
    Tap("Canvas/HUD/Pause Button");
    EXPECT_EQ(state(), GameState::PauseMenu);
}

TEST_F(LevelPanelsTest, TheMusicAndEffectSwitchesOfThePauseAreStored) {
    StartScene(1);
    Tap("Canvas/HUD/Pause Button");
    WaitSlide();
    Tap("Canvas/Pause Panel/Pause/Card/Music/Switch");
    Tap("Canvas/Pause Panel/Pause/Card/Sfx/Switch");
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray music", 1), 0);
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray sfx", 1), 0);
    CampaignSound* sound = SoundLinks::sound();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isPlayingBGMusic());
    Tap("Canvas/Pause Panel/Pause/Card/Music/Switch");
    EXPECT_TRUE(sound->isPlayingMusic());
    EXPECT_TRUE(sound->IsHasSameClip(MusicType::GAME_SCENE));
    EXPECT_TRUE(sound->isPlayingBGMusic());
}

TEST_F(LevelPanelsTest, LevelFailedShareGivesOneEnergyAndThePlayGoesOn) {
    StartScene(1);
    WrongUntilEnergy(0);
    ASSERT_TRUE(GroupShown(kFailed));
    ASSERT_TRUE(failed()->isOpen());
    EXPECT_FALSE(Active(std::string(kFailedCard) + "/Play On Button"));
    {
        // The bonus sits on the button's face beside "Bagikan", not below the button.
        using platform::testing::BoxOf;
        const std::string share = std::string(kFailedCard) + "/Share Button";
        EXPECT_TRUE(BoxOf(*Find(share + "/Bonus Badge/Text")).Inside(BoxOf(*Find(share))));
        EXPECT_TRUE(BoxOf(*Find(share + "/Bonus Badge")).Inside(BoxOf(*Find(share))));
        EXPECT_FALSE(BoxOf(*Find(share + "/Bonus Badge/Text")).Overlaps(BoxOf(*Find(share + "/Label"))));
    }
    PressTwiceInOneFrame(std::string(kFailedCard) + "/Share Button");
    host->Frames(2);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 1);
    EXPECT_EQ(shareService->requests.size(), 1u);
    EXPECT_FALSE(GroupShown(kFailed));
    EXPECT_TRUE(Active(kFailed));  // hidden through its group only
    EXPECT_EQ(CurrentLevelName(), "Uji Satu");
    EXPECT_TRUE(SoundLinks::sound()->IsHasSameClip(MusicType::GAME_SCENE));
    EXPECT_TRUE(SoundLinks::sound()->isPlayingBGMusic());

    // Playing on: the back key pauses again instead of leaving the level.
    EXPECT_FALSE(failed()->isOpen());
    host->Advance(1);
    platform::LogCapture log;
    Back();
    EXPECT_EQ(state(), GameState::PauseMenu);
    EXPECT_FALSE(MenuRequested(log));
}

TEST_F(LevelPanelsTest, RefillWithEnoughCoinsOrTheCoinShopWithout) {
    SetCoins(249);
    StartScene(1);
    WrongUntilEnergy(0);
    const std::string refill = std::string(kFailedCard) + "/Refill Button";
    Tap(refill);
    EXPECT_EQ(PlayerData::playerCoin(), 249);
    EXPECT_EQ(state(), GameState::ShopMenu);
    WaitSlide();
    EXPECT_TRUE(OnScreen(kShopHolder));
    platform::LogCapture log;
    Back();  // closes the shop, not the level
    EXPECT_FALSE(MenuRequested(log));
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_TRUE(GroupShown(kFailed));  // back to the failed panel

    SetCoins(250);
    PressTwiceInOneFrame(refill);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 0);
    EXPECT_FALSE(GroupShown(kFailed));
    EXPECT_TRUE(SoundLinks::sound()->isPlayingBGMusic());
}

TEST_F(LevelPanelsTest, EnergyThatGrowsBackWhileThePanelWaitsOffersToPlayOn) {
    StartScene(1);
    WrongUntilEnergy(0);
    const std::string playOn = std::string(kFailedCard) + "/Play On Button";
    // 301 s is just past five minutes, the time after which one energy has grown back.
    host->Advance(5 * 60 + 1);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 1);
    EXPECT_TRUE(Active(playOn));
    Tap(playOn);
    EXPECT_FALSE(GroupShown(kFailed));
    EXPECT_EQ(CurrentLevelName(), "Uji Satu");
    // The next wrong answer brings it back.
    Tap(LevelPath("Uji Satu") + "/Wrong");
    // The single regrown energy is used up by this wrong answer, so the panel returns and the
    // offer to play on is gone again.
    EXPECT_TRUE(GroupShown(kFailed));
    EXPECT_FALSE(Active(playOn));
}

TEST_F(LevelPanelsTest, ARestartAtZeroEnergyOpensTheFailedPanelAtOnceAndWrongMovesTakeNothing) {
    StartScene(1);
    WrongUntilEnergy(0);
    // The energy is stored, so a new start cannot be used to get out of the failed state.
    Restart(1);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 0);
    EXPECT_TRUE(GroupShown(kFailed));
    // A report that slips through (a tap behind the panel) never stores energy below 0.
    control()->WrongAnswer();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 0);
    EXPECT_EQ(platform::Settings::Protected().GetInt("lumiray energy"), 0);
    // The capture has to exist before the back key is pressed, because MenuRequested may have to
    // find the request in the log.
    platform::LogCapture log;
    Back();  // the back key leaves to the menu's front page
    EXPECT_TRUE(MenuRequested(log));
    // Leaving a failed level does not ask for the package list, unlike the menu button of the
    // complete panel in the next test.
    EXPECT_FALSE(SceneLinks::isGoingToLevelSelect);
}

// Every entry starts a package at its first level: a run lost to energy says so on the
// failed panel, and the next entry of that package says why it starts afresh.
TEST_F(LevelPanelsTest, ARunLostToEnergyWarnsThatThePackageStartsAfreshAndTheNextEntrySaysWhy) {
    const std::string note = std::string(kFailedCard) + "/Restart Note";
    const std::string notice = "Canvas/Level Load Notice/Banner";
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Right");
    host->Advance(4.2);
    ASSERT_EQ(TextOf(kCounter), "2/3");
    WrongUntilEnergy(0);
    ASSERT_TRUE(GroupShown(kFailed));
    EXPECT_TRUE(Active(note));
    EXPECT_EQ(TextOf(note), "Kalau kamu ke menu sekarang, paket ini diulang dari awal.");
    // Energy grown back: the play-on button takes the note's place.
    host->Advance(5 * 60 + 1);
    EXPECT_TRUE(Active(std::string(kFailedCard) + "/Play On Button"));
    EXPECT_FALSE(Active(note));
    PlayerData::LostOne();
    host->Frame();
    EXPECT_TRUE(Active(note));

    // Back in the package (after a restart of the app, energy bought meanwhile).
    PlayerData::AddEnergy(5);
    Restart(1);
    EXPECT_EQ(TextOf(kCounter), "1/3");
    EXPECT_TRUE(Active(notice));
    EXPECT_EQ(TextOf(notice + "/Text"), "Paket diulang dari awal karena energimu habis.");
    host->Advance(3);
    EXPECT_FALSE(Active(notice));
    Restart(1);  // said once
    EXPECT_FALSE(Active(notice));

    // A run saved by a share, then left: no such notice.
    WrongUntilEnergy(0);
    Tap(std::string(kFailedCard) + "/Share Button");
    host->Frames(2);
    ASSERT_EQ(PlayerData::currentPlayerEnergy(), 1);
    Restart(1);
    EXPECT_FALSE(Active(notice));
    // Nor in another package than the one the energy ran out in.
    WrongUntilEnergy(0);
    PlayerData::AddEnergy(5);
    Restart(2);
    EXPECT_FALSE(Active(notice));
    Restart(1);
    EXPECT_FALSE(Active(notice));
}

TEST_F(LevelPanelsTest, ThePackageCompletePanelSharesForTheBonusAndReturnsToThePackageList) {
    StartScene(1);
    for (int i = 0; i < 3; ++i) {
        Tap(LevelPath(CurrentLevelName()) + "/Right");
        host->Advance(4.2);
    }
    ASSERT_TRUE(GroupShown(kComplete));
    EXPECT_EQ(PlayerData::playerCoin(), 600);
    const std::string share = std::string(kComplete) + "/Card/Share Button";
    EXPECT_EQ(TextOf(share + "/Bonus Badge/Text"), "+50");  // full energy: coins
    EXPECT_TRUE(platform::testing::BoxOf(*Find(share + "/Bonus Badge/Text")).Inside(platform::testing::BoxOf(*Find(share))));
    PressTwiceInOneFrame(share);
    host->Frames(2);
    EXPECT_EQ(PlayerData::playerCoin(), 650);
    EXPECT_EQ(shareService->requests.size(), 1u);
    platform::LogCapture log;
    Tap(std::string(kComplete) + "/Card/Menu Button");
    EXPECT_TRUE(MenuRequested(log));
    EXPECT_TRUE(SceneLinks::isGoingToLevelSelect);
}

// ---------------------------------------------------------------- the back key and the panel stack

TEST_F(LevelPanelsTest, WithTheShopOverTheFailedPanelBackClosesOnlyTheShopAndNothingWhileItSlides) {
    SetCoins(0);
    StartScene(1);
    WrongUntilEnergy(0);
    ASSERT_TRUE(GroupShown(kFailed));
    EXPECT_EQ(openPanels(), 1u);
    Tap(std::string(kFailedCard) + "/Refill Button");  // no coins: the shop slides in over it
    ASSERT_EQ(state(), GameState::ShopMenu);
    EXPECT_EQ(openPanels(), 2u);
    EXPECT_EQ(stack()->top(), Find(kShop)->GetComponent<ShopManager>());
    platform::LogCapture log;
    Back();  // the sliding shop keeps the press from the failed panel below
    EXPECT_FALSE(MenuRequested(log));
    EXPECT_EQ(state(), GameState::ShopMenu);
    WaitSlide();
    EXPECT_TRUE(OnScreen(kShopHolder));

    Back();  // the top one only
    WaitSlide();
    EXPECT_FALSE(MenuRequested(log));
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_TRUE(GroupShown(kFailed));
    EXPECT_EQ(openPanels(), 1u);
    EXPECT_EQ(stack()->top(), failed());
    Back();  // now the failed panel's: back to the menu
    EXPECT_TRUE(MenuRequested(log));
}

TEST_F(LevelPanelsTest, APanelClosedByItsOwnButtonLeavesTheStackAndTheBackKeyPausesAgain) {
    StartScene(1);
    WrongUntilEnergy(3);
    Tap(kAddEnergy);
    WaitSlide();
    ASSERT_EQ(state(), GameState::EnergyMenu);
    EXPECT_EQ(openPanels(), 1u);
    Tap(std::string(kEnergyShop) + "/Card/Close Button");
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_EQ(openPanels(), 0u);
    Back();  // with no panel open: the scene's own back action, the pause
    EXPECT_EQ(state(), GameState::PauseMenu);
    EXPECT_EQ(openPanels(), 1u);
    WaitSlide();
    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    WaitSlide();
    EXPECT_EQ(openPanels(), 0u);
    EXPECT_FALSE(Active(kPauseHolder));
}

TEST_F(LevelPanelsTest, ABackPressDuringAPanelsSlideIsDroppedNotKeptForLater) {
    StartScene(1);
    OpenHint(true);
    Back();  // closes the hint panel
    EXPECT_EQ(state(), GameState::HintMenu);
    Back();  // during its slide out: dropped (it does not pause once the panel is out)
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_EQ(openPanels(), 0u);
    host->Advance(1);
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_FALSE(OnScreen(kPauseHolder));
}

}  // namespace
}  // namespace panels_test

