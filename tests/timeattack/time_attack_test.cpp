// "Time Attack" played through its input on the virtual clock: batches and the shrinking
// countdown, time-outs and wrong answers, the game-over panel and its one continue, the pause
// panel, and what a run records when it ends.
#include "tests/timeattack/time_attack_fixture.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/anim/skeleton_view.h"
#include "platform/testing/canvas_box.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sliding/panel_stack.h"

namespace timeattack_test {
namespace {

using platform::LogCapture;
using platform::Settings;

constexpr const char* kNotice = "Canvas/Speed Notice";
constexpr const char* kScore = "Canvas/HUD/Score/Score Text";
constexpr const char* kSeconds = "Canvas/HUD/Timer Bar/Seconds";
// The card has two faces. "Try Again" holds the continue and an end button, "Game Over" holds an
// end button of its own. Which face is up is told by kContinue and kEndFinal being active.
constexpr const char* kContinue = "Canvas/Game Over Panel/Card/Try Again/Continue Button";
constexpr const char* kEndOffer = "Canvas/Game Over Panel/Card/Try Again/End Button";
constexpr const char* kEndFinal = "Canvas/Game Over Panel/Card/Game Over/End Button";
constexpr const char* kBarFill = "Canvas/HUD/Timer Bar/Track/Fill";

}  // namespace

TEST_F(TimeAttackTest, ARunStartsWithAFullBatchThreeHeartsAndAFullCountdown) {
    LogCapture log;
    StartScene();
    ASSERT_NE(control(), nullptr);
    const auto& batch = control()->levelNameList();
    ASSERT_EQ(batch.size(), 5u);
    // The set drops repeats, so it still holds five names only if the five entries differ. The
    // fixture's pool has seven levels to draw them from.
    EXPECT_EQ(std::set<std::string>(batch.begin(), batch.end()).size(), 5u) << "a batch holds distinct levels";
    EXPECT_EQ(control()->currentLevelIndex(), 0);
    EXPECT_TRUE(log.Contains("0: [Level] " + batch[0]));
    EXPECT_TRUE(Active("Canvas/Game Panel/" + CurrentLevelName()));
    EXPECT_EQ(hearts()->totalHeart(), 3);
    EXPECT_EQ(hearts()->activeHeart(), 3);
    EXPECT_EQ(TextOf(kScore), "0");
    EXPECT_EQ(TextOf(kSeconds), "5");
    EXPECT_EQ(TextOf("Canvas/Speed Notice/Text"), "Hebat !!\nSpeed bertambah 15 % ");
    EXPECT_FALSE(Active(kNotice));
    EXPECT_FALSE(gameOver()->isOpen());
    EXPECT_NEAR(gameOverAlpha(), ChalengeGameOver::hiddenAlpha, 1e-6);
    // The recorder writes the music type's number and "on" or "off". StartScene puts it in place
    // before the first frame, so the scene's opening request is counted here.
    EXPECT_EQ(sound->Count("PlayMusic 2 on"), 1);

    // The countdown runs on the frame time and shows whole seconds.
    host->Advance(1.2);
    EXPECT_NEAR(control()->currentTimer(), 3.8, 0.05);
    // The number is rounded to the nearest second: 3.8 shows as 4 here, and 4.25 also shows as 4
    // in the pause test further down.
    EXPECT_EQ(TextOf(kSeconds), "4");
}

TEST_F(TimeAttackTest, AClearScoresAHundredAndRefillsTheCountdown) {
    StartScene();
    host->Advance(2);
    // Copied before the tap, because the clear moves the run on and the name is compared
    // afterwards.
    const std::string second = control()->levelNameList()[1];
    Tap(LevelPath("Right"));
    EXPECT_EQ(TextOf(kScore), "100");
    EXPECT_EQ(control()->totalScore(), 100);
    EXPECT_EQ(control()->currentLevelIndex(), 1);
    // Batch entries are paths such as "Test/Paket 1/Uji Satu", while a level on screen knows its
    // bare name. Cutting after the last slash leaves "Uji Satu".
    EXPECT_EQ(CurrentLevelName(), second.substr(second.rfind('/') + 1));
    // The two seconds already spent are not carried over: the next level starts from the full
    // five.
    EXPECT_NEAR(control()->currentTimer(), 5, 0.05);
    EXPECT_EQ(sound->Count("CoinSound"), 1);
}

TEST_F(TimeAttackTest, TheLastClearOfABatchShowsTheNoticeFreezesTheCountdownAndShrinksIt) {
    LogCapture log;
    StartScene();
    // A copy, not a reference: the fifth clear replaces the control's list, and the old last entry
    // is needed after that.
    const std::vector<std::string> first = control()->levelNameList();
    for (int i = 0; i < 4; ++i) ClearLevel();
    ASSERT_EQ(control()->currentLevelIndex(), 4);
    // A bare tap instead of ClearLevel, which would run frames until the notice is gone and skip
    // the state checked below.
    Tap(LevelPath("Right"));

    EXPECT_TRUE(Active(kNotice));
    EXPECT_TRUE(control()->isRandomizingLevel());
    // One batch takes 15 percent off: 5 * 0.85 = 4.25.
    EXPECT_FLOAT_EQ(control()->defaultTimer, 4.25f);
    EXPECT_NEAR(control()->currentTimer(), 4.25, 1e-4);
    EXPECT_TRUE(log.Contains(" - "));  // the countdown and the share it loses
    // The new batch is drawn before the level is made: play goes on at its first entry,
    // which is never the level just cleared.
    const std::vector<std::string>& next = control()->levelNameList();
    ASSERT_EQ(next.size(), 5u);
    // Two batches of five from a pool of seven share at least three levels, so a repeat at the
    // seam is a real possibility that the draw has to rule out.
    EXPECT_NE(next.front(), first.back());
    EXPECT_EQ(control()->currentLevelIndex(), 0);
    EXPECT_EQ(CurrentLevelName(), next.front().substr(next.front().rfind('/') + 1));

    // Together with the 0.1 s step below, this places the end of the notice between 1.1 and 1.2
    // seconds after the clear.
    host->Advance(1.1);
    EXPECT_NEAR(control()->currentTimer(), 4.25, 1e-4) << "frozen while the notice shows";
    EXPECT_TRUE(Active(kNotice));
    host->Advance(0.1);
    EXPECT_FALSE(Active(kNotice));
    EXPECT_FALSE(control()->isRandomizingLevel());
    host->Advance(1);
    // The countdown resumed somewhere within the last 0.1 s step, so it has run for 1.0 to 1.1
    // seconds by now. The expected value takes the middle of that range, and the tolerance covers
    // both ends.
    EXPECT_NEAR(control()->currentTimer(), 4.25 - 1.05, 0.05);
    EXPECT_EQ(TextOf(kScore), "500");
}

// defaultTimer after n batches; a level's countdown starts at it, never below 1.85 s.
TEST_F(TimeAttackTest, TheCountdownShrinksByFifteenPercentPerBatch) {
    struct Row {
        int batches;
        float defaultTimer;
        float start;
    };
    // Each value is the one before times 0.85. From the seventh batch on the two columns part:
    // 1.8857 * 0.85 = 1.6029 lies under the floor, so the level starts at 1.85 while defaultTimer
    // itself goes on shrinking.
    const Row rows[] = {{0, 5.0f, 5.0f},       {1, 4.25f, 4.25f},     {2, 3.6125f, 3.6125f},
                        {3, 3.0706f, 3.0706f}, {4, 2.61f, 2.61f},     {5, 2.2185f, 2.2185f},
                        {6, 1.8857f, 1.8857f}, {7, 1.6029f, 1.85f},  {8, 1.3625f, 1.85f}};
    StartScene();
    int done = 0;
    for (const Row& row : rows) {
        // done is kept between rows, so the table is one continuous run and each row plays just
        // the batches it still lacks. Starting over per row would lose the shrinking already
        // reached.
        for (; done < row.batches; ++done)
            for (int i = 0; i < 5; ++i) ClearLevel();
        EXPECT_NEAR(control()->defaultTimer, row.defaultTimer, 1e-3) << row.batches << " batches";
        EXPECT_NEAR(control()->countdownLength(), row.start, 1e-3) << row.batches << " batches";
        if (row.batches > 0) {
            EXPECT_NEAR(control()->currentTimer(), row.start, 0.04) << row.batches << " batches";
        }
    }
    EXPECT_EQ(control()->totalScore(), 8 * 5 * 100);
    // Full hearts show that no countdown ran out during the forty clears. A time-out would also
    // move the run on and upset the count of batches.
    EXPECT_EQ(hearts()->totalHeart(), 3);
}

TEST_F(TimeAttackTest, ARunOutCountdownExplodesCostsAHeartAndMovesOn) {
    LogCapture log;
    StartScene();
    const std::string second = control()->levelNameList()[1];
    // TimeOut runs 0.1 s past zero. The next level's countdown has therefore already lost about
    // that much when it is compared with 5 below, hence the wider tolerance.
    TimeOut();
    EXPECT_TRUE(log.Contains("Timer has been Reset"));
    EXPECT_TRUE(Active("Canvas/Explosion"));
    auto* boom = Find("Canvas/Explosion")->GetComponent<platform::SkeletonView>();
    EXPECT_EQ(boom->currentAnimation(0), "animation");
    // totalHeart drops at once, while activeHeart, the hearts still showing, follows when the
    // animation is done. That is why it is checked after the wait below.
    EXPECT_EQ(hearts()->totalHeart(), 2);
    EXPECT_EQ(control()->currentLevelIndex(), 1);
    EXPECT_EQ(CurrentLevelName(), second.substr(second.rfind('/') + 1));
    EXPECT_NEAR(control()->currentTimer(), 5, 0.1);
    EXPECT_EQ(TextOf(kScore), "0");
    EXPECT_EQ(sound->Count("OnWrongAnswerSound"), 1);
    host->Advance(1.5);
    EXPECT_EQ(hearts()->activeHeart(), 2);
    EXPECT_FALSE(Active("Canvas/Explosion")) << "the explosion goes once it has played";
    EXPECT_FALSE(gameOver()->isOpen());
}

TEST_F(TimeAttackTest, AWrongAnswerDuringTheExplosionLosesExactlyTwoHearts) {
    StartScene();
    TimeOut();
    EXPECT_EQ(hearts()->activeHeart(), 3) << "the lost heart waits for the explosion to fall";
    // The second loss comes while the first heart is still waiting to fall. Both must be carried
    // out: the total goes 3, 2, 1, and the hearts on screen have to catch up to 1 without dropping
    // one heart twice or forgetting one.
    WrongMove();
    EXPECT_EQ(hearts()->totalHeart(), 1);
    host->Advance(2);
    EXPECT_EQ(hearts()->activeHeart(), 1);
    // Hearts are lost from the back of the list, so the first one is the last to stand.
    EXPECT_TRUE(hearts()->hearts[0]->node().activeSelf());
    EXPECT_FALSE(gameOver()->isOpen());
}

TEST_F(TimeAttackTest, AResultForALevelThatIsNotClearLogsClearAndChangesNothing) {
    LogCapture log;
    StartScene();
    host->Advance(1);
    // Read ahead of the tap. The frames the tap itself takes are enough for the countdown to be
    // lower afterwards.
    const float before = control()->currentTimer();
    const std::string level = CurrentLevelName();
    WrongMove();  // the fixture's "Wrong" reports a success while its hidden answer is not found
    EXPECT_TRUE(log.Contains("Clear?"));
    EXPECT_TRUE(log.Contains("Wrong Move"));
    EXPECT_EQ(TextOf(kScore), "0");
    EXPECT_EQ(control()->totalScore(), 0);
    EXPECT_EQ(CurrentLevelName(), level) << "a wrong answer keeps the level";
    EXPECT_LT(control()->currentTimer(), before) << "and the countdown keeps running";
    EXPECT_EQ(hearts()->totalHeart(), 2);
}

// The game-over mascot and its bubble stand between the card and the question of the level
// behind them: the question of every level of the shipped pool stays readable.
TEST_F(TimeAttackTest, TheGameOverBubbleLeavesEveryPoolQuestionReadable) {
    using platform::testing::BoxOf;
    using platform::testing::CanvasBox;
    StartScene();
    const CanvasBox bubble = BoxOf(*Find("Canvas/Game Over Panel/Lose Avatar/Bubble"));
    const CanvasBox avatar = BoxOf(*Find("Canvas/Game Over Panel/Lose Avatar"));
    EXPECT_FALSE(bubble.Overlaps(BoxOf(*Find("Canvas/Game Over Panel/Card/Header"))));
    // Layout positions of top-anchored nodes count from the canvas's top edge, with y growing
    // upward, so this height is what turns them into canvas coordinates.
    const float top = engine().canvasSize().y;
    int questions = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(platform::Resources::Root() / "Levels/Tantangan")) {
        if (file.path().extension() != ".json") continue;
        auto text = platform::ReadFile(file.path());
        ASSERT_TRUE(text) << file.path();
        const nlohmann::json layout = nlohmann::json::parse(*text, nullptr, false);
        // The instruction text is a child of the level's root, anchored to the top.
        for (const auto& child : layout["root"].value("children", nlohmann::json::array())) {
            if (child.value("name", "") != "Instruction") continue;
            const auto& r = child["rect"];
            // The sum below holds for a top anchor alone. Another anchor would give a box in the
            // wrong place, so it stops the test instead of being compared.
            ASSERT_EQ(r.value("anchors", ""), "top") << file.path();
            const float y = top + r["pos"][1].get<float>(), h = r["size"][1].get<float>(), w = r["size"][0].get<float>();
            // The box is centred on x 540, the middle of a 1080 wide canvas. With a canvas 1920
            // high, a position of -300 and a height of 200 give a centre at 1620 and a box from
            // 1520 to 1720.
            const CanvasBox question{540 - w / 2, y - h / 2, 540 + w / 2, y + h / 2};
            EXPECT_FALSE(question.Overlaps(bubble)) << file.path();
            EXPECT_FALSE(question.Overlaps(avatar)) << file.path();
            ++questions;
        }
    }
    // The overlap checks sit inside the loops and would pass unnoticed if no question were found.
    // The count proves that boxes were really compared.
    EXPECT_GT(questions, 10);
}

TEST_F(TimeAttackTest, TheLastHeartLostByAWrongAnswerEndsTheRunAfterItsAnimation) {
    LogCapture log;
    StartScene();
    WrongMove();
    WrongMove();
    EXPECT_FALSE(log.Contains("heart is zero!"));
    WrongMove();
    // The run is over as soon as the last heart is lost, though the panel opens later. In between,
    // the countdown must already stand still, which the value read below is used to show.
    EXPECT_TRUE(control()->hasEnded());
    EXPECT_FALSE(gameOver()->isOpen()) << "the panel waits for the heart's animation";
    const float frozen = control()->currentTimer();
    host->Advance(0.8);
    EXPECT_TRUE(log.Contains("heart is zero!"));
    EXPECT_TRUE(gameOver()->isOpen());
    EXPECT_TRUE(Active("Canvas/Explosion"));
    EXPECT_FLOAT_EQ(gameOverAlpha(), 1);
    EXPECT_TRUE(gameOver()->blockRaycast());
    EXPECT_EQ(TextOf("Canvas/Game Over Panel/Card/Score"), "0");
    EXPECT_TRUE(Active(kContinue));
    EXPECT_FALSE(Active(kEndFinal));
    EXPECT_TRUE(Active("Canvas/Game Over Panel/Lose Avatar"));
    EXPECT_EQ(TextOf("Canvas/Game Over Panel/Lose Avatar/Bubble/Text"), "Nyawamu habis! Mau lanjut? Cuma sekali, lho.");
    EXPECT_EQ(sound->Count("GameOver"), 1);
    EXPECT_EQ(sound->Count("StopChannel"), 1);
    EXPECT_EQ(fanfare->gameOver, 1);
    host->Advance(0.7);  // the explosion has played: the heart that fell does not fall again
    EXPECT_EQ(hearts()->activeHeart(), 0);
    // Twice the full countdown of five seconds, so a countdown still running behind the panel
    // would have reached zero and shown up in the checks below.
    host->Advance(10);
    EXPECT_FLOAT_EQ(control()->currentTimer(), frozen) << "the countdown no longer runs";
    EXPECT_EQ(hearts()->totalHeart(), 0);
    EXPECT_EQ(hearts()->activeHeart(), 0);
}

TEST_F(TimeAttackTest, TheLastHeartLostByATimeOutOpensThePanelOnceAndStopsTheCountdown) {
    StartScene();
    TimeOut();
    TimeOut();
    EXPECT_EQ(hearts()->totalHeart(), 1);
    TimeOut();
    EXPECT_EQ(hearts()->totalHeart(), 0);
    // Unlike a wrong answer, where the panel waits for the heart's animation, a time-out has it
    // open within the 0.1 s that TimeOut runs past zero.
    EXPECT_TRUE(gameOver()->isOpen());
    EXPECT_TRUE(control()->hasEnded());
    // A run-out countdown behind the panel would open it a second time and spend the offer.
    host->Advance(12);
    EXPECT_TRUE(Active(kContinue));
    EXPECT_FALSE(Active(kEndFinal));
    EXPECT_EQ(sound->Count("GameOver"), 1);
}

TEST_F(TimeAttackTest, OnePaidContinueBringsThreeHeartsAndTheNextLevel) {
    LogCapture log;
    StartScene();
    ClearLevel();
    ClearLevel();
    // Two clears put the run at index 2, the level on which the hearts are lost. A continue skips
    // that level, so the entry expected next is index 3.
    const std::string next = control()->levelNameList()[3];
    // The resting places are taken before any loss, because a lost heart falls and its position
    // then no longer tells where it belongs.
    const std::vector<platform::Vec3> homes = [&] {
        std::vector<platform::Vec3> v;
        for (auto& h : hearts()->hearts) v.push_back(h->node().localPosition());
        return v;
    }();
    LoseAllHearts();
    ASSERT_TRUE(gameOver()->isOpen());
    EXPECT_EQ(TextOf("Canvas/Game Over Panel/Card/Score"), "200");
    EXPECT_EQ(TextOf("Canvas/Game Over Panel/Card/Best"), "Rekor baru!");
    EXPECT_EQ(PlayerData::playerCoin(), 500);

    Tap(kContinue);
    EXPECT_TRUE(log.Contains("game resumed."));
    // A continue costs 100 of the 500 coins a fresh game starts with.
    EXPECT_EQ(PlayerData::playerCoin(), 400);
    EXPECT_FALSE(gameOver()->isOpen());
    EXPECT_NEAR(gameOverAlpha(), ChalengeGameOver::hiddenAlpha, 1e-6);
    EXPECT_FALSE(gameOver()->blockRaycast());
    EXPECT_FALSE(Active("Canvas/Game Over Panel/Lose Avatar"));
    EXPECT_FALSE(control()->hasEnded());
    EXPECT_EQ(hearts()->totalHeart(), 3);
    // totalHeart is back at once, but the hearts on screen need one more frame before they can be
    // counted.
    host->Frame();
    EXPECT_EQ(hearts()->activeHeart(), 3);
    for (std::size_t i = 0; i < hearts()->hearts.size(); ++i) {
        // The hearts are used again after their fall, so the continue has to bring back both
        // opacity and height, not just switch them on.
        EXPECT_FLOAT_EQ(hearts()->hearts[i]->color.a, 1) << i;
        EXPECT_FLOAT_EQ(hearts()->hearts[i]->node().localPosition().y, homes[i].y) << i;
    }
    EXPECT_EQ(control()->totalScore(), 200) << "the score stays";
    EXPECT_EQ(control()->currentLevelIndex(), 3);
    EXPECT_EQ(CurrentLevelName(), next.substr(next.rfind('/') + 1));
    EXPECT_NEAR(control()->currentTimer(), 5, 0.05);
    // One request from the scene's start and one from the continue, since the game over had
    // stopped the music.
    EXPECT_EQ(sound->Count("PlayMusic 2 on"), 2);

    // Play goes on; the next game over offers only the end.
    ClearLevel();
    EXPECT_EQ(control()->totalScore(), 300);
    LoseAllHearts();
    ASSERT_TRUE(gameOver()->isOpen());
    EXPECT_FALSE(Active(kContinue));
    EXPECT_TRUE(Active(kEndFinal));
    EXPECT_EQ(TextOf("Canvas/Game Over Panel/Lose Avatar/Bubble/Text"), "Seru, kan? Coba lagi nanti, ya!");
    // The button is hidden now, so its handler is called directly. The handler itself has to
    // refuse a second continue and must not rely on the button being out of reach.
    gameOver()->OnConfirmButtonClick();
    EXPECT_EQ(PlayerData::playerCoin(), 400) << "no second continue";
    EXPECT_TRUE(gameOver()->isOpen());
}

TEST_F(TimeAttackTest, AContinueAtTheEndOfABatchStartsTheNextBatch) {
    StartScene();
    // Four clears lead to index 4, the batch's last entry. With no entry after it, the continue
    // has to draw a new batch.
    for (int i = 0; i < 4; ++i) ClearLevel();
    const std::string last = control()->levelNameList().back();
    LoseAllHearts();
    Tap(kContinue);
    EXPECT_TRUE(Active(kNotice));
    // The batch counts as finished though its last level was lost: the countdown shrinks to 5 *
    // 0.85, while the score stays at the 400 of the four clears.
    EXPECT_FLOAT_EQ(control()->defaultTimer, 4.25f);
    EXPECT_EQ(control()->currentLevelIndex(), 0);
    EXPECT_NE(control()->levelNameList().front(), last);
    host->Advance(1.2);
    EXPECT_FALSE(Active(kNotice));
    EXPECT_EQ(control()->totalScore(), 400);
}

TEST_F(TimeAttackTest, AContinueBeforeTheExplosionEndsKeepsTheNewHearts) {
    StartScene();
    TimeOut();
    TimeOut();
    TimeOut();  // the last heart: the explosion is still playing when the panel opens
    ASSERT_TRUE(gameOver()->isOpen());
    Tap(kContinue);
    // The old explosion would drop the last lost heart when it ends. The continue must have called
    // that off, or one of the new hearts would fall and activeHeart would be 2.
    host->Advance(1.5);  // past the end of the old explosion
    EXPECT_EQ(hearts()->totalHeart(), 3);
    EXPECT_EQ(hearts()->activeHeart(), 3);
    EXPECT_FALSE(control()->hasEnded());
    // About 1.5 of the 5 seconds are gone, which leaves some 3.5.
    EXPECT_LT(control()->currentTimer(), 4) << "the continued run's countdown runs";
}

TEST_F(TimeAttackTest, TheGameOverPanelSharesAScreenshotOfTheScore) {
    StartScene();
    ClearLevel();
    LoseAllHearts();
    Tap("Canvas/Game Over Panel/Card/Share Button");
    // The capture and the hand-over to the share service are spread over frames, so the request is
    // looked for after two of them.
    host->Frames(2);
    ASSERT_EQ(shareService->requests.size(), 1u);
    EXPECT_EQ(shareService->requests[0].picture, dir / "screenshot.png");
    EXPECT_EQ(shareService->requests[0].text, "Aku main Tantangan di Lumiray! Berani kalahkan skorku?");
    EXPECT_EQ(shareService->requests[0].title, "Bagikan skormu");
    EXPECT_EQ(PlayerData::playerCoin(), 500) << "the share pays nothing here";
    EXPECT_TRUE(gameOver()->isOpen());
}

TEST_F(TimeAttackTest, TooFewCoinsLeaveTheContinueDisabledAndTheEndStillWorks) {
    LogCapture log;
    // Spends the starting 500 coins before the scene loads. The assert below keeps the premise:
    // less than the 100 a continue costs.
    for (int i = 0; i < 5; ++i) PlayerData::UseCoin(SpendCoinType::RetryChalengeMode);
    ASSERT_LT(PlayerData::playerCoin(), 100);
    StartScene();
    ClearLevel();
    LoseAllHearts();
    ASSERT_TRUE(gameOver()->isOpen());
    EXPECT_FALSE(Find(kContinue)->GetComponent<platform::Button>()->interactable);
    // Goes past the disabled button to the handler, which has to check the coins on its own: the
    // panel stays open and no heart comes back.
    gameOver()->OnConfirmButtonClick();
    EXPECT_TRUE(gameOver()->isOpen());
    EXPECT_EQ(hearts()->totalHeart(), 0);
    Tap(kEndOffer);
    host->Frame();
    EXPECT_EQ(Settings::Protected().GetInt("lumiray highscore"), 100);
    EXPECT_TRUE(log.Contains("User haven't logged in to play games. Skipping to submit score"));
    EXPECT_TRUE(LeftForTheMenu(log));
}

TEST_F(TimeAttackTest, TheEndButtonRecordsTheScoreByTheLoginFlag) {
    struct Case {
        const char* name;
        int loginFlag;
        bool withManager;
        int storedBefore;
        int highscoreAfter;
        std::vector<int> submitted;
        const char* line;
    };
    // The score is 200 in each case, from two clears. The stored value decides the outcome without
    // a login, and the manager decides it with one.
    const Case cases[] = {
        {"not signed in: a better score is stored", 0, true, 100, 200, {}, "Skipping to submit score"},
        {"not signed in: a lower score is not", 0, false, 300, 300, {}, "Skipping to submit score"},
        {"signed in: the leaderboard gets it", 1, true, 100, 100, {200}, nullptr},
        {"signed in without a manager", 1, false, 100, 100, {}, "Play Gamesis null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own empty data folder and fresh process state. The framework's own
        // SetUp is undone first, and the last case is left for its TearDown.
        TearDown();
        SetUp();
        // Written after SetUp, which reopens the stores on the new folder, and before the scene
        // starts, so the run sees these values.
        Settings::Plain().SetInt("lumiray log in", c.loginFlag);
        Settings::Protected().SetInt("lumiray highscore", c.storedBefore);
        // The recorder is a member of the fixture and keeps its list through TearDown, so scores
        // of an earlier case would show up in this one.
        leaderboard.submitted.clear();
        if (c.withManager) GameServicesLink::Register(&leaderboard);
        LogCapture log;
        StartScene();
        ClearLevel();
        ClearLevel();
        LoseAllHearts();
        EXPECT_EQ(TextOf("Canvas/Game Over Panel/Card/Best"),
                  c.storedBefore < 200 ? "Rekor baru!" : "Rekor: " + std::to_string(c.storedBefore));
        Tap(kEndOffer);
        // With the login flag set, the stored score stays at 100 even though 200 is better: that
        // path goes to the leaderboard and leaves the local record alone.
        EXPECT_EQ(Settings::Protected().GetInt("lumiray highscore"), c.highscoreAfter);
        EXPECT_EQ(leaderboard.submitted, c.submitted);
        // A null line marks the case that has no log message to look for.
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line));
        }
        EXPECT_TRUE(LeftForTheMenu(log));
    }
}

TEST_F(TimeAttackTest, LeavingByTheBackKeyOrThePausePanelRecordsNothing) {
    Settings::Protected().SetInt("lumiray highscore", 0);
    {
        // The capture ends with this block. A "not found" line for the menu from the first exit
        // therefore cannot pass for the second one.
        LogCapture log;
        StartScene();
        ClearLevel();
        LoseAllHearts();
        Back();
        EXPECT_TRUE(LeftForTheMenu(log));
        // pause() is null once the menu has replaced the scene, because the control it is reached
        // through is gone.
        if (ChalengeQuitMenu* menu = pause()) {  // still here where the menu is not built
            EXPECT_FALSE(menu->isOpenend() || menu->isTranslating()) << "the panel owns the back key";
        }
        EXPECT_EQ(Settings::Protected().GetInt("lumiray highscore"), 0);
    }
    {
        // The first exit may have replaced the scene, so it is loaded again. The recorders are not
        // put back, as nothing below counts sounds.
        ASSERT_TRUE(engine().LoadSceneNow("Time Attack"));
        host->Frame();
        LogCapture log;
        ClearLevel();
        Tap("Canvas/HUD/Pause Button");
        host->Advance(0.6);
        ASSERT_TRUE(pause()->isOpenend());
        Tap("Canvas/Pause Panel/Pause/Card/Menu Button");
        host->Frame();
        EXPECT_TRUE(LeftForTheMenu(log));
        EXPECT_EQ(Settings::Protected().GetInt("lumiray highscore"), 0);
    }
}

TEST_F(TimeAttackTest, ThePausePanelFreezesTheCountdownAndIgnoresRequestsWhileSliding) {
    StartScene();
    host->Advance(1);
    // The closed panel's x is kept for the end of the test, where the panel must be back in
    // exactly this place.
    const float parked = Find("Canvas/Pause Panel")->position().x;
    Back();
    EXPECT_TRUE(pause()->isTranslating());
    EXPECT_TRUE(control()->isPopUp());
    EXPECT_FALSE(Find("Canvas/HUD/Pause Button")->GetComponent<platform::Button>()->interactable);
    const float frozen = control()->currentTimer();
    Back();  // during the slide: dropped
    host->Advance(0.6);
    EXPECT_TRUE(pause()->isOpenend());
    host->Advance(3);
    EXPECT_FLOAT_EQ(control()->currentTimer(), frozen);
    EXPECT_TRUE(control()->currentLevel()->node().pausedSelf()) << "the level's own timers wait too";
    // 540 is the middle of the 1080 wide canvas: the slide has ended with the panel centred.
    EXPECT_NEAR(Find("Canvas/Pause Panel")->position().x, 540, 1);

    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    host->Advance(0.6);
    EXPECT_FALSE(pause()->isOpenend());
    EXPECT_FALSE(control()->isPopUp());
    EXPECT_FALSE(control()->currentLevel()->node().pausedSelf());
    EXPECT_FALSE(Active("Canvas/Pause Panel"));
    EXPECT_FLOAT_EQ(Find("Canvas/Pause Panel")->position().x, parked);  // the next open slides the same way
    EXPECT_TRUE(Find("Canvas/HUD/Pause Button")->GetComponent<platform::Button>()->interactable);
    host->Advance(1);
    // One second after the resume nearly all of it must be gone from the countdown. The 0.1 s of
    // slack allows for a frame or two at the edges.
    EXPECT_LT(control()->currentTimer(), frozen - 0.9f);
}

TEST_F(TimeAttackTest, ThePausePanelClosedByItsResumeButtonLeavesTheBackKeyToTheScene) {
    StartScene();
    host->Advance(1);
    Tap("Canvas/HUD/Pause Button");
    host->Advance(1);
    ASSERT_TRUE(pause()->isOpenend());
    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    host->Advance(1);
    ASSERT_FALSE(pause()->isOpenend());
    auto* stack = Orvex::Lumiray::Panels::PanelStack::Find(&engine());
    ASSERT_NE(stack, nullptr);
    // Closing by the button must also take the panel off the stack. A closed panel left on it
    // would receive the next back key, and the scene would not get it.
    EXPECT_EQ(stack->size(), 0u);
    Back();  // no panel open: the scene's back action opens the pause panel again
    EXPECT_TRUE(pause()->isTranslating());
    host->Advance(1);
    EXPECT_TRUE(pause()->isOpenend());
    EXPECT_EQ(stack->top(), pause());
    Back();  // and closes it
    host->Advance(1);
    EXPECT_FALSE(pause()->isOpenend());
    EXPECT_FALSE(control()->isPopUp());
}

// The bar's width offset is the share of the countdown already gone, of the level's full
// countdown (the number shows what is left).
::testing::AssertionResult BarShowsTheCountdown(platform::Node* bar, float left, float full) {
    // With 3.5 of 5 seconds left, 0.3 of the countdown is gone and the offset is 0.3 of barTarget.
    // The clamp keeps the share between 0 and 1 if the time left lies outside the full length.
    const float expected = TimeAttackControl::barTarget * (1 - std::clamp(left / full, 0.0f, 1.0f));
    // A null bar falls through to the failure, which then reports a width of 0 instead of reading
    // the node.
    if (bar && std::abs(bar->sizeDelta().x - expected) < 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bar " << (bar ? bar->sizeDelta().x : 0) << ", countdown " << left << " of "
                                         << full << " wants " << expected;
}

TEST_F(TimeAttackTest, TheBarAndTheSecondsFollowOneCountdownThroughNoticeAndPause) {
    StartScene();
    platform::Node* bar = Find(kBarFill);
    ASSERT_NE(bar, nullptr);
    host->Advance(1.5);
    EXPECT_TRUE(BarShowsTheCountdown(bar, control()->currentTimer(), 5));
    TimeOut();  // the countdown refills after the explosion
    host->Advance(0.7);
    EXPECT_TRUE(BarShowsTheCountdown(bar, control()->currentTimer(), 5));

    // The batch's last clear, then the pause while the speed-up notice shows.
    while (control()->currentLevelIndex() < 4) ClearLevel();
    Tap(LevelPath("Right"));
    ASSERT_TRUE(Active(kNotice));
    Tap("Canvas/HUD/Pause Button");
    // Long enough for the notice to end while the pause panel is open. The end of the notice must
    // not start the countdown, because the pause still holds it.
    host->Advance(3);
    EXPECT_FALSE(Active(kNotice));
    EXPECT_NEAR(control()->currentTimer(), 4.25, 1e-4);
    EXPECT_TRUE(BarShowsTheCountdown(bar, 4.25f, 4.25f)) << "frozen with the countdown";
    EXPECT_EQ(TextOf(kSeconds), "4");
    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    host->Advance(0.6 + 2);
    // The slide out takes up to 0.6 s and two more seconds follow: 4.25 - 2 = 2.25, just under the
    // limit.
    EXPECT_LT(control()->currentTimer(), 2.3);  // running again
    EXPECT_TRUE(BarShowsTheCountdown(bar, control()->currentTimer(), 4.25f));
}

TEST_F(TimeAttackTest, ATapOnTheLevelWhileThePauseSlidesInIsNoMove) {
    StartScene();
    // Two hearts go first, so a single wrong tap that got through during the slide would end the
    // run and be plain to see.
    WrongMove();
    WrongMove();
    host->Advance(1);
    ASSERT_EQ(hearts()->totalHeart(), 1);
    Tap("Canvas/HUD/Pause Button");
    ASSERT_TRUE(pause()->isTranslating());
    WrongMove();  // the panel is not over the level yet
    Tap(LevelPath("Right"));
    host->Advance(1);
    EXPECT_EQ(hearts()->totalHeart(), 1);
    EXPECT_FALSE(control()->hasEnded());
    EXPECT_EQ(control()->totalScore(), 0);

    Tap("Canvas/Pause Panel/Pause/Card/Resume Button");
    host->Advance(0.6);
    ClearLevel();  // the level takes taps again
    EXPECT_EQ(control()->totalScore(), 100);
}

// Two fingers on the offer's two buttons, both presses delivered in one frame: one choice
// is taken, never both.
TEST_F(TimeAttackTest, EndAndContinueInOneFrameTakeOneChoice) {
    for (const bool endFirst : {true, false}) {
        SCOPED_TRACE(endFirst ? "end first" : "continue first");
        StartScene();
        LoseAllHearts();
        ASSERT_TRUE(gameOver()->isOpen());
        // Opened after the panel is up, so a request for the menu found in it comes from the two
        // presses.
        LogCapture log;
        // Both presses land before the frame ends (the scene load the end asks for comes after).
        for (const char* button : {endFirst ? kEndOffer : kContinue, endFirst ? kContinue : kEndOffer})
            Find(button)->GetComponent<platform::Button>()->Press();
        host->Frame();
        const bool paid = PlayerData::playerCoin() == 400;
        // Exactly one of the two may be true. Both true would mean the coins were taken and the
        // run left as well; both false would mean neither press counted.
        EXPECT_NE(paid, LeftForTheMenu(log)) << "coins " << PlayerData::playerCoin();
        EXPECT_EQ(paid, !endFirst);
        // The next round again reads a balance of 400 as "paid", which holds only if it starts
        // from 500.
        Settings::Protected().SetInt("lumiray coin", 500);
        FreshGame();
    }
}

TEST_F(TimeAttackTest, HeartsNeverGoBelowZeroAndOnlyTheLastLossRunsTheCompletion) {
    StartScene();
    HeartHandler* h = hearts();
    int completions = 0;
    for (int expected : {2, 1, 0}) {
        h->MinusOne();
        EXPECT_EQ(h->totalHeart(), expected);
        // MinusOne takes the life and WrongAnswer plays the loss. The callback is handed over each
        // time, but may run just for the loss that leaves zero, and not before the animation is
        // through.
        h->WrongAnswer([&] { ++completions; });
        host->Advance(0.8);
        EXPECT_EQ(completions, expected == 0 ? 1 : 0);
    }
    // A fourth loss with nothing left must keep the total at 0.
    h->MinusOne();
    EXPECT_EQ(h->totalHeart(), 0);
    h->ResetHeart();
    EXPECT_EQ(h->totalHeart(), 3);
    host->Frame();
    EXPECT_EQ(h->activeHeart(), 3);
}

TEST_F(TimeAttackTest, AMissingOrBrokenLevelIsLoggedAndTheCountdownMovesOn) {
    // The hand-over is replaced before StartScene, because the scene takes its pool from there
    // when it starts. One entry has no layout, the other a layout without a level component.
    SceneLinks::timeAttackPackage = Data::LevelPackage(
        "Rusak", -1,
        {Data::LevelInfo("Test/Paket 4/Tidak Ada", GameDifficulty::Easy),
         Data::LevelInfo("Test/Paket 5/Tanpa Level", GameDifficulty::Easy)});
    LogCapture log;
    StartScene();
    EXPECT_TRUE(log.Contains("Time Attack: the pool holds 2 levels, fewer than a batch of 5"));
    // One entry fails at the start and the other after this time-out. The draw may put either
    // first, so both messages are looked for once both have been tried.
    TimeOut();
    EXPECT_TRUE(log.Contains("There's no level with name \"Levels/Test/Paket 4/Tidak Ada\" at Resources folder"));
    EXPECT_TRUE(log.Contains("There's no Level component at Tanpa Level"));
    EXPECT_EQ(hearts()->totalHeart(), 2);
    // No level could be made, so the fixture's helper finds a null level and returns an empty
    // name. The countdown ran and cost a heart all the same.
    EXPECT_EQ(CurrentLevelName(), "");
}

TEST_F(TimeAttackTest, WithoutAHandOverTheDefaultPoolIsPlayed) {
    // Takes back the pool the fixture set up, which leaves the scene to fall back on the one it
    // has itself.
    SceneLinks::timeAttackPackage.reset();
    StartScene();
    ASSERT_EQ(control()->levelNameList().size(), 5u);
    EXPECT_GE(TimeAttackControl::levelPackage.levelCount(), 12);
    // Looks up each entry's layout without loading it, so a misspelt path in the default pool is
    // found even if the draw does not pick that level.
    for (const auto& info : TimeAttackControl::levelPackage.levelInfoList)
        EXPECT_TRUE(platform::Layouts::Exists("Levels/" + info.levelName)) << info.levelName;
    EXPECT_NE(control()->currentLevel(), nullptr);
}

}  // namespace timeattack_test
