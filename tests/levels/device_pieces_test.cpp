// The whole-device pieces and typed letters, played in the headless "Game Scene" through
// player-script commands on the example levels (assets/Levels/Examples), with the state
// looked at between the script's steps: the HUD claims and the coin balance, the fake clear
// that stores nothing, the rules that change after the first move, the clock, the app switch,
// and the physical keyboard on the letter keyboards.
#include "level_harness.h"

#include <optional>
#include <sstream>

#include "levels/word_levels.h"
#include "pieces/device_pieces.h"
#include "platform/core/time.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_control.h"
#include "play/level_hud.h"
#include "progress/player_data.h"

using namespace Orvex::Lumiray;
using Components::AppSwitch;
using Components::ClockAnswer;
using Components::ClockReading;
using Components::DeviceAnswer;
using Components::HudTarget;
using Data::PlayerData;
using platform::DateTime;

namespace level_tests {
namespace {

// One example level as the only level of the package, in the real level scene; scripts run
// on it step by step, so that the test looks at the game between them.
class DeviceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEverything();
        Components::PieceRandom::Seed(11);
        platform::Layouts::ClearCache();
    }
    void TearDown() override {
        runner.reset();
        host.reset();
        lumiray::ResetProcessState();
        platform::Clock::UseSystem();
    }

    void Start(const std::string& example) { StartLevel("Levels/Examples/Paket 1/", example, 1); }
    // A campaign level: its one-level package list names it in the package of its folder.
    // With firstMove, that runs straight after the scene command, in the level's first frames.
    void StartLevel(const std::string& folder, const std::string& levelName, int package,
                    const std::string& firstMove = "") {
        name = levelName;
        ReloadCampaignState();
        std::string error;
        ASSERT_TRUE(StartPackage(package, error, folder + levelName + ".package")) << error;
        host = std::make_unique<platform::HeadlessHost>(AddModules);
        platform::ScriptHooks hooks;
        hooks.textOf = [](platform::Node& n) -> std::optional<std::string> {
            if (auto* t = n.GetComponent<platform::Text>()) return t->text();
            return std::nullopt;
        };
        runner = std::make_unique<platform::PlayerScriptRunner>(*host, hooks);
        Run("scene \"Game Scene\"\n" + (firstMove.empty() ? std::string("wait 0.5\n") : firstMove));
        ASSERT_NE(level(), nullptr) << levelName << " is not on screen";
    }

    // Runs script lines; every expectation in them must hold.
    void Run(const std::string& lines) {
        if (!runner) {
            ADD_FAILURE() << "no game is running";
            return;
        }
        std::ostringstream out;
        platform::ScriptResult r = runner->RunSource(lines, out);
        EXPECT_EQ(r.failed, 0) << lines << "\n" << out.str();
    }

    GameControl* control() const { return GameControl::instance(); }
    LevelParent* level() const { return control() ? control()->currentLevel() : nullptr; }
    platform::Node* Find(const std::string& path) const { return host->engine().FindNode(path); }
    std::string At(const std::string& path) const { return "\"Canvas/Game Panel/" + name + "/" + path + "\""; }
    template <typename T>
    T* PieceOfLevel() const {
        return level() ? level()->node().GetComponentInChildren<T>() : nullptr;
    }

    TempData data;
    std::unique_ptr<platform::HeadlessHost> host;
    std::unique_ptr<platform::PlayerScriptRunner> runner;
    std::string name;
};

// ---------------------------------------------------------------- the HUD

TEST_F(DeviceSceneTest, CoinDraggedToTheCatIsPaidWithoutSpendingACoin) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Koin Kucing"));
    ASSERT_EQ(PlayerData::playerCoin(), 500);
    // Let go beside the cat: the coin flies home, nothing is paid and nothing is wrong.
    Run("drag-by \"Canvas/HUD/Coins\" -700 -300\nwait 0.5\n");
    EXPECT_FALSE(Find("Canvas/Game Panel/" + name + "/Ikan")->activeSelf());
    EXPECT_EQ(Find("Canvas/Dragged Coin"), nullptr) << "the coin that flew back is gone";
    // On the cat, by hand: a coin follows the finger from the counter and is taken there, the
    // first of the two the fish costs.
    const platform::Vec2 from = Find("Canvas/HUD/Coins")->worldCenter();
    const platform::Vec2 to = Find("Canvas/Game Panel/" + name + "/Kucing")->worldCenter();
    platform::Input::FeedPointerDown(from);
    for (int i = 1; i <= 8; ++i) {
        platform::Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 8));
        host->Frame();
    }
    platform::Node* coin = Find("Canvas/Dragged Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_LT((coin->worldCenter() - to).Length(), 2.f);
    platform::Input::FeedPointerUp(to);
    host->Frames(2);
    EXPECT_TRUE(Find("Canvas/Game Panel/" + name + "/Ikan")->activeSelf());
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_FALSE(level()->isClear());
    Run("drag \"Canvas/HUD/Coins\" to " + At("Kucing") + "\nexpect-log \"Level Clear\"\n");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(Find("Canvas/Dragged Coin"), nullptr);
}

TEST_F(DeviceSceneTest, ClaimedPauseAnswersInsteadOfOpeningThePausePanel) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Jeda"));
    Run("tap \"Canvas/HUD/Pause Button\"\nwait 1\nexpect-log \"Level Clear\"\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame);
}

TEST_F(DeviceSceneTest, ClaimedHintShowsTheLevelsOwnMessageForFree) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Petunjuk"));
    Run("tap \"Canvas/Bottom Bar/Hint Button\"\nwait 1\nexpect-active " + At("Bisikan Teks") + "\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame) << "the hint panel stays shut";
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_FALSE(level()->isUsingHint()) << "no hint was bought";
    EXPECT_FALSE(level()->isClear());
}

TEST_F(DeviceSceneTest, LevelCounterTakesTapsOnlyWhileALevelClaimsIt) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Angka Level"));
    platform::Node* pill = Find("Canvas/HUD/Level Counter");
    EXPECT_EQ(platform::InputModule::HitTest(host->engine(), pill->worldCenter()), pill);
    Run("tap \"Canvas/HUD/Level Counter\"\nexpect-log \"Level Clear\"\n");

    // A level that claims nothing: the pill lets taps through to the level, as before.
    runner.reset();
    host.reset();
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Ketuk"));
    EXPECT_FALSE(LevelHud::IsClaimed(HudControl::LevelCounter));
    pill = Find("Canvas/HUD/Level Counter");
    EXPECT_NE(platform::InputModule::HitTest(host->engine(), pill->worldCenter()), pill);
    Run("tap \"Canvas/HUD/Level Counter\"\nexpect-no-log \"Wrong Move\"\nexpect-no-log \"Level Clear\"\n");
}

// A claimed HUD control dragged out of the HUD and let go over the level is used there, as a
// tap would use it; let go elsewhere its picture flies home. Unclaimed controls take no drags,
// and a tap that slips a little on a HUD button is still its tap.
TEST_F(DeviceSceneTest, ClaimedHudButtonDraggedOntoTheLevelIsPressedThere) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Petunjuk"));
    const std::string levelRoot = At("Bintang Besar");
    Run("drag \"Canvas/Bottom Bar/Hint Button\" to \"Canvas/HUD/Level Counter\"\nwait 0.5\nexpect-inactive " +
        At("Bisikan Teks") + "\n");
    EXPECT_EQ(Find("Canvas/Dragged Hint Button"), nullptr) << "the picture that flew home is gone";
    Run("drag \"Canvas/Bottom Bar/Hint Button\" to " + levelRoot + "\nwait 1\nexpect-active " + At("Bisikan Teks") + "\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(Find("Canvas/Dragged Hint Button"), nullptr);

    runner.reset();
    host.reset();
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Jeda"));
    Run("drag \"Canvas/HUD/Pause Button\" to " + At("Pelari") + "\nwait 1\nexpect-log \"Level Clear\"\n");

    // Nothing claims the buttons: a drag does nothing, a slipping tap is a tap.
    runner.reset();
    host.reset();
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Ketuk"));
    Run("drag-by \"Canvas/Bottom Bar/Hint Button\" 0 600\nwait 1\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame);
    Run("drag-by \"Canvas/HUD/Pause Button\" 14 0\nwait 1\n");
    EXPECT_EQ(control()->gameState(), GameState::PauseMenu);
}

// The blind tester's move in Lampu Dapur: the hint button's bulb dragged into the dark kitchen.
TEST_F(DeviceSceneTest, TheHintBulbDraggedIntoTheKitchenLightsIt) {
    ASSERT_NO_FATAL_FAILURE(StartLevel("Levels/Paket 6/", "Lampu Dapur", 6));
    Run("drag \"Canvas/Bottom Bar/Hint Button\" to " + At("Gelap") + "\nwait 0.5\nexpect-inactive " + At("Gelap") +
        "\n");
    Run("tap " + At("Garam") + "\nexpect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
}

// A player (or a player script) that acts at once: a move in the level's very first frame
// counts like any later one, for the attitude pieces and the HUD claims alike.
TEST_F(DeviceSceneTest, AMoveInTheLevelsVeryFirstFrameCounts) {
    struct Case {
        const char* level;
        const char* move;
    };
    const Case cases[] = {
        {"Contoh Angka Level", "tap \"Canvas/HUD/Level Counter\"\nwait 1\n"},      // HudTarget on a pill
        {"Contoh Tidur", "tilt 0 0 -1\nwait 1\n"},                                  // RotatePhone
        {"Contoh Tuang Air", "tilt 0 1 0\nwait 1\n"},                               // PhoneTilting
        {"Contoh Kotak Geser", "tilt 1 0 0\nwait 2.5\n"},                           // Accelerometer
    };
    std::optional<TempData> fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        runner.reset();
        host.reset();
        fresh.reset();
        fresh.emplace();
        ASSERT_NO_FATAL_FAILURE(StartLevel("Levels/Examples/Paket 1/", c.level, 1,
                                           c.move + std::string("expect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n")));
    }
    runner.reset();
    host.reset();
}

// The other controls, claimed by a piece added to a level that has none: what the control
// does, and whether its own action still runs.
TEST_F(DeviceSceneTest, EveryHudControlCanBeClaimed) {
    struct Case {
        HudControl control;
        const char* tap;
        DeviceAnswer answer;
        bool keepNormal;
        GameState after;
        int energy;
    };
    const Case cases[] = {
        {HudControl::Skip, "Canvas/Bottom Bar/Skip Button", DeviceAnswer::Success, false, GameState::InGame, 5},
        {HudControl::Energy, "Canvas/HUD/Energy HUD", DeviceAnswer::Success, false, GameState::InGame, 5},
        {HudControl::Coins, "Canvas/HUD/Coins", DeviceAnswer::WrongMove, false, GameState::InGame, 4},
        {HudControl::Hint, "Canvas/Bottom Bar/Hint Button", DeviceAnswer::None, true, GameState::HintMenu, 5},
        {HudControl::Pause, "Canvas/HUD/Pause Button", DeviceAnswer::WrongMove, true, GameState::PauseMenu, 4},
    };
    std::optional<TempData> fresh;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        runner.reset();
        host.reset();
        fresh.reset();
        fresh.emplace();  // every case on new progress
        ASSERT_NO_FATAL_FAILURE(Start("Contoh Ketuk"));
        auto* piece = level()->node().AddComponent<HudTarget>();
        piece->parent.Reset(level());
        piece->control = c.control;
        piece->answer = c.answer;
        piece->keepNormalAction = c.keepNormal;
        int uses = 0;
        piece->OnHudUse.Add([&uses] { ++uses; });
        Run(std::string("wait 0.2\ntap \"") + c.tap + "\"\nwait 1\n");
        EXPECT_EQ(uses, 1);
        EXPECT_EQ(level()->isClear(), c.answer == DeviceAnswer::Success);
        EXPECT_EQ(control()->gameState(), c.after);
        EXPECT_EQ(PlayerData::currentPlayerEnergy(), c.energy);
        EXPECT_EQ(PlayerData::playerCoin(), c.answer == DeviceAnswer::Success ? 600 : 500)
            << "only the package's first-clear reward moves the balance";
    }
    runner.reset();
    host.reset();
}

// ---------------------------------------------------------------- the fake clear

TEST_F(DeviceSceneTest, FakeClearLooksLikeTheRealOneAndStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Menang Palsu"));
    const int storedLevel = PlayerData::currentPlayerLevel();
    Run("tap " + At("Tombol") + "\nwait 0.5\nexpect-active \"Canvas/Win Panel\"\nexpect-active \"Canvas/Win Panel/Lanjut\"\n");
    EXPECT_FALSE(level()->isClear());
    EXPECT_FALSE(control()->isGameClear());
    EXPECT_FALSE(control()->hintButton->interactable) << "greyed as a clear greys it";
    EXPECT_EQ(PlayerData::currentPlayerLevel(), storedLevel);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(control()->currentLevelIndex(), 0);
    // As during a clear, the back key opens no pause panel over it.
    Run("back\nwait 0.5\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame);

    // It goes by itself; the level is still there and playable.
    Run("wait 3\nexpect-inactive \"Canvas/Win Panel\"\nexpect-inactive " + At("Lanjut") +
        "\nexpect-no-log \"Level Clear\"\n");
    EXPECT_TRUE(control()->hintButton->interactable);
    EXPECT_EQ(control()->currentLevel(), level());
    Run("tap " + At("Tombol Asli") + "\nexpect-log \"Level Clear\"\n");
}

TEST_F(DeviceSceneTest, RealClearWhileTheFakeShowsTakesThePanelOver) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Menang Palsu"));
    auto* fake = PieceOfLevel<Components::FakeLevelClear>();
    ASSERT_NE(fake, nullptr);
    Run("tap " + At("Tombol") + "\nwait 0.5\n");
    ASSERT_TRUE(fake->isShowing());
    fake->ReportSuccess();
    EXPECT_FALSE(fake->isShowing());
    EXPECT_TRUE(level()->isClear());
    // The lifted "Lanjut" went home, and the package-complete panel of the real clear shows.
    EXPECT_FALSE(Find("Canvas/Game Panel/" + name + "/Lanjut")->activeSelf());
    EXPECT_TRUE(control()->isFailedPanelOpen());
}

// ---------------------------------------------------------------- rules after the first move

TEST_F(DeviceSceneTest, FirstMovePlaysUnderTheFirstRulesThenTheRulesChange) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Aturan Baru"));
    auto* rules = PieceOfLevel<Components::RuleSwitch>();
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(Find("Canvas/Game Panel/" + name + "/Bulan")->activeSelf());
    // A tap on the HUD is not a move on the level.
    Run("tap \"Canvas/HUD/Level Counter\"\n");
    EXPECT_FALSE(rules->switched());
    Run("tap " + At("Bintang") + "\nexpect-text " + At("Instruction") +
        " \"Eh, aturannya ganti! Sekarang ketuk bulannya.\"\n");
    EXPECT_TRUE(rules->switched());
    EXPECT_FALSE(Find("Canvas/Game Panel/" + name + "/Bintang")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Game Panel/" + name + "/Bintang Lagi")->activeSelf());
    EXPECT_EQ(level()->hint, "Baca lagi perintahnya.");
    EXPECT_EQ(level()->instruction, "Eh, aturannya ganti! Sekarang ketuk bulannya.");
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5) << "the first move itself was no wrong move";
    Run("tap " + At("Bintang Lagi") + "\nexpect-log \"Wrong Move\"\n");
    Run("tap " + At("Bulan") + "\nexpect-log \"Level Clear\"\n");
}

// ---------------------------------------------------------------- the clock

TEST(ClockReadingTest, ReadsTheDateTimeAsThePlayerSeesIt) {
    const DateTime wednesday = DateTime::FromCivil(2026, 3, 4, 0, 5, 9);  // a Wednesday, just past midnight
    const DateTime evening = DateTime::FromCivil(2026, 12, 31, 23, 59, 59);
    struct Case {
        ClockReading reading;
        DateTime at;
        int value;
    };
    const Case cases[] = {
        {ClockReading::Hour, wednesday, 0},      {ClockReading::Hour12, wednesday, 12},
        {ClockReading::Hour, evening, 23},       {ClockReading::Hour12, evening, 11},
        {ClockReading::Minute, wednesday, 5},    {ClockReading::DayOfWeek, wednesday, 3},
        {ClockReading::DayOfMonth, evening, 31}, {ClockReading::Month, evening, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockAnswer::Read(c.reading, c.at), c.value) << static_cast<int>(c.reading);
    EXPECT_STREQ(ClockAnswer::DayName(3), "Rabu");
    EXPECT_STREQ(ClockAnswer::DayName(0), "Minggu");
    EXPECT_STREQ(ClockAnswer::MonthName(12), "Desember");
    // A change is seen across the hour and the day, not only within them.
    for (ClockReading r : {ClockReading::MinuteChanged, ClockReading::HourChanged, ClockReading::DayChanged})
        EXPECT_NE(ClockAnswer::Read(r, evening), ClockAnswer::Read(r, evening.AddSeconds(1))) << static_cast<int>(r);
    EXPECT_EQ(ClockAnswer::Read(ClockReading::HourChanged, evening), ClockAnswer::Read(ClockReading::HourChanged, evening.AddSeconds(-3599)));
}

class ClockAnswerTest : public LevelRootTest {};

TEST_F(ClockAnswerTest, TheCurrentHourIsRightAndEveryOtherWrong) {
    platform::Clock::UseVirtual(DateTime::FromCivil(2026, 3, 2, 14, 30, 0, DateTime::Kind::Utc));
    Level("LevelParent", "", R"({"name": "Jam", "components": [
        {"type": "ClockAnswer", "id": "jam", "fields": {"parent": {"ref": "game"}, "reading": "Hour12"}}]})");
    auto* clock = Find<ClockAnswer>("Level/Jam");
    ASSERT_NE(clock, nullptr);
    const int hour = platform::Clock::Now().hour();  // local: the machine's offset applies
    clock->Answer((hour + 1) % 12);
    clock->AnswerText("bukan angka");
    EXPECT_EQ(wrongs, 2);
    EXPECT_EQ(successes, 0);
    clock->Answer(hour);  // a 24-hour value reads the same on a 12-hour dial
    EXPECT_EQ(successes, 1);
    platform::Clock::UseSystem();
}

TEST_F(DeviceSceneTest, TodaysNameFollowsThePhonesDate) {
    for (const auto& [date, day] : std::vector<std::pair<std::string, std::string>>{
             {"2026-03-04 10:00:00", "Rabu"}, {"2026-03-08 10:00:00", "Minggu"}}) {
        SCOPED_TRACE(day);
        runner.reset();
        host.reset();
        ASSERT_NO_FATAL_FAILURE(Start("Contoh Hari Ini"));
        Run("clock \"" + date + "\"\nwait 0.2\n");
        const std::string shown = ClockAnswer::DayName(platform::Clock::Now().dayOfWeek());
        Run("tap " + At("Hari/" + shown) + "\nexpect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
        if (platform::Clock::LocalOffsetSeconds() == 0) {
            EXPECT_EQ(shown, day);
        }
    }
}

TEST_F(DeviceSceneTest, WaitingForTheNextMinuteClearsOnlyWhenItComes) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Jam Sekarang"));
    Run("clock \"2026-03-02 09:00:30\"\nwait 20\nexpect-no-log \"Level Clear\"\n");
    EXPECT_EQ(Find("Canvas/Game Panel/" + name + "/Layar")->GetComponent<platform::Text>()->text().size(), 5u);
    Run("wait 11\nexpect-log \"The clock moved on\"\nexpect-log \"Level Clear\"\n");
}

// ---------------------------------------------------------------- the app switch

TEST_F(DeviceSceneTest, LeavingTheGameLongEnoughClearsTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Pindah Aplikasi"));
    auto* away = PieceOfLevel<AppSwitch>();
    ASSERT_NE(away, nullptr);
    int returns = 0;
    away->OnReturn.Add([&returns] { ++returns; });
    // Too short a look away (the level asks for two seconds): back, nothing happens.
    Run("pause\nwait 1\nresume\nexpect-no-log \"Level Clear\"\n");
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(away->isAway());
    Run("resume\n");  // a resume without a pause is nothing
    EXPECT_EQ(returns, 1);
    Run("time-away 3\nexpect-log \"Level Clear\"\n");
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
}

// ---------------------------------------------------------------- typed letters

TEST_F(DeviceSceneTest, TypedLettersAndKeysWorkThePictureKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Ketik"));
    auto* keyboard = PieceOfLevel<Keyboard::VirtualKeyboard>();
    ASSERT_NE(keyboard, nullptr);
    Run("type \"ku-c1ng\"\n");  // what has no key types nothing
    EXPECT_EQ(keyboard->_insertedAnswer, "KUCNG");
    // Backspace deletes here; it is not the back key that opens the pause panel.
    Run("key backspace\nkey backspace\nwait 1\n");
    EXPECT_EQ(keyboard->_insertedAnswer, "KUC");
    EXPECT_EQ(control()->gameState(), GameState::InGame);
    Run("type \"ing\"\nkey enter\nexpect-log \"Level Clear\"\n");
}

TEST_F(DeviceSceneTest, KeysUnderAPanelTakeNoTypedLetters) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Ketik"));
    auto* keyboard = PieceOfLevel<Keyboard::VirtualKeyboard>();
    ASSERT_NE(keyboard, nullptr);
    Run("tap \"Canvas/Bottom Bar/Hint Button\"\nwait 1.5\n");
    ASSERT_EQ(control()->gameState(), GameState::HintMenu);
    Run("type \"kucing\"\nkey enter\nexpect-no-log \"Wrong Move\"\n");
    EXPECT_EQ(keyboard->_insertedAnswer, "");
    // Under the panel the keyboard holds no keys: Backspace is the back key again and closes it.
    Run("key backspace\nwait 1.5\n");
    EXPECT_EQ(control()->gameState(), GameState::InGame);
    // Escape is the back key even over the keyboard.
    Run("back\nwait 1.5\n");
    EXPECT_EQ(control()->gameState(), GameState::PauseMenu);
}

TEST_F(DeviceSceneTest, TypedLettersPressTheLetterKeysOfAGuessingLevel) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Tebak Huruf"));
    Run("type \"tahu\"\nexpect-no-log \"Wrong Move\"\n");
    Run("type \"x\"\nexpect-log \"Wrong Move\"\n");
    Run("type \"emp\"\nwait 2\nexpect-log \"Level Clear\"\n");
}

TEST_F(DeviceSceneTest, TypedLettersPickFreeTilesOfAJumble) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Acak Kata"));
    Run("type \"kucinx\"\nkey backspace\n");  // X is a filler tile: taken, then given back
    auto* jumble = dynamic_cast<JumbleWords*>(level());
    ASSERT_NE(jumble, nullptr);
    EXPECT_EQ(jumble->inputtedAnswer(), "KUCIN");
    Run("type \"g\"\nkey enter\nexpect-log \"Level Clear\"\n");
}

TEST_F(DeviceSceneTest, TypedLettersFillBothPanelsOfATwoWordJumble) {
    ASSERT_NO_FATAL_FAILURE(Start("Contoh Dua Kata"));
    Run("type \"buah jeruk\"\nexpect-text " + At("Jawaban/Teks") + " \"BUAH JERUK\"\nkey enter\nexpect-log \"Level Clear\"\n");
}

}  // namespace
}  // namespace level_tests
