// The example levels: each loads without a layout problem, and is solved and failed
// through its player scripts in the headless "Game Scene", as the campaign plays it.
#include "level_harness.h"

#include <functional>
#include <sstream>

#include "platform/audio/audio_module.h"

#include "platform/core/resources.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/ui/text.h"
#include "play/game_control.h"
#include "progress/player_data.h"
#ifdef LEVEL_TESTS_HAVE_RENDER
#include "platform/render/render_module.h"
#endif

using namespace Orvex::Lumiray;

namespace level_tests {
namespace {

// Checks a folder of level layouts in two ways. The coverage tests join the text of the layout
// files and search it for quoted names, while the playing tests run the levels' scripts through
// Play. Play puts fresh campaign state in place, starts a one-level package, builds a headless
// host and runs the script, in that order. Player data such as energy is static and can be read
// after Play returns, but whatever belongs to the engine has to be copied out through the `after`
// callback.
const char* kFolder = "Levels/Examples";

// The "Paket 1" part is spelled again in Play and in the layout check, where the path is a
// resource name without the root. Moving the folder means changing all three.
std::filesystem::path ExampleDir() { return platform::Resources::Root() / kFolder / "Paket 1"; }

// Returns the stems of the .json files, sorted because directory order is unspecified. "Contoh
// Ketuk.json" gives "Contoh Ketuk", while "Contoh Ketuk.solve.script" is skipped for its
// extension.
std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception, so callers have to notice an empty result themselves.
    for (const auto& e : std::filesystem::directory_iterator(ExampleDir(), ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A script that cannot be read comes back as an empty string, the same as an empty script. The
// first coverage test turns both into a failure.
std::string ReadScript(const std::string& name, const char* kind) {
    auto text = platform::ReadFile(ExampleDir() / (name + "." + kind + ".script"));
    return text ? *text : std::string();
}

// Plays one script with the example as the only level of the package, chosen through the
// level's own package list.
platform::ScriptResult Play(const std::string& levelName, const std::string& source, std::string& output,
                            const std::function<void(platform::Engine&)>& after = {}) {
    // Declared before the host and the runner, so it is destroyed after them on return.
    TempData data;
    ReloadCampaignState();
    // As the start option does: package 1 of the level's own package list.
    std::string error;
    // For "Contoh Ketuk" the list is "Levels/Examples/Paket 1/Contoh Ketuk.package". If the start
    // fails, the error goes into both the output and the result, so callers need no second error
    // path.
    if (!StartPackage(1, error, std::string(kFolder) + "/Paket 1/" + levelName + ".package")) {
        output = error;
        return {0, 1, {error}};
    }
    platform::HeadlessHost host(AddModules);
    platform::ScriptHooks hooks;
#ifdef LEVEL_TESTS_HAVE_RENDER
    hooks.screenshot = [&host](const std::string& path) { return platform::CaptureScreen(host.engine(), path); };
#endif
    // A node without a Text gives nullopt, which keeps "no text here" apart from a Text that is
    // empty.
    hooks.textOf = [](platform::Node& n) -> std::optional<std::string> {
        if (auto* t = n.GetComponent<platform::Text>()) return t->text();
        return std::nullopt;
    };
    platform::PlayerScriptRunner runner(host, hooks);
    std::ostringstream out;
    platform::ScriptResult result = runner.RunSource(source, out);
    output = out.str();
    // Last chance to look at the engine: the host is destroyed when this function returns.
    if (after) after(host.engine());
    return result;
}

class ExampleLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEverything();
        // A fixed seed makes random piece choices repeat from run to run, which the fixed scripts
        // rely on.
        Components::PieceRandom::Seed(11);
        platform::Layouts::ClearCache();
    }
    // Play leaves static state behind, such as the player's energy, so it is reset before another
    // test can see it.
    void TearDown() override { lumiray::ResetProcessState(); }
};

TEST_F(ExampleLevelsTest, EveryLevelTypeHasAnExample) {
    const std::vector<std::string> types = {"TapGame", "TapItAll", "MultipleChoice", "DontTouchMe", "WaitingComponent",
                                            "SequenceButtonsManager", "PlusMinusNumber", "Calculator", "JumbleWords",
                                            "MultiJumbleWords", "HangmanGames", "TebakGambar"};
    std::string all;
    for (const auto& name : ExampleNames()) {
        auto text = platform::ReadFile(ExampleDir() / (name + ".json"));
        // An assert, because the text is dereferenced next. The checks below only expect, so one
        // run lists the problems of several levels.
        ASSERT_TRUE(text) << name;
        all += *text;
        EXPECT_FALSE(ReadScript(name, "solve").empty()) << name;
        EXPECT_FALSE(ReadScript(name, "wrong").empty()) << name;
        EXPECT_TRUE(platform::ReadFile(ExampleDir() / (name + ".package"))) << name;
        platform::LayoutResult check = platform::Layouts::Check(std::string(kFolder) + "/Paket 1/" + name);
        EXPECT_TRUE(check.ok()) << name << ": " << (check.errors.empty() ? "missing" : check.errors.front());
    }
    // The quotes around the name are part of the search, so a type cannot be found inside a longer
    // name, as DragObject would be inside DualDragObject in the next test.
    for (const auto& type : types) EXPECT_NE(all.find("\"" + type + "\""), std::string::npos) << type;
}

TEST_F(ExampleLevelsTest, EveryDragAndMotionTypeHasAnExample) {
    const std::vector<std::string> types = {
        "DragAndDropManager", "StoredDragAndDrop", "DragAndSequence", "MoveObjects", "ShakeManager",
        "SequenceShakeManager", "AnimationShake", "DragAndDropObject", "DragObject", "DualDragObject", "InteractedDrag",
        "VanishingSwipeObject", "MoveToPoints", "KulkasChangeTag", "Accelerometer", "AcceleroMultipleObjects",
        "PhoneTilting", "RotatePhone", "HiddenObject", "Gesture"};
    // The files are joined into one string, so the types may be spread over the levels in any way.
    // A file that cannot be read is skipped here, since the first test already asserts on it.
    std::string all;
    for (const auto& name : ExampleNames())
        if (auto text = platform::ReadFile(ExampleDir() / (name + ".json"))) all += *text;
    for (const auto& type : types) EXPECT_NE(all.find("\"" + type + "\""), std::string::npos) << type;
}

TEST_F(ExampleLevelsTest, EveryGesturePieceHasAnExample) {
    const std::vector<std::string> types = {"LongPressButton", "DoubleTapButton", "TwoFingerTap", "PinchScale",
                                            "TwoFingerTurn", "FlickObject"};
    std::string all;
    for (const auto& name : ExampleNames())
        if (auto text = platform::ReadFile(ExampleDir() / (name + ".json"))) all += *text;
    for (const auto& type : types) EXPECT_NE(all.find("\"" + type + "\""), std::string::npos) << type;
}

TEST_F(ExampleLevelsTest, EveryWholeDevicePieceHasAnExample) {
    std::string all;
    for (const auto& name : ExampleNames())
        if (auto text = platform::ReadFile(ExampleDir() / (name + ".json"))) all += *text;
    for (const char* type : {"HudTarget", "FakeLevelClear", "RuleSwitch", "ClockAnswer", "AppSwitch"})
        EXPECT_NE(all.find(std::string("\"") + type + "\""), std::string::npos) << type;
    // Matches the layout's spelling exactly, with one space after the colon; a file written
    // without that space would not be found.
    for (const char* control : {"LevelCounter", "CoinDrag", "Pause", "Hint"})
        EXPECT_NE(all.find(std::string("\"control\": \"") + control + "\""), std::string::npos) << control;
}

TEST_F(ExampleLevelsTest, SolvedAndFailedThroughTheirScripts) {
    const auto names = ExampleNames();
    // Without this an empty folder would pass, as the loop below would play nothing.
    ASSERT_GE(names.size(), 12u);
    for (const auto& name : names) {
        for (const char* kind : {"solve", "wrong"}) {
            SCOPED_TRACE(name + " " + kind);
            std::string output;
            std::string source = ReadScript(name, kind);
            // LUMIRAY_LEVEL_SHOTS=<folder>: a picture of the level at its start, for review.
            if (const char* shots = std::getenv("LUMIRAY_LEVEL_SHOTS"); shots && *shots && std::string(kind) == "solve")
                source = "scene \"Game Scene\"\nwait 1\nscreenshot \"" + (std::filesystem::path(shots) / (name + ".png")).string() +
                         "\"\n" + source;
            platform::ScriptResult r = Play(name, source, output);
            EXPECT_EQ(r.failed, 0) << output;
            // A script with no expectations has no failures either, so at least one check must
            // have passed.
            EXPECT_GT(r.passed, 0);
            // The controller heard the report: a wrong move took one of the five energies.
            EXPECT_EQ(Data::PlayerData::currentPlayerEnergy(), std::string(kind) == "wrong" ? 4 : 5);
        }
    }
}

// Each correct step short of the solution sounds once; the solving step sounds the clear instead,
// except in a level that clears a moment later (the hangman): its solving letter sounds softly
// with the solved tick, and the clear follows.
TEST_F(ExampleLevelsTest, CorrectStepsThatDoNotEndTheLevelSoundSoftly) {
    const struct {
        const char* level;
        int steps;
    } cases[] = {{"Contoh Ketuk", 2}, {"Contoh Urutan", 2}, {"Contoh Tebak Huruf", 6 + 1}, {"Contoh Keranjang", 1}};
    // The count is written 6 + 1 for the hangman: six letters short of the solution and the
    // solving letter, seven soft sounds in all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::string output;
        std::vector<std::string> played;
        // The clip list is copied here while the engine still exists; the checks run after it is
        // gone.
        platform::ScriptResult r = Play(c.level, ReadScript(c.level, "solve"), output, [&](platform::Engine& e) {
            played = platform::AudioModule::Of(e).PlayedClips();
        });
        EXPECT_EQ(r.failed, 0) << output;
        std::string all;
        for (const auto& clip : played) all += clip + "; ";
        EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/langkah benar"), c.steps) << all;
        const auto win = std::find(played.begin(), played.end(), "Sounds/free-coin");  // the clear
        // Must stop the test: if the clear was not played, the search below would start at the end
        // and pass without looking at anything.
        ASSERT_NE(win, played.end());
        EXPECT_EQ(std::find(win, played.end(), "Sounds/langkah benar"), played.end()) << "a step sound after the win";
    }
}

}  // namespace
}  // namespace level_tests
