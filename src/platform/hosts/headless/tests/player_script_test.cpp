/*
 * Tests the script parser and runner, mostly by playing short scripts on a headless engine. The
 * fixture registers component types, writes a scene into a temporary folder and points Resources
 * at it, all before a script can load the scene, and puts the old root back afterwards. Pads in
 * the scenes answer input with log lines, which the scripts then look for with expect-log, so a
 * pass covers the way from the fed input to the component. The number tests need no engine and
 * call the parser alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/input/gesture.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/graphic.h"

using namespace platform;

namespace {

// A hit target that logs what reaches it.
class Pad : public Graphic, public PointerClickHandler, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    // Set from the scene file, so that several pads can be told apart in the one log.
    std::string label = "pad";
    int clicks = 0;
    // The running count is part of the line, which lets a script ask that a second click did not
    // happen.
    void OnPointerClick(const PointerEvent&) override { Log::Info(label + " clicked " + std::to_string(++clicks)); }
    void OnBeginDrag(const PointerEvent&) override { Log::Info(label + " drag begins"); }
    // Adds up the steps of the drag, so the line logged at its end gives the whole way moved. The
    // sum is not reset: a second drag on the same pad would log the total of both.
    void OnDrag(const PointerEvent& e) override { moved += e.delta; }
    void OnEndDrag(const PointerEvent&) override {
        Log::Info(label + " dragged " + std::to_string(static_cast<int>(moved.x)) + " " + std::to_string(static_cast<int>(moved.y)));
    }
    void OnFrame() override {
        // Polled in each frame and not tied to a pointer position, so the pads log this wherever
        // they lie. The line below repeats for as long as the tilt is held.
        if (Input::BackKeyUp()) Log::Info(label + " saw back");
        if (Input::acceleration().z > 0.5f) Log::Info(label + " face down");
    }
    Vec2 moved;
};

class PlayerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering raycastTarget is what lets the scene file switch it off for Ghost.
        TypeRegistry::Instance().Type<Graphic>("Graphic").Field("raycastTarget", &Graphic::raycastTarget);
        TypeRegistry::Instance().Type<Pad, Graphic>("Pad").Field("label", &Pad::label);
        // One folder per test: ctest runs the cases of this file in parallel processes.
        const auto& dir = folder.path();
        std::filesystem::create_directories(dir / "Scenes");
        // Ghost covers the same square as Front and comes after it, but takes no hits, so a tap
        // there should reach Front. Back fills the canvas behind both and catches what lands
        // outside the square.
        std::ofstream(dir / "Scenes" / "Demo.json") << R"({"nodes": [
          {"name": "Canvas", "rect": {"anchors": "stretch"}, "children": [
            {"name": "Back", "rect": {"anchors": "stretch"}, "components": [{"type": "Pad", "fields": {"label": "back"}}]},
            {"name": "Front", "rect": {"pos": [0, 0], "size": [300, 300]}, "components": [{"type": "Pad", "fields": {"label": "front"}}]},
            {"name": "Ghost", "rect": {"pos": [0, 0], "size": [300, 300]}, "components": [{"type": "Pad", "fields": {"label": "ghost", "raycastTarget": false}}]},
            {"name": "Hidden", "active": false}
          ]}]})";
        // Has to be read before SetRoot replaces it. The layout cache is cleared on both changes
        // of root, since each test writes a Demo scene of its own under the same name.
        saved = Resources::Root();
        Resources::SetRoot(dir);
        Layouts::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(saved);
        Layouts::ClearCache();
    }
    // Each call has its own host, so click counts and scenes do not carry over between two scripts
    // of one test. No hooks are given, so expect-text, expect-setting and screenshot would fail
    // here.
    ScriptResult Run(const std::string& script, std::string* output = nullptr) {
        HeadlessHost host;
        PlayerScriptRunner runner(host, {});
        std::ostringstream out;
        auto r = runner.RunSource(script, out);
        if (output) *output = out.str();
        return r;
    }
    platform::testing::TempFolder folder{"script-test"};
    std::filesystem::path saved;
};

// The order of the lines matters because the log adds up: "back clicked" must be shown absent
// before tap-at puts it there. The absence of "front clicked 2" after the drag shows that a drag
// does not also count as a click.
TEST_F(PlayerScriptTest, PassingScriptDrivesInputToTheTopmostHitTarget) {
    auto r = Run(R"(# taps go to the topmost node that accepts hits
scene "Demo"
tap "Canvas/Front"
expect-log "front clicked 1"
expect-no-log "ghost clicked"
expect-no-log "back clicked"
tap-at 50 50
expect-log "back clicked 1"
drag-by "Canvas/Front" 200 -100
expect-log "front drag begins"
expect-log "front dragged 200 -100"
expect-no-log "front clicked 2"
back
expect-log "back saw back"
tilt 0 0 1
expect-log "front face down"
wait 1.5
expect-active "Canvas/Front"
expect-inactive "Canvas/Hidden"
)");
    EXPECT_EQ(r.failed, 0) << (r.failures.empty() ? "" : r.failures.front());
    // Only the expect lines are counted; the taps, the drag, the tilt and the wait add nothing.
    EXPECT_EQ(r.passed, 11);
}

TEST_F(PlayerScriptTest, FailingScriptReportsEachFailureWithItsLine) {
    std::string out;
    auto r = Run("scene \"Demo\"\nexpect-log \"never said\"\ntap \"Canvas/Nowhere\"\nexpect-active \"Canvas/Hidden\"\nexpect-active \"Canvas\"\n"
                 "drag \"Canvas/Hidden\" to \"Canvas/Front\"\ndrag-by \"Canvas/Hidden\" 10 10\n", &out);
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 5);
    EXPECT_NE(out.find("line 2: expect-log"), std::string::npos) << out;
    EXPECT_NE(out.find("line 3: tap: no node \"Canvas/Nowhere\""), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: expect-active: \"Canvas/Hidden\" is inactive"), std::string::npos) << out;
    // A drag cannot start on a node that is not on screen, as a tap cannot.
    EXPECT_NE(out.find("line 6: drag: \"Canvas/Hidden\" is not active"), std::string::npos) << out;
    EXPECT_NE(out.find("line 7: drag-by: \"Canvas/Hidden\" is not active"), std::string::npos) << out;
}

TEST_F(PlayerScriptTest, ChildScriptIsChosenByTheNameOfTheFirstActiveChild) {
    const std::string dir = folder.path().string();
    // Back is the first active child of Canvas, so "{0}" becomes Back and this file is the one
    // that runs, although Front is active too.
    std::ofstream(folder.path() / "Back.steps") << "tap \"Canvas/Front\"\nexpect-log \"front clicked 1\"\n";
    std::ofstream(folder.path() / "Front.steps") << "wait 0.1\nexpect-log \"never said\"\n";
    std::string out;
    auto r = Run("scene \"Demo\"\nrun-child-script \"Canvas\" \"" + dir + "/{0}.steps\"\n"
                 "run-child-script \"Canvas/Back\" \"" + dir + "/{0}.steps\"\n"
                 "run-child-script \"Canvas/Nowhere\" \"" + dir + "/{0}.steps\"\n",
                 &out);
    // The file's two lines make one pass, since a child script counts as a single expectation.
    EXPECT_EQ(r.passed, 1) << out;
    EXPECT_EQ(r.failed, 2) << out;
    EXPECT_NE(out.find("line 3: run-child-script: \"Canvas/Back\" has no active child"), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: run-child-script: no node"), std::string::npos) << out;

    // A failing line inside is reported with its file and line.
    auto inner = Run("scene \"Demo\"\nrun-child-script \"Canvas\" \"" + dir + "/Front.steps\"\n", &out);
    EXPECT_EQ(inner.failed, 1) << out;
    EXPECT_NE(out.find("Front.steps: line 2: expect-log"), std::string::npos) << out;
}

TEST_F(PlayerScriptTest, MalformedLinesAreRejectedBeforeRunning) {
    std::vector<ScriptLine> lines;
    std::vector<std::string> errors;
    // Four lines are wrong, each in its own way: a missing argument, an unknown command, an open
    // quote and a drag without "to". The fifth is kept with its own number although the parse as a
    // whole fails, and its comment is dropped.
    EXPECT_FALSE(ParsePlayerScript("wait\nhop 3\ntap \"open\ndrag \"a\" onto \"b\"\nwait 2 # fine\n", lines, errors));
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown command \"hop\""), std::string::npos);
    EXPECT_NE(errors[2].find("unclosed quote"), std::string::npos);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 5);
}

}  // namespace

// Numbers that would hang the run, overflow a count or mean nothing are refused with their
// line before anything runs; the edges of each range are still accepted.
TEST(PlayerScriptNumbers, OutOfRangeNegativeAndNonFiniteNumbersAreLineErrors) {
    struct Case {
        const char* line;
        const char* problem;  // empty: accepted
    };
    // The messages tell the checks apart: 1e400 overflows to infinity and is not finite, while
    // 1e300 is a finite number that fails on its range. For frames, -3 and 1.5 fail on their
    // characters, before any range. A nan in second place shows that later numbers are checked as
    // well.
    const Case cases[] = {
        {"wait 1e9", "out of range"},
        {"wait -1", "out of range"},
        {"wait nan", "not a finite number"},
        {"wait inf", "not a finite number"},
        {"wait 1e400", "not a finite number"},
        {"wait 2s", "not a number"},
        {"frames 99999999999999", "not a whole number"},
        {"frames 216001", "out of range"},
        {"frames -3", "not a whole number"},
        {"frames 1.5", "not a whole number"},
        {"tap-at 10 nan", "not a finite number"},
        {"tap-at 1e300 0", "out of range"},
        {"drag-by \"a\" 0 -inf", "not a finite number"},
        {"tilt 0 -1 100", "out of range"},
        {"time-away -300", "out of range"},
        {"time-away 1e12", "out of range"},
        {"wait 0", ""},
        {"wait 3600", ""},
        {"frames 0", ""},
        {"tap-at -20.5 1e3", ""},
        {"tilt 0 -1 0", ""},
        {"time-away 86400", ""},
    };
    for (const auto& c : cases) {
        std::vector<ScriptLine> lines;
        std::vector<std::string> errors;
        bool ok = ParsePlayerScript(std::string("frames 1\n") + c.line + "\n", lines, errors);
        if (!*c.problem) {
            EXPECT_TRUE(ok) << c.line << ": " << (errors.empty() ? "" : errors.front());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.line;
        std::string command = std::string(c.line).substr(0, std::string(c.line).find(' '));
        // rfind with position 0 finds the text only at the very start, so this checks how the
        // message begins.
        EXPECT_EQ(errors[0].rfind("line 2: " + command + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << c.line << " -> " << errors[0];
    }
}

namespace {

// Logs the gestures that reach it, with their measures.
class GesturePad : public Graphic, public TapHandler, public LongPressHandler, public DoubleTapHandler,
                   public TwoFingerTapHandler, public PinchHandler, public TurnHandler, public FlickHandler {
public:
    static std::string Said(const GestureEvent& e) { return std::string("gesture ") + GestureKindName(e.kind); }
    // Rounds away small float errors, so that scripts can compare whole numbers: a scale near 2.5
    // is logged as 250.
    static std::string Whole(double v) { return std::to_string(static_cast<long>(std::lround(v))); }
    void OnTap(const GestureEvent& e) override { Log::Info(Said(e)); }
    void OnLongPress(const GestureEvent& e) override {
        // Only the end is logged, one line per gesture with its final measure. Times 60 turns
        // seconds into frames of the default step: 1.5 s reads as 90.
        if (e.phase == GesturePhase::Ended) Log::Info(Said(e) + " " + Whole(e.duration * 60) + " frames");
    }
    void OnDoubleTap(const GestureEvent& e) override { Log::Info(Said(e)); }
    void OnTwoFingerTap(const GestureEvent& e) override { Log::Info(Said(e)); }
    void OnPinch(const GestureEvent& e) override {
        if (e.phase == GesturePhase::Ended) Log::Info(Said(e) + " x" + Whole(e.scale * 100) + "%");
    }
    void OnTurn(const GestureEvent& e) override {
        if (e.phase == GesturePhase::Ended) Log::Info(Said(e) + " " + Whole(e.rotation) + " degrees");
    }
    void OnFlick(const GestureEvent& e) override { Log::Info(Said(e) + " " + Whole(e.velocity.x) + " " + Whole(e.velocity.y)); }
};

TEST_F(PlayerScriptTest, GestureCommandsMakeTheirGesturesExactly) {
    // Graphic, the base named here, was registered by SetUp.
    TypeRegistry::Instance().Type<GesturePad, Graphic>("GesturePad");
    std::ofstream(folder.path() / "Scenes" / "Gestures.json") << R"({"nodes": [
      {"name": "Pad", "rect": {"size": [600, 600]}, "components": [{"type": "GesturePad"}]}]})";
    std::string out;
    // The half second after double-tap gives a late single tap time to show up before the script
    // asks that there was none. The flick covers 300 units in 5 frames, hence 3600 a second. The
    // log is cleared before drag-by because that flick is still in it; the drag lifts a frame
    // after its last move and must not be taken for a flick.
    auto r = Run(R"(scene "Gestures"
long-press "Pad" 1.5
expect-log "gesture long press 90 frames"
double-tap "Pad"
wait 0.5
expect-log "gesture double tap"
expect-no-log "gesture tap"
two-finger-tap "Pad"
expect-log "gesture two-finger tap"
pinch "Pad" 2.5
expect-log "gesture pinch x250%"
pinch "Pad" 0.4
expect-log "gesture pinch x40%"
turn "Pad" -135
expect-log "gesture turn -135 degrees"
flick "Pad" 0 -300
expect-log "gesture flick 0 -3600"
clear-log
drag-by "Pad" 300 0
expect-no-log "gesture flick"
tap "Pad"
wait 0.5
expect-log "gesture tap"
)", &out);
    EXPECT_EQ(r.failed, 0) << out;
    EXPECT_EQ(r.passed, 10);
}

TEST(PlayerScriptNumbers, GestureNumbersAreCheckedWhenTheScriptIsRead) {
    struct Case {
        const char* line;
        const char* problem;  // empty: accepted
    };
    // Limits such as pinch 10 and turn -1080 are still accepted. A wrong number of arguments is
    // reported by the count check, which comes before the numbers are looked at.
    const Case cases[] = {
        {"long-press \"Pad\" 1.5", ""},
        {"long-press \"Pad\" -1", "out of range"},
        {"long-press \"Pad\" 61", "out of range"},
        {"long-press \"Pad\"", "takes 2 argument(s)"},
        {"double-tap \"Pad\" 2", "takes 1 argument(s)"},
        {"pinch \"Pad\" 0", "out of range"},
        {"pinch \"Pad\" nan", "not a finite number"},
        {"pinch \"Pad\" 10", ""},
        {"turn \"Pad\" 90deg", "not a number"},
        {"turn \"Pad\" -1080", ""},
        {"turn \"Pad\" 1e9", "out of range"},
        {"flick \"Pad\" 0 1e400", "not a finite number"},
        {"flick \"Pad\" 300", "takes 3 argument(s)"},
        {"two-finger-tap \"Pad\"", ""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptLine> lines;
        std::vector<std::string> errors;
        // The result is not used, since errors says the same and holds the message too.
        ParsePlayerScript(c.line, lines, errors);
        if (!*c.problem) {
            EXPECT_TRUE(errors.empty()) << c.line << ": " << (errors.empty() ? "" : errors.front());
        } else {
            ASSERT_EQ(errors.size(), 1u) << c.line;
            EXPECT_NE(errors.front().find(c.problem), std::string::npos) << errors.front();
        }
    }
}

}  // namespace
