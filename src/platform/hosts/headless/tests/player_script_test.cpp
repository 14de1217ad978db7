#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/player_script.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/graphic.h"

using namespace platform;

namespace {

// A hit target that logs what reaches it.
class Pad : public Graphic, public PointerClickHandler, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    std::string label = "pad";
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { Log::Info(label + " clicked " + std::to_string(++clicks)); }
    void OnBeginDrag(const PointerEvent&) override { Log::Info(label + " drag begins"); }
    void OnDrag(const PointerEvent& e) override { moved += e.delta; }
    void OnEndDrag(const PointerEvent&) override {
        Log::Info(label + " dragged " + std::to_string(static_cast<int>(moved.x)) + " " + std::to_string(static_cast<int>(moved.y)));
    }
    void OnFrame() override {
        if (Input::BackKeyUp()) Log::Info(label + " saw back");
        if (Input::acceleration().z > 0.5f) Log::Info(label + " face down");
    }
    Vec2 moved;
};

class PlayerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Instance().Type<Graphic>("Graphic").Field("raycastTarget", &Graphic::raycastTarget);
        TypeRegistry::Instance().Type<Pad, Graphic>("Pad").Field("label", &Pad::label);
        // One folder per test: ctest runs the cases of this file in parallel processes.
        const auto& dir = folder.path();
        std::filesystem::create_directories(dir / "Scenes");
        std::ofstream(dir / "Scenes" / "Demo.json") << R"({"nodes": [
          {"name": "Canvas", "rect": {"anchors": "stretch"}, "children": [
            {"name": "Back", "rect": {"anchors": "stretch"}, "components": [{"type": "Pad", "fields": {"label": "back"}}]},
            {"name": "Front", "rect": {"pos": [0, 0], "size": [300, 300]}, "components": [{"type": "Pad", "fields": {"label": "front"}}]},
            {"name": "Ghost", "rect": {"pos": [0, 0], "size": [300, 300]}, "components": [{"type": "Pad", "fields": {"label": "ghost", "raycastTarget": false}}]},
            {"name": "Hidden", "active": false}
          ]}]})";
        saved = Resources::Root();
        Resources::SetRoot(dir);
        Layouts::ClearCache();
    }
    void TearDown() override {
        Resources::SetRoot(saved);
        Layouts::ClearCache();
    }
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
    EXPECT_EQ(r.passed, 11);
}

TEST_F(PlayerScriptTest, FailingScriptReportsEachFailureWithItsLine) {
    std::string out;
    auto r = Run("scene \"Demo\"\nexpect-log \"never said\"\ntap \"Canvas/Nowhere\"\nexpect-active \"Canvas/Hidden\"\nexpect-active \"Canvas\"\n", &out);
    EXPECT_EQ(r.passed, 1);
    EXPECT_EQ(r.failed, 3);
    EXPECT_NE(out.find("line 2: expect-log"), std::string::npos) << out;
    EXPECT_NE(out.find("line 3: tap: no node \"Canvas/Nowhere\""), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: expect-active: \"Canvas/Hidden\" is inactive"), std::string::npos) << out;
}

TEST_F(PlayerScriptTest, ChildScriptIsChosenByTheNameOfTheFirstActiveChild) {
    const std::string dir = folder.path().string();
    std::ofstream(folder.path() / "Back.steps") << "tap \"Canvas/Front\"\nexpect-log \"front clicked 1\"\n";
    std::ofstream(folder.path() / "Front.steps") << "wait 0.1\nexpect-log \"never said\"\n";
    std::string out;
    auto r = Run("scene \"Demo\"\nrun-child-script \"Canvas\" \"" + dir + "/{0}.steps\"\n"
                 "run-child-script \"Canvas/Back\" \"" + dir + "/{0}.steps\"\n"
                 "run-child-script \"Canvas/Nowhere\" \"" + dir + "/{0}.steps\"\n",
                 &out);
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
    EXPECT_FALSE(ParsePlayerScript("wait\nhop 3\ntap \"open\ndrag \"a\" onto \"b\"\nwait 2 # fine\n", lines, errors));
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown command \"hop\""), std::string::npos);
    EXPECT_NE(errors[2].find("unclosed quote"), std::string::npos);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].number, 5);
}

}  // namespace
