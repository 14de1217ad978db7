// The energy handler: catch-up after time away (with its rounding), the countdown on the
// clock while the scene runs, pauses, restarts and the countdown text.
#include "tests/campaign/campaign_fixture.h"

#include <cmath>

#include "platform/ui/button.h"

namespace campaign_test {
namespace {

using platform::Clock;
using platform::LogCapture;
using platform::Settings;

class EnergyTest : public CampaignTest {
protected:
    // The stored state a previous run left: energy, countdown and the moment it left.
    void LeftEarlier(int energy, float countdown, double secondsAway) {
        Settings::Protected().SetInt("lumiray energy", energy);
        Settings::Plain().SetFloat("lumiray recovery left", countdown);
        Settings::Protected().SetString("lumiray lastlogin",
                                        PlayerData::DateTimeText(Clock::UtcNow().AddSeconds(-secondsAway)));
        ReloadCampaignState();
    }
    EnergyHandler* handler() { return EnergyHandler::Instance(); }
};

}  // namespace

TEST_F(EnergyTest, CatchUpAfterTimeAway) {
    struct Case {
        int energy;
        float countdown;
        double away;
        int energyAfter;
        float countdownAfter;
    };
    const Case cases[] = {
        {3, 120, 100, 3, 20},
        {3, 120, 130, 4, 290},
        {1, 120, 1000, 4, 20},             // one, then two more
        {0, 120, 26 * 60, 5, 300},         // more than 25 minutes: full
        {0, 120, 25 * 60 + 29, 5, 91},     // 25 minutes to the nearest minute: stepwise, capped at 5
        {3, 91, 90.5, 3, 1},               // 90.5 s rounds to 90 (halves to even)
        {3, 91, 91.5, 4, 299},             // 91.5 s rounds to 92
        {3, 120, -50, 3, 170},             // clock set back: nothing granted, the countdown grows
        {3, 120, -500, 3, 300},            // ... and is clamped to the period
        {5, 120, 4000, 5, 120},            // full energy: nothing to catch up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.energy << " " << c.countdown << " " << c.away);
        // The stored moment keeps whole seconds; the fraction of the time away is clock time.
        Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        const double whole = std::floor(c.away);
        LeftEarlier(c.energy, c.countdown, whole);
        Clock::Advance(c.away - whole);
        host->Restart();
        auto* energy = engine().sceneRoot().CreateChild("Energy Handler")->AddComponent<EnergyHandler>();
        energy->InitEnergy();  // what its first frame runs, without moving the clock
        EXPECT_EQ(PlayerData::currentPlayerEnergy(), c.energyAfter);
        EXPECT_EQ(Settings::Protected().GetInt("lumiray energy", 5), c.energyAfter);
        EXPECT_NEAR(energy->secondLeftforNextEnergy, c.countdownAfter, 0.001);
        EXPECT_EQ(energy->totalEnergy(), c.energyAfter);
    }
}

TEST_F(EnergyTest, TheSceneShowsTheEnergyAfterTheCatchUp) {
    LeftEarlier(1, 120, 1000);
    StartScene(1);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(ActiveEnergyIcons(), 4);
    EXPECT_NEAR(handler()->secondLeftforNextEnergy, 20, 0.1);
}

TEST_F(EnergyTest, FullRecoveryCountdownDropsToZeroAtTheNextStep) {
    LeftEarlier(0, 120, 26 * 60);
    LogCapture log;
    StartScene(1);
    EXPECT_TRUE(log.Contains("Reset energy to 5"));
    EXPECT_TRUE(log.Contains("Total away in second: 1560"));
    host->Frames(3);
    EXPECT_EQ(handler()->secondLeftforNextEnergy, 0);
    EXPECT_EQ(TextOf("Canvas/HUD/Energy HUD/Countdown"), "");
    EXPECT_FALSE(Active("Canvas/HUD/Energy HUD/Add Energy"));
}

TEST_F(EnergyTest, TheEnergyRefillsOnTheClockWhileTheSceneRuns) {
    StartScene(1);
    host->Frames(2);
    EXPECT_FALSE(Active("Canvas/HUD/Energy HUD/Add Energy"));  // full energy
    Tap(LevelPath("Uji Satu") + "/Wrong");
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);
    EXPECT_TRUE(Active("Canvas/HUD/Energy HUD/Add Energy"));
    host->Advance(0.5);
    EXPECT_EQ(TextOf("Canvas/HUD/Energy HUD/Countdown"), "+1 dalam 04:59");
    host->Advance(299.7);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(ActiveEnergyIcons(), 4);
    EXPECT_GT(handler()->secondLeftforNextEnergy, 298);
    host->Advance(300.5);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(ActiveEnergyIcons(), 5);
    host->Frames(2);
    EXPECT_EQ(TextOf("Canvas/HUD/Energy HUD/Countdown"), "");
    EXPECT_FALSE(Active("Canvas/HUD/Energy HUD/Add Energy"));
    EXPECT_EQ(handler()->secondLeftforNextEnergy, 0);
}

TEST_F(EnergyTest, TimeAwayIsCreditedWhenTheAppResumes) {
    LogCapture log;
    StartScene(1);
    for (int i = 0; i < 4; ++i) Tap(LevelPath("Uji Satu") + "/Wrong");
    ASSERT_EQ(PlayerData::currentPlayerEnergy(), 1);
    host->Advance(100);  // the countdown stands near 200 s
    const float before = handler()->secondLeftforNextEnergy;
    engine().SendAppPause(true);
    EXPECT_TRUE(log.Contains("Game Saved at: "));
    EXPECT_NEAR(Settings::Plain().GetFloat("lumiray recovery left"), before, 0.001);
    EXPECT_EQ(Settings::Protected().GetString("lumiray lastlogin"), PlayerData::DateTimeText(Clock::UtcNow()));
    Clock::Advance(before + 300 + 10);  // two energies' worth and 10 s of the next countdown
    engine().SendAppPause(false);
    host->Frame();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);
    EXPECT_NEAR(handler()->secondLeftforNextEnergy, 290, 1.5);
}

TEST_F(EnergyTest, TheCountdownSurvivesARestart) {
    StartScene(1);
    for (int i = 0; i < 3; ++i) Tap(LevelPath("Uji Satu") + "/Wrong");
    host->Advance(60);
    const float left = handler()->secondLeftforNextEnergy;
    host->Restart();  // quits: the countdown and the moment are stored
    EXPECT_NEAR(Settings::Plain().GetFloat("lumiray recovery left"), left, 0.001);
    Clock::Advance(30);
    ReloadCampaignState();
    StartScene(1);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 2);
    // Stored text keeps whole seconds, so up to a second more may count as away.
    EXPECT_NEAR(handler()->secondLeftforNextEnergy, left - 30, 1.1);
    EXPECT_EQ(ActiveEnergyIcons(), 2);
}

TEST_F(EnergyTest, CountdownText) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{65.5f, "+1 dalam 01:05"}, {9.99f, "+1 dalam 00:09"}, {600, "+1 dalam 10:00"},
                          {300, "+1 dalam 05:00"},   {0, "+1 dalam 00:00"},      {-0.01f, "+1 dalam 00:00"}};
    for (const Case& c : cases) EXPECT_EQ(EnergyHandler::CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(EnergyTest, BuyingEnergyWithCoins) {
    StartScene(1);
    for (int i = 0; i < 5; ++i) Tap(LevelPath("Uji Satu") + "/Wrong");
    ASSERT_EQ(PlayerData::currentPlayerEnergy(), 0);
    handler()->OnBuyMaxEnergy();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 250);
    EXPECT_EQ(ActiveEnergyIcons(), 5);
    EXPECT_EQ(control()->energyBought(), 5);
    handler()->OnBuyMaxEnergy();  // full already: the refill still costs (callers offer it below full only)
    EXPECT_EQ(PlayerData::playerCoin(), 0);
    handler()->OnBuyEnergyClick();  // not enough coins: nothing changes
    EXPECT_EQ(PlayerData::playerCoin(), 0);
    EXPECT_EQ(control()->energyBought(), 11);
}

TEST_F(EnergyTest, EnteringTheChallengePaysOneEnergyAfterTheAnimation) {
    StartScene(1);
    bool entered = false;
    platform::Node* icon = Find("Canvas/HUD/Energy HUD/Energy Icons/Energy 5");
    const platform::Vec3 start = icon->position();
    handler()->EnterChalengeLevel([&] { entered = true; });
    host->Advance(0.5);
    EXPECT_FALSE(entered);
    EXPECT_LT(icon->position().y, start.y);
    host->Advance(0.4);
    EXPECT_TRUE(entered);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(ActiveEnergyIcons(), 4);
    EXPECT_FLOAT_EQ(icon->position().y, start.y);
    // Once the energy is back, the icon is visible again.
    PlayerData::AddEnergy();
    handler()->CheckLife();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FLOAT_EQ(icon->GetComponent<platform::Image>()->GetAlpha(), 1);
}

}  // namespace campaign_test
