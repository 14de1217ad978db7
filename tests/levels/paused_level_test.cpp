// A level waits while a panel covers it: shipped and example levels played through the input
// path in the headless "Game Scene", with the hint, pause or level-failed panel open for
// longer than the level's timer. Nothing the timer sets off happens (nor costs energy) under
// the panel, and once it closes the timer fires at the time it had left.
#include "level_harness.h"

#include <sstream>

#include "platform/core/resources.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/ui/text.h"
#include "play/game_control.h"
#include "progress/player_data.h"

using namespace Orvex::Lumiray;

namespace level_tests {
namespace {

constexpr const char* kHintButton = "Canvas/Bottom Bar/Hint Button";

// One level as its package's only level (its own one-level package list), played in chunks
// of player script; between chunks the test looks at the scene itself.
class PausedLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEverything();
        Components::PieceRandom::Seed(3);
        platform::Layouts::ClearCache();
    }
    void TearDown() override { GameControl::levelFolder = "Levels"; }

    // folder: "Paket 4" or "Examples/Paket 1"; energy: what the player has at the start.
    void Start(const std::string& folder, const std::string& level, int energy = 5) {
        _runner.reset();
        _host.reset();
        _data.reset();
        _data = std::make_unique<TempData>();
        if (energy != 5) platform::Settings::Protected().SetInt("lumiray energy", energy);
        ReloadCampaignState();
        std::string error;
        const bool example = folder.rfind("Examples", 0) == 0;
        const int number = example ? 1 : std::stoi(folder.substr(folder.find(' ') + 1));
        ASSERT_TRUE(StartPackage(number, error, "Levels/" + folder + "/" + level + ".package")) << error;
        _host = std::make_unique<platform::HeadlessHost>(AddModules);
        platform::ScriptHooks hooks;
        hooks.textOf = [](platform::Node& n) -> std::optional<std::string> {
            if (auto* t = n.GetComponent<platform::Text>()) return t->text();
            return std::nullopt;
        };
        _runner = std::make_unique<platform::PlayerScriptRunner>(*_host, hooks);
        _level = level;
        Play("scene \"Game Scene\"\nwait 0.5\n");
    }
    // Runs script lines; `expect-log` and `expect-no-log` look at this chunk's lines only.
    void Play(const std::string& source) {
        std::ostringstream out;
        const platform::ScriptResult result = _runner->RunSource(source, out);
        EXPECT_EQ(result.failed, 0) << out.str();
    }
    // A quoted path of a node of the level.
    std::string At(const std::string& node) const { return "\"Canvas/Game Panel/" + _level + "/" + node + "\""; }
    platform::Node* Find(const std::string& node) { return _host->engine().FindNode("Canvas/Game Panel/" + _level + "/" + node); }
    int energy() const { return Data::PlayerData::currentPlayerEnergy(); }
    bool LevelPaused() {
        GameControl* control = GameControl::instance();
        return control && control->currentLevel() && control->currentLevel()->node().pausedSelf();
    }

private:
    std::unique_ptr<TempData> _data;
    std::unique_ptr<platform::HeadlessHost> _host;
    std::unique_ptr<platform::PlayerScriptRunner> _runner;
    std::string _level;
};

TEST_F(PausedLevelTest, AWaitingLevelsClockStopsUnderEachPanelAndGoesOnAfter) {
    // The star comes out after 4 s of waiting; 1.5 s have gone when the panel opens, and the
    // back key closes it (0.35 s of slide): then the 2.5 s it had left.
    struct Case {
        const char* panel;
        const char* open;
        const char* holder;
        int energy;
    } cases[] = {
        {"hint", "tap \"Canvas/Bottom Bar/Hint Button\"", "Canvas/Hint Panel", 5},
        {"pause", "back", "Canvas/Pause Panel", 5},
        {"energy popup", "tap \"Canvas/HUD/Energy HUD/Add Energy\"", "Canvas/Energy Popup/Energy Holder", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Start("Examples/Paket 1", "Contoh Tunggu", c.energy);
        Play("wait 1\n" + std::string(c.open) + "\nwait 8\nexpect-inactive " + At("Bintang") + "\nexpect-active \"" +
             c.holder + "\"\n");
        EXPECT_TRUE(LevelPaused());
        Play("back\nwait 2.6\nexpect-inactive " + At("Bintang") + "\nexpect-inactive \"" + c.holder + "\"\n");
        EXPECT_FALSE(LevelPaused());
        Play("wait 0.5\nexpect-active " + At("Bintang") + "\ntap " + At("Bintang") + "\nexpect-log \"Level Clear\"\n");
        EXPECT_EQ(energy(), c.energy);
    }
}

TEST_F(PausedLevelTest, ATimedWrongMoveCostsNothingWhileTheHintIsReadAndComesAtItsTimeAfter) {
    // The camera's self-timer takes the photo 5 s after it is set: without you it is a wrong move.
    Start("Paket 8", "Foto Bersama");
    Play("tap " + At("Pengatur Waktu") + "\nwait 1\ntap \"" + kHintButton + "\"\nwait 10\n" +
         "expect-no-log \"Wrong Move\"\nexpect-active " + At("Berdetak") + "\n");
    EXPECT_EQ(energy(), 5);
    Play("back\nwait 3.9\nexpect-no-log \"Wrong Move\"\nwait 0.6\nexpect-log \"Wrong Move\"\nexpect-active " +
         At("Tanpa Kamu") + "\n");
    EXPECT_EQ(energy(), 4);
}

TEST_F(PausedLevelTest, AFallingObjectHangsInTheAirWhileThePauseMenuIsOpen) {
    // The third shake drops the last coconut (a 0.8 s fall) and wins once the level's clear
    // delay has run; the pause menu opens while it falls.
    Start("Paket 1", "Kelapa Jatuh");
    platform::Node* coconut = Find("Kelapa 3");
    ASSERT_TRUE(coconut);
    const float start = coconut->anchoredPosition().y;
    Play("shake\nwait 0.8\nshake\nwait 0.8\nshake\nwait 0.3\nback\nwait 0.1\n");
    const float y = coconut->anchoredPosition().y;
    EXPECT_LT(y, start) << "falling";
    EXPECT_TRUE(platform::Tweens::IsTweening(*coconut)) << "not yet down";
    Play("wait 6\nexpect-no-log \"Level Clear\"\n");
    EXPECT_EQ(coconut->anchoredPosition().y, y);
    Play("back\nwait 2.5\nexpect-log \"Level Clear\"\nexpect-no-log \"Wrong Move\"\n");
    EXPECT_LT(coconut->anchoredPosition().y, y);
    EXPECT_FALSE(platform::Tweens::IsTweening(*coconut)) << "down";
}

TEST_F(PausedLevelTest, AFakeClearDoesNotPopUpUnderTheHintPanel) {
    // The fake clear pops up 3 s into the level; the hint opens at 1 s, so 2 s are left after it.
    Start("Paket 1", "Adik Tidur");
    Play("wait 1\ntap \"" + std::string(kHintButton) + "\"\nwait 5\nexpect-no-log \"Fake level clear shown\"\n" +
         "expect-no-log \"Wrong Move\"\n");
    Play("back\nwait 1.5\nexpect-no-log \"Fake level clear shown\"\nwait 1.5\nexpect-log \"Fake level clear shown\"\n" +
         std::string("expect-active \"Canvas/Win Panel/Lanjut\"\n"));
    EXPECT_EQ(energy(), 5);
}

TEST_F(PausedLevelTest, UnderTheLevelFailedPanelTheLevelWaitsTillThePlayerPlaysOn) {
    // Every wrong move starts the 4 s wait again; the fifth opens the level-failed panel.
    Start("Examples/Paket 1", "Contoh Tunggu");
    std::string taps;
    for (int i = 0; i < 5; ++i) taps += "tap " + At("Cepat") + "\n";
    Play(taps + "wait 6\nexpect-inactive " + At("Bintang") + "\n");
    EXPECT_EQ(energy(), 0);
    EXPECT_TRUE(LevelPaused());
    // The energy clock runs on under the panel: one energy after five minutes lets the player on.
    Play("wait 300\nexpect-active \"Canvas/Level Failed Panel/Card/Play On Button\"\n"
         "expect-inactive " + At("Bintang") + "\ntap \"Canvas/Level Failed Panel/Card/Play On Button\"\n"
         "wait 3.6\nexpect-inactive " + At("Bintang") + "\nwait 0.6\nexpect-active " + At("Bintang") + "\n");
    EXPECT_EQ(energy(), 1);
    EXPECT_FALSE(LevelPaused());
}

}  // namespace
}  // namespace level_tests
