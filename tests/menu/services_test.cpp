// Game services through the menu with the platform double, the notice banner, the April-fool
// notice and the speech bubbles.
#include "tests/menu/menu_fixture.h"

#include "links/share.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"

namespace menu_test {
namespace {

using Reply = platform::ScriptedGameServices::Reply;

// Drives the game services through the manager that lives in the menu scene, while the double
// decides the platform's replies. OpenMenu has to come first, because games() finds the manager in
// the running scene.
class ServicesTest : public MenuTest {
protected:
    PlayGamesManager* games() { return PlayGamesManager::Find(); }
    // The reply is set before the call because the double answers during it: the tests read the
    // outcome at once, without running a frame.
    void SignIn(Reply reply) {
        gameServices->signIn = reply;
        games()->SignInToPlayGames(nullptr);
    }
};

// Two starts with one double. The first stores the permission but does not sign in; the second
// signs in by itself because the "lumiray log in" key is set.
TEST_F(ServicesTest, TheFirstStartGrantsTheTokenStepAndSignsInOnlyWhenAskedBefore) {
    OpenMenu();
    ASSERT_NE(games(), nullptr);
    EXPECT_EQ(platform::Settings::Protected().GetInt("lumiray permitted log in", 0), 1);
    EXPECT_EQ(gameServices->signInCalls, 0);
    EXPECT_EQ(GameServicesLink::Find(), games());

    // The same key that a successful sign-in from the leaderboard button stores, written by hand
    // here to act as a player who signed in earlier.
    platform::Settings::Plain().SetInt("lumiray log in", 1);
    host->Restart();
    ResetStatics();
    OpenMenu();
    // The double outlives the restart, so 1 is the total over both starts.
    EXPECT_EQ(gameServices->signInCalls, 1);
    EXPECT_TRUE(games()->isLoggedIn());
}

// One tap does it all when the player is signed out: sign in, remember it, ask the platform for
// the board and open the panel with the scores.
TEST_F(ServicesTest, TheLeaderboardButtonSignsInThenShowsTheScores) {
    OpenMenu();
    gameServices->signIn = Reply::Success;
    Tap("Canvas/Front Page/Icon Row/Leaderboard Button");
    EXPECT_EQ(gameServices->signInCalls, 1);
    EXPECT_TRUE(menu()->isLoggedIn());
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray log in", 0), 1);
    ASSERT_EQ(gameServices->shown.size(), 1u);
    EXPECT_TRUE(Active("Canvas/Leaderboard Panel"));
    EXPECT_EQ(TextOf("Canvas/Leaderboard Panel/Card/Scores"), "Belum ada skor. Main Tantangan dulu, yuk!");
    Back();
    EXPECT_FALSE(Active("Canvas/Leaderboard Panel"));
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);  // the back key closed only the panel

    // The player is signed in by now, so the score goes to the platform and comes back as the
    // first line of the board.
    games()->SubmitScore(300);
    Tap("Canvas/Front Page/Icon Row/Leaderboard Button");
    EXPECT_EQ(TextOf("Canvas/Leaderboard Panel/Card/Scores"), "1. Penguji - 300");
    host->Advance(2);
    EXPECT_FALSE(Active("Canvas/Loading Screen"));
}

// The banner and the block on sharing end together. Both still hold 2.6 s after the failure and
// are gone at 3.2 s, so the end lies between the two.
TEST_F(ServicesTest, AFailedSignInShowsTheBannerAndBlocksSharingUntilItFades) {
    OpenMenu();
    SignIn(Reply::Failure);
    EXPECT_FALSE(games()->isLoggedIn());
    EXPECT_EQ(TextOf("Canvas/Notice/Text"), ShareNotifyText::failPlayGamesText);
    EXPECT_TRUE(ShareLinks::isShareDelay);
    auto* banner = Find("Canvas/Notice")->GetComponent<platform::UiGroup>();
    EXPECT_EQ(banner->alpha, 1.f);
    host->Advance(2.6);
    EXPECT_TRUE(ShareLinks::isShareDelay);
    host->Advance(0.6);
    EXPECT_FALSE(ShareLinks::isShareDelay);
    EXPECT_EQ(banner->alpha, 0.f);
}

// Signed out, a score is kept locally if it beats the stored one: 80 against 100 is skipped, 120
// replaces it. Signed in, it goes to the platform, and the local value changes only when the
// platform refuses.
TEST_F(ServicesTest, ScoresGoToTheLeaderboardOrToTheLocalHighscore) {
    OpenMenu();
    platform::Settings::Protected().SetInt("lumiray highscore", 100);
    platform::LogCapture log;
    games()->SubmitScore(80);
    EXPECT_TRUE(log.Contains("User has higher score than this. Skipping set highscore at prefs"));
    games()->SubmitScore(120);
    EXPECT_EQ(PlayerData::currentHighscore(), 120);
    EXPECT_TRUE(gameServices->scores.empty());

    SignIn(Reply::Success);
    games()->SubmitScore(150);
    EXPECT_TRUE(log.Contains("Submiting score True"));
    EXPECT_EQ(PlayerData::currentHighscore(), 120);  // a taken report leaves the local one
    gameServices->score = Reply::Failure;
    games()->SubmitScore(200);
    EXPECT_TRUE(log.Contains("Submiting score False"));
    EXPECT_EQ(PlayerData::currentHighscore(), 200);  // a refused one is kept locally
}

// The callback is what records an achievement, so it may run only after the platform has accepted
// the report. Being signed out, an id without an achievement and a refused report must all leave
// it uncalled.
TEST_F(ServicesTest, AchievementsAreRecordedOnlyWhenThePlatformTookThem) {
    OpenMenu();
    std::vector<int> called;
    auto record = [&](int id) { called.push_back(id); };
    platform::LogCapture log;
    games()->UnlockAchievements(3, record);  // not signed in
    EXPECT_TRUE(log.Contains("User haven't login."));
    EXPECT_EQ(TextOf("Canvas/Notice/Text"), ShareNotifyText::haventLoggedIn);

    SignIn(Reply::Success);
    games()->UnlockAchievements(8, record);
    EXPECT_TRUE(log.Contains("There's no achievement for this level"));
    gameServices->progress = Reply::Failure;
    games()->UnlockAchievements(3, record);
    EXPECT_TRUE(called.empty());
    gameServices->progress = Reply::Success;
    games()->UnlockAchievements(3, record);
    EXPECT_EQ(called, std::vector<int>{3});
    // Two reports for four calls: the refused and the accepted one for id 3. The signed-out call
    // and id 8 never reached the platform.
    ASSERT_EQ(gameServices->progressReports.size(), 2u);
    EXPECT_EQ(gameServices->progressReports.back().first, games()->achievement[3]);
    EXPECT_EQ(gameServices->progressReports.back().second, 100.0);
}

// Opening the package list reports cleared packages that are not yet recorded. A refusal leaves
// the record unset, so the next visit tries again, and nothing is lost by a bad connection.
TEST_F(ServicesTest, AClearedPackageIsReportedAgainUntilThePlatformTakesIt) {
    platform::Settings::Protected().SetInt("level package-0", 1);
    OpenMenu();
    SignIn(Reply::Success);
    gameServices->progress = Reply::Failure;
    Tap("Canvas/Front Page/Play Button");
    EXPECT_FALSE(PlayerData::CheckAchievement(0));
    Back();
    gameServices->progress = Reply::Success;
    Tap("Canvas/Front Page/Play Button");
    EXPECT_TRUE(PlayerData::CheckAchievement(0));
    EXPECT_EQ(gameServices->progressReports.size(), 2u);
}

// The notice is remembered only after it has faded out by itself. Closing it hides it for this
// run, and leaving the scene keeps it due; neither writes the stored key.
TEST_F(ServicesTest, TheAprilFoolNoticeShowsOnceOnTheFirstOfApril) {
    platform::Clock::UseVirtual(platform::DateTime::FromCivil(2027, 4, 1, 9, 0, 0, platform::DateTime::Kind::Utc));
    // CheckDate decides from the clock and the stored key, so it runs after the clock is set and
    // before the menu opens and reads the flag.
    AprilFoolPopUp::CheckDate();
    ASSERT_TRUE(AprilFoolPopUp::isNeedToCall);
    OpenMenu();
    EXPECT_TRUE(Active("Canvas/April Fool"));
    // Closed before it fades: its timer ends with it, nothing is remembered, and it stays
    // away for the rest of this run.
    host->Advance(1);
    Tap("Canvas/April Fool/Card/Close Button");
    EXPECT_FALSE(Active("Canvas/April Fool"));
    platform::LogCapture log;
    // The notice lasts 3 + 1.25 = 4.25 s; the extra second shows that the timer of a closed notice
    // does not fire late and write the key.
    host->Advance(3 + 1.25 + 1);
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray april mop", 0), 0);
    EXPECT_FALSE(log.Contains("Canvas Group is null!"));
    engine().LoadSceneNow("Main Menu");
    host->Frame();
    EXPECT_FALSE(Active("Canvas/April Fool"));

    // The next start on the day shows it again, and letting it fade out remembers it.
    AprilFoolPopUp::CheckDate();
    engine().LoadSceneNow("Main Menu");
    host->Frame();
    EXPECT_TRUE(Active("Canvas/April Fool"));
    // Leaving the menu while it shows takes its timer along.
    AddScene("Elsewhere");
    engine().LoadSceneNow("Elsewhere");
    host->Advance(3 + 1.25 + 0.5);
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray april mop", 0), 0);
    // No CheckDate is needed here, unlike after the close button: the notice was left and not
    // dismissed, so it is still due.
    engine().LoadSceneNow("Main Menu");
    host->Frame();
    EXPECT_TRUE(Active("Canvas/April Fool"));
    host->Advance(3 + 1.25 + 0.1);
    EXPECT_FALSE(Active("Canvas/April Fool"));
    EXPECT_EQ(platform::Settings::Plain().GetInt("lumiray april mop", 0), 1);
    EXPECT_FALSE(AprilFoolPopUp::isNeedToCall);
    AprilFoolPopUp::CheckDate();
    EXPECT_FALSE(AprilFoolPopUp::isNeedToCall);

    platform::Clock::UseVirtual(platform::DateTime::FromCivil(2027, 4, 2, 9, 0, 0, platform::DateTime::Kind::Utc));
    // Clears the key again, so that the date alone keeps the notice away on the second of April.
    platform::Settings::Plain().SetInt("lumiray april mop", 0);
    AprilFoolPopUp::CheckDate();
    EXPECT_FALSE(AprilFoolPopUp::isNeedToCall);
}

TEST_F(ServicesTest, EvenBubblePicturesShowOnTheRightAndOddOnesOnTheLeft) {
    OpenMenu();
    auto* bubbles = engine().FindComponent<RandomizeBubbleText>();
    ASSERT_NE(bubbles, nullptr);
    // Pushes the next random bubble far beyond the few seconds of this test, where it could
    // replace a picture or change a scale.
    bubbles->nextSprite = 1000;  // no random bubble in between
    bubbles->Spawn(0);
    host->Advance(0.3);
    auto* right = Find("Canvas/Front Page/Mascot/Bubble Right");
    auto* left = Find("Canvas/Front Page/Mascot/Bubble Left");
    EXPECT_EQ(right->GetComponent<platform::Image>()->sprite.path, bubbles->bubbleTextList[0].path);
    EXPECT_NEAR(right->localScale().x, 1, 1e-3);
    bubbles->Spawn(1);
    host->Advance(0.3);
    EXPECT_EQ(left->GetComponent<platform::Image>()->sprite.path, bubbles->bubbleTextList[1].path);
    EXPECT_NEAR(left->localScale().x, 1, 1e-3);
    // The right bubble was spawned 3.6 s ago by now and has shrunk back without a call.
    host->Advance(3);
    EXPECT_NEAR(right->localScale().x, 0, 1e-3);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The avatar goes from x -200 to 200 within 2.05 s, is still there at 3.05 s and is back at its
// start by 3.35 s, too soon for a second slide of the same length.
TEST_F(ServicesTest, TheAvatarSlidesInHoldsAndSnapsBack) {
    OpenMenu();
    platform::Node* avatar = engine().sceneRoot().CreateChild("Avatar");
    platform::Node* finish = engine().sceneRoot().CreateChild("Finish");
    avatar->SetPosition({-200, 360, 0});
    finish->SetPosition({200, 360, 0});
    auto* popUp = avatar->AddComponent<PopUpAnimation>();
    // The target is set before the first frame runs, so the component has it when it starts.
    popUp->finishPosition.Reset(finish);
    host->Frame();
    // Only PopUpAnimation was added; the node must also answer to AvatarPopUp, the type through
    // which Move is started.
    AvatarPopUp* link = avatar->GetComponent<AvatarPopUp>();
    ASSERT_NE(link, nullptr);
    link->Move();
    host->Advance(2.05);
    EXPECT_NEAR(avatar->position().x, 200, 0.5);
    host->Advance(1.0);
    EXPECT_NEAR(avatar->position().x, 200, 0.5);  // held for showDuration
    host->Advance(0.3);
    EXPECT_NEAR(avatar->position().x, -200, 0.5);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

TEST_F(ServicesTest, BubblesComeByThemselvesWithinTheirInterval) {
    // Seeded before the menu opens, because the first interval is drawn as the scene starts; this
    // makes the run repeatable.
    RandomizeBubbleText::Seed(7);
    OpenMenu();
    auto* bubbles = engine().FindComponent<RandomizeBubbleText>();
    ASSERT_NE(bubbles, nullptr);
    // OpenMenu has already run a frame, which may have shortened the wait, hence the 0.1 below the
    // minimum. The maximum needs no such margin, since the wait only counts down.
    EXPECT_GE(bubbles->nextSprite, bubbles->_minInterval - 0.1f);
    EXPECT_LE(bubbles->nextSprite, bubbles->_maxInterval);
    auto shown = [&] {
        return Find("Canvas/Front Page/Mascot/Bubble Left")->localScale().x > 0.5f ||
               Find("Canvas/Front Page/Mascot/Bubble Right")->localScale().x > 0.5f;
    };
    bool seen = false;
    // Looks after each frame, up to 360 of them, because a bubble shrinks again and one long
    // advance could step over it.
    for (int i = 0; i < 60 * 6 && !seen; ++i) {
        host->Frame();
        seen = shown();
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace menu_test
