/*
 * Exercises the engine, node tree, routines, callback lists, layouts, scenes, clocks, log file and
 * module order, mostly by stepping an Engine by hand with chosen frame lengths. The fixture gives
 * each test its own engine and an emptied journal, to which Recorder components report; tests then
 * compare the journal, the recorders' counters and captured log lines. Tests that need files write
 * them into temporary folders. Those that move the process-wide resource root put it back, and
 * clear the layout cache after each switch so that names are looked up under the root now in
 * force.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <sys/stat.h>

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/testing/temp_folder.h"
#include "test_types.h"

using namespace platform;
using coretest::Journal;
using coretest::Recorder;

namespace {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Layouts create components by type name, so "Recorder" has to be registered before a test
        // loads one.
        Recorder::Register();
        // The journal outlives the fixture. Without this, entries left by an earlier test would
        // break the exact comparisons.
        Journal().clear();
    }
    Engine engine;
};

// The label is set only after AddComponent returns. On a node that is already in the engine's
// tree, creation has run by then, so the creation entry is written without the label; tests that
// check that entry build their nodes detached or load them from a layout.
Recorder* AddRecorder(Node& n, std::string label) {
    auto* r = n.AddComponent<Recorder>();
    r->label = std::move(label);
    return r;
}

// ---------------------------------------------------------------- lifecycle

TEST_F(CoreTest, LifecycleRunsCreateOnceThenFirstFrameBeforeFrames) {
    auto holder = std::make_unique<Node>("A");
    auto* a = AddRecorder(*holder, "a");
    Node* b = holder->CreateChild("B");
    auto* rb = AddRecorder(*b, "b");
    EXPECT_TRUE(Journal().empty()) << "a detached tree is not created";
    // Joining the live tree runs creation at once, parent before child, without waiting for a
    // frame.
    engine.sceneRoot().AddChild(std::move(holder));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "b.create"}));
    engine.RunFrame(1.f / 60);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.create", "b.create", "a.first", "b.first"}));
    engine.RunFrame(1.f / 60);
    // Two RunFrame calls give two frame steps, so the frame that delivers the first-frame step
    // also delivers an ordinary one.
    EXPECT_EQ(a->frames, 2);
    EXPECT_EQ(rb->frames, 2);
}

TEST_F(CoreTest, InactiveNodeIsCreatedWhenSwitchedOn) {
    Node* parent = engine.sceneRoot().CreateChild("P");
    auto child = std::make_unique<Node>("C");
    // Switched off before it joins the tree, so AddChild below has no active component to create.
    child->SetActive(false);
    auto* rc = AddRecorder(*child, "c");
    parent->AddChild(std::move(child));
    engine.RunFrame(0.1f);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(rc->frames, 0);
    // Creation happens inside SetActive itself: the journal is checked with no frame in between.
    parent->Find("C")->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.create"}));
    // Off and on again before any frame has run. Creation must not repeat, and the first-frame
    // step, still owed, must come exactly once in the next frame.
    parent->Find("C")->SetActive(false);
    parent->Find("C")->SetActive(true);
    engine.RunFrame(0.1f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"c.create", "c.first"}));
    EXPECT_EQ(rc->frames, 1);
}

// Five steps for 0.1 s mean a step of 0.02 s. At scale 0 no time is added and the count stays at
// 5; at scale 0.5 a frame of 0.08 s adds 0.04 s, which is two more steps, giving 7.
TEST_F(CoreTest, PhysicsStepsFollowScaledTime) {
    Node* n = engine.sceneRoot().CreateChild("N");
    auto* r = AddRecorder(*n, "n");
    engine.RunFrame(0.1f);  // five steps owed
    EXPECT_EQ(r->steps, 5);
    engine.SetTimeScale(0);
    engine.RunFrame(0.1f);
    EXPECT_EQ(r->steps, 5);
    engine.SetTimeScale(0.5f);
    engine.RunFrame(0.08f);  // 0.04 s scaled
    EXPECT_EQ(r->steps, 7);
}

TEST_F(CoreTest, DestructionIsDeferredAndDropsDelayedCallsAndRoutines) {
    Node* n = engine.sceneRoot().CreateChild("N");
    auto* r = AddRecorder(*n, "n");
    // The handle can still be asked once the component is gone, which the raw pointer r cannot.
    Handle<Recorder> handle(r);
    int fired = 0;
    r->Invoke([&] { ++fired; }, 0.5f);
    bool resumed = false;
    // The flag is a parameter, not a capture. Parameters are kept in the coroutine's frame,
    // whereas captures live in the lambda object, a temporary that is gone when this statement
    // ends and the routine is still waiting.
    r->StartRoutine([](bool& flag) -> Routine {
        co_await WaitSeconds(0.5f);
        flag = true;
    }(resumed));
    engine.RunFrame(0.1f);
    n->Destroy();
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    engine.RunFrame(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Journal().back(), "n.destroy");
    // By the end of this frame 0.1 + 0.1 + 1 = 1.2 s have passed, well beyond both 0.5 s
    // deadlines. The untouched counter and flag therefore show that the call and the routine were
    // dropped, not that they are still waiting.
    engine.RunFrame(1.f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(engine.routineCount(), 0u);
}

// ---------------------------------------------------------------- routines

Routine Steps(std::vector<std::string>& log, bool& gate) {
    // Written while StartRoutine is still running, before any frame. The coroutine keeps only
    // references to log and gate, so the caller's variables have to outlive it.
    log.push_back("start");
    co_await NextFrame();
    log.push_back("next");
    co_await WaitSeconds(1.0f);
    log.push_back("1s");
    co_await WaitUntil([&] { return gate; });
    log.push_back("gate");
    co_await WaitEndOfFrame();
    log.push_back("eof");
}

// Awaits a whole routine, so each wait inside Steps has to be found through the child link, and
// the last entry can appear only when Steps has ended.
Routine Outer(std::vector<std::string>& log, bool& gate) {
    co_await Steps(log, gate);
    log.push_back("outer done");
}

TEST_F(CoreTest, RoutineWaitsOnTheVirtualClock) {
    Node* n = engine.sceneRoot().CreateChild("N");
    auto* r = AddRecorder(*n, "n");
    std::vector<std::string> log;
    bool gate = false;
    r->StartRoutine(Outer(log, gate));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // The first frame ends the NextFrame wait, and the one-second wait begins within that same
    // frame. Frames two to four then add 0.75 s, and the fifth reaches the deadline. Quarter
    // seconds are exact in binary floating point, so no rounding blurs the boundary.
    engine.RunFrame(0.25f);
    EXPECT_EQ(log.back(), "next");
    engine.RunFrame(0.25f);
    engine.RunFrame(0.25f);
    engine.RunFrame(0.25f);
    EXPECT_EQ(log.back(), "next") << "0.75 s is not yet a second";
    engine.RunFrame(0.25f);
    EXPECT_EQ(log.back(), "1s");
    // The second is over but the gate is shut: the condition is asked again in this frame and the
    // routine stays where it is.
    engine.RunFrame(0.25f);
    EXPECT_EQ(log.back(), "1s");
    gate = true;
    // One frame carries the routine through three entries: "gate" in the routine phase, "eof" in
    // the end-of-frame phase, and "outer done" straight after it, because the ending child resumes
    // its parent directly. The frame's length plays no part.
    engine.RunFrame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "next", "1s", "gate", "eof", "outer done"}));
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(CoreTest, RoutinesStopWhenTheirNodeIsSwitchedOffButDelayedCallsDoNot) {
    Node* n = engine.sceneRoot().CreateChild("N");
    auto* r = AddRecorder(*n, "n");
    bool resumed = false;
    int fired = 0;
    r->StartRoutine([](bool& flag) -> Routine {
        co_await NextFrame();
        flag = true;
    }(resumed));
    r->Invoke([&] { ++fired; }, 0.05f);
    n->SetActive(false);
    // 0.1 s is enough for both: the delayed call was due after 0.05 s and the routine in the next
    // frame. Only the routine is tied to the node being on.
    engine.RunFrame(0.1f);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(fired, 1);
}

TEST_F(CoreTest, APausedSubtreeStopsItsTimeAndGoesOnWithWhatWasLeft) {
    Node* level = engine.sceneRoot().CreateChild("Level");
    Node* piece = level->CreateChild("Piece");
    auto* r = AddRecorder(*piece, "piece");
    // Added before any frame has run, like the piece's recorder, so both frame counters are equal
    // until the pause begins.
    auto* outside = AddRecorder(*engine.sceneRoot().CreateChild("Hud"), "hud");
    std::vector<std::string> log;
    r->StartRoutine([](std::vector<std::string>& out) -> Routine {
        co_await WaitSeconds{1};
        out.push_back("scaled");
        co_await WaitRealSeconds{1};
        out.push_back("real");
        co_await NextFrame();
        out.push_back("next");
    }(log));
    r->Invoke([&] { log.push_back("invoke"); }, 1.5f);
    auto run = [&](int frames) {  // quarter-second frames
        for (int i = 0; i < frames; ++i) engine.RunFrame(0.25f);
    };
    // Half a second passes. The one-second wait has 0.5 s left and the delayed call 1 s; those are
    // the amounts the pause has to preserve.
    run(2);
    const int frames = r->frames, steps = r->steps;

    level->SetPaused(true);
    // The pause is set on the parent only; the child reports it by way of its ancestors.
    EXPECT_TRUE(piece->pausedInHierarchy());
    run(40);  // ten seconds under the pause
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(r->frames, frames);
    EXPECT_EQ(r->steps, steps);
    EXPECT_EQ(outside->frames, frames + 40) << "what lies outside runs on";
    // The delayed call is held back, not dropped: its 1.5 s are long past by the engine's clock,
    // yet it is still counted.
    EXPECT_EQ(engine.invokeCount(), 1u);

    level->SetPaused(false);
    run(1);  // 0.75 s of the first second
    EXPECT_TRUE(log.empty());
    // The fourth unpaused quarter completes the scaled second. The one-second real-time wait
    // starts in this frame, so the two frames that follow use up half of it.
    run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled"}));
    run(2);  // the delayed call's 1.5 s
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "invoke"}));
    // A real-time wait begun before a pause also keeps what it had left (half a second).
    level->SetPaused(true);
    // Three seconds under the second pause, far more than the half second the real-time wait still
    // needs. Without the postponement "real" would be logged in the very first frame afterwards.
    run(12);
    level->SetPaused(false);
    run(1);
    EXPECT_EQ(log.size(), 2u);
    run(1);
    // "real" was logged in the frame before, and NextFrame asks for a later frame number, so one
    // more frame is needed however short it is.
    engine.RunFrame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "invoke", "real", "next"}));
    EXPECT_GT(r->frames, frames);
}

TEST_F(CoreTest, ComponentsUnderAPausedNodeStillGetTheirFirstFrameButNoSteps) {
    Node* level = engine.sceneRoot().CreateChild("Level");
    level->SetPaused(true);
    // The node joins below a parent that is already paused, and its component is created during
    // AddComponent all the same.
    auto* r = AddRecorder(*level->CreateChild("New"), "new");
    engine.RunFrame(0.1f);
    ASSERT_EQ(Journal().size(), 2u);  // created (before its label was set), then its first frame
    EXPECT_EQ(Journal().back(), "new.first");
    EXPECT_EQ(r->frames, 0);
    EXPECT_EQ(r->steps, 0);
    // A paused node that goes away leaves nothing paused behind it.
    level->Destroy();
    engine.RunFrame(0.1f);
    // The query is static and covers all nodes, so a node destroyed while paused has to be taken
    // out of the account; otherwise the answer would stay true with nothing left to unpause.
    EXPECT_FALSE(Node::anyPaused());
}

// ---------------------------------------------------------------- callback lists

TEST(CallbackListTest, FollowsTheListRules) {
    struct Target {
        std::vector<std::string>* log;
    };
    std::vector<std::string> log;
    Callbacks list;
    Callback<> a([&] { log.push_back("a"); });
    Callback<> b([&] { log.push_back("b"); });

    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> expected;
    };
    // The cases share one list and build on each other, so their order matters. After the second
    // the list holds a, b, a; the third removes the last a and leaves a, b; the fourth tries to
    // remove a callback made on the spot, which equals neither entry, and must leave a, b as they
    // are.
    std::vector<Case> cases = {
        {"empty raise does nothing", [] {}, {}},
        {"raise in order", [&] { list += a; list += b; list += a; }, {"a", "b", "a"}},
        {"remove takes the last occurrence", [&] { list -= a; }, {"a", "b"}},
        {"remove of an absent entry is harmless", [&] { list -= Callback<>([] {}); }, {"a", "b"}},
    };
    for (auto& c : cases) {
        log.clear();
        c.act();
        list.Raise();
        EXPECT_EQ(log, c.expected) << c.name;
    }

    // Adding a list copies what it holds now.
    Callbacks source;
    source += a;
    Callbacks copy;
    copy += source;
    source += b;
    log.clear();
    copy.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));

    // A raise calls the entries held when it began.
    Callbacks self;
    // Each raise appends another b to the very list being raised. The first raise starts with only
    // the adder and logs just that; the second starts with adder and b and logs both, although the
    // list then holds a second b.
    Callback<> adder([&] { log.push_back("adder"); self += b; });
    self += adder;
    log.clear();
    self.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    log.clear();
    self.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "b"}));
}

TEST_F(CoreTest, MethodCallbacksCompareByObjectAndMethod) {
    Node* n = engine.sceneRoot().CreateChild("N");
    auto* r = AddRecorder(*n, "n");
    Callbacks list;
    list.Add(r, &Recorder::Poke);
    list.Add(r, &Recorder::Poke);
    // No callback object was kept from Add; the entry is found again by its target and method. Two
    // equal entries were added and one call removes one of them, so the raise pokes once.
    list.Remove(r, &Recorder::Poke);
    list.Raise();
    EXPECT_EQ(r->pokes, 1);
    // Destroys at once instead of at the end of the frame, so the raise below runs with its target
    // already gone.
    n->DestroyNow();
    list.Raise();  // the target is gone: nothing happens
}

// ---------------------------------------------------------------- layouts

const char* kGoodLayout = R"({
  "root": {
    "name": "Level", "id": "level",
    "components": [{"type": "Recorder", "id": "main", "fields": {
        "label": "main", "count": 3, "speed": 2.5, "flag": true, "mood": "Grumpy",
        "offset": [4, 5], "tint": "#ff000080", "buddy": {"ref": "button"},
        "peer": {"ref": "buttonRec"}, "numbers": [1, 2, 3], "others": [{"ref": "button"}, {"ref": "level"}],
        "onPoke": [{"target": "buttonRec", "op": "Poke"}, {"target": "button", "op": "PokeWith", "arg": 7},
                   {"target": "button", "op": "SetActive", "arg": false}],
        "onNumber": [{"target": "buttonRec", "op": "PokeWith"}]
    }}],
    "children": [
      {"name": "Button", "id": "button", "active": true, "tag": "Objective",
       "rect": {"anchors": "stretch", "offsetMin": [10, 20], "offsetMax": [-10, -20]},
       "components": [{"type": "Recorder", "id": "buttonRec", "fields": {"label": "button"}}]}
    ]
  }
})";

TEST_F(CoreTest, LayoutSetsEveryKindOfFieldAndBindsCallbacks) {
    auto result = Layouts::InstantiateJson(Json::parse(kGoodLayout), "good", engine.sceneRoot());
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    Node* level = result.root();
    auto* main = level->GetComponent<Recorder>();
    Node* button = level->Find("Button");
    auto* rec = button->GetComponent<Recorder>();
    EXPECT_EQ(main->count, 3);
    EXPECT_FLOAT_EQ(main->speed, 2.5f);
    EXPECT_TRUE(main->flag);
    EXPECT_EQ(main->mood, coretest::Mood::Grumpy);
    EXPECT_EQ(main->offset, (Vec2{4, 5}));
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, divided by 255.
    EXPECT_NEAR(main->tint.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(main->buddy.get(), button);
    EXPECT_EQ(main->peer.get(), rec);
    EXPECT_EQ(main->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(main->others.size(), 2u);
    EXPECT_EQ(main->others[1].get(), level);
    EXPECT_EQ(button->tag(), "Objective");
    // The offsets move each edge inwards: 100 - 10 - 10 = 80 wide and 100 - 20 - 20 = 60 high. The
    // parent has no "rect" entry and so keeps the default size of 100 by 100.
    EXPECT_EQ(button->size(), (Vec2{100 - 20, 100 - 40})) << "stretched inside a 100x100 parent";
    EXPECT_EQ(Journal(), (std::vector<std::string>{"main.create", "button.create"})) << "creation in file order";

    // Runs the three bindings of the layout in turn: Poke counts one, PokeWith stores 7, and
    // SetActive switches the button off. The second names the node, not the component, as its
    // target and still reaches the node's Recorder.
    main->onPoke.Raise();
    EXPECT_EQ(rec->pokes, 1);
    EXPECT_EQ(rec->lastArg, 7);
    EXPECT_FALSE(button->activeSelf());
    // The button has been inactive since the raise above; a bound call reaches its component all
    // the same.
    main->onNumber.Raise(42);
    EXPECT_EQ(rec->lastArg, 42) << "a binding without an argument takes the raised one";
}

TEST_F(CoreTest, CopyPointsInternalReferencesIntoTheCopy) {
    auto result = Layouts::InstantiateJson(Json::parse(kGoodLayout), "good", engine.sceneRoot());
    Node* level = result.root();
    level->Find("Button")->SetActive(true);
    auto* main = level->GetComponent<Recorder>();
    main->onPoke.Add(Callback<>([] {}));  // a code-added entry is not copied
    Node* copy = engine.Instantiate(*level);
    auto* copyMain = copy->GetComponent<Recorder>();
    Node* copyButton = copy->Find("Button");
    auto* copyRec = copyButton->GetComponent<Recorder>();
    EXPECT_NE(copy, level);
    EXPECT_EQ(copyMain->count, 3);
    EXPECT_EQ(copyMain->buddy.get(), copyButton);
    EXPECT_EQ(copyMain->peer.get(), copyRec);
    EXPECT_EQ(copyMain->others[1].get(), copy);
    // Three bindings come from the layout; the fourth, added in code above, stays behind with the
    // original.
    EXPECT_EQ(copyMain->onPoke.size(), 3u);
    // Raised on the copy only. Had a binding kept its old target, the poke would show up on the
    // original's button, which is checked to be zero.
    copyMain->onPoke.Raise();
    EXPECT_EQ(copyRec->pokes, 1);
    EXPECT_EQ(level->Find("Button")->GetComponent<Recorder>()->pokes, 0);
}

TEST_F(CoreTest, LayoutErrorsNameTheFileNodeAndField) {
    struct Case {
        const char* name;
        std::string json;
        std::string expected;
    };
    // Each entry breaks one thing and gives the words the message must contain. In "unknown field"
    // the misspelt field sits on a child, so the message has to give the node's path "A/B" and not
    // just its name.
    std::vector<Case> cases = {
        {"syntax", R"({"root": {"name": "A",})", "JSON syntax error"},
        {"unknown type", R"({"root": {"name": "A", "components": [{"type": "Nope"}]}})",
         "node \"A\": unknown component type \"Nope\""},
        {"unknown field", R"({"root": {"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "fields": {"cuont": 1}}]}]}})",
         "node \"A/B\": field \"cuont\": \"Recorder\" has no field \"cuont\""},
        {"wrong type", R"({"root": {"name": "A", "components": [{"type": "Recorder", "fields": {"count": "three"}}]}})",
         "node \"A\": field \"count\": expected an integer, got a string"},
        {"dangling reference", R"({"root": {"name": "A", "components": [{"type": "Recorder", "fields": {"buddy": {"ref": "ghost"}}}]}})",
         "node \"A\": field \"buddy\": dangling reference \"ghost\""},
    };
    platform::testing::TempFolder dir("layout-errors");
    for (auto& c : cases) {
        auto file = dir / (std::string(c.name) + ".json");
        std::ofstream(file) << c.json;
        // Opened anew for each case, so the count below covers the lines of this file alone.
        LogCapture log;
        auto result = Layouts::CheckFile(file.string());
        ASSERT_FALSE(result.ok()) << c.name;
        // A fatal assertion, because the checks after it index the first line and would read past
        // the end if nothing had been logged.
        ASSERT_EQ(log.Lines().size(), 1u) << c.name << ": one clear line";
        EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << c.name;
        EXPECT_NE(log.Lines()[0].text.find(c.expected), std::string::npos) << c.name << ": " << log.Lines()[0].text;
    }
}

TEST_F(CoreTest, HostileLayoutsGiveErrorsNotCrashes) {
    std::string deep = R"({"root": )";
    // Opens 10000 levels and never closes them. The text is also incomplete JSON, but the case
    // expects the depth message, so the limit has to take effect before the parser reaches the
    // missing brackets.
    for (int i = 0; i < 10000; ++i) deep += R"({"name": "n", "children": [)";
    struct Case {
        const char* name;
        std::string json;
        std::string expected;
    };
    // The numbers are picked around type limits. 1e400 does not fit a double and fails as JSON;
    // 1e300 fits a double but not a float, so it is reported for its field; 4294967297 is 2^32 +
    // 1, which would become 1 if it were cut to 32 bits.
    std::vector<Case> cases = {
        {"huge z", R"({"root": {"name": "A", "rect": {"z": 1e400}}})", "JSON syntax error: line 1, column"},
        {"float overflow", R"({"root": {"name": "A", "rect": {"z": 1e300}}})", "field \"rect.z\": a number out of range"},
        {"name type", R"({"root": {"name": 5}})", "field \"name\": expected a string"},
        {"override node type", R"({"root": {"name": "A", "overrides": [{"node": 5}]}})", "\"node\" must be a path"},
        {"scale member type", R"({"root": {"name": "A", "rect": {"scale": {"x": "a", "y": 1}}}})",
         "field \"rect.scale\": \"x\" must be a number"},
        {"int too large", R"({"root": {"name": "A", "components": [{"type": "Recorder", "fields": {"count": 4294967297}}]}})",
         "field \"count\": an integer out of range"},
        {"float field too large", R"({"root": {"name": "A", "components": [{"type": "Recorder", "fields": {"speed": 1e300}}]}})",
         "field \"speed\": a number out of range"},
        {"binding component type", R"({"root": {"name": "A", "id": "a", "components": [{"type": "Recorder", "fields": {"onPoke": [{"target": "a", "op": "Poke", "component": 3}]}}]}})",
         "\"component\" must be a type name"},
        {"deep", deep, "nested deeper than 256 levels"},
    };
    platform::testing::TempFolder dir("layout-hostile");
    for (auto& c : cases) {
        auto file = dir / (std::string(c.name) + ".json");
        std::ofstream(file) << c.json;
        LogCapture log;
        auto result = Layouts::CheckFile(file.string());
        ASSERT_FALSE(result.ok()) << c.name;
        ASSERT_FALSE(result.errors.empty()) << c.name;
        // Looks only at the first error; a broken layout may report more after it.
        EXPECT_NE(result.errors[0].find(c.expected), std::string::npos) << c.name << ": " << result.errors[0];
    }
}

TEST_F(CoreTest, InstancesCannotMultiplyPastTheNodeLimit) {
    // Each level holds ten instances of the one below: 10^8 nodes if nothing stopped it.
    platform::testing::TempFolder dir("layout-bomb");
    std::filesystem::create_directories(dir / "Bomb");
    std::ofstream(dir / "Bomb" / "L0.json") << R"({"root": {"name": "leaf"}})";
    // Writes L1 to L8, each with ten children that are instances of the layout one number lower:
    // L1 holds ten times "Bomb/L0", L2 ten times "Bomb/L1". The files stay tiny while the expanded
    // tree grows tenfold per level.
    for (int level = 1; level <= 8; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + R"({"name": "c", "instance": "Bomb/L)" + std::to_string(level - 1) + "\"}";
        std::ofstream(dir / "Bomb" / ("L" + std::to_string(level) + ".json"))
            << R"({"root": {"name": "n", "children": [)" + children + "]}}";
    }
    // Root() returns a reference to the stored path. The plain auto makes a copy; a reference
    // would show the new root after SetRoot, and the old one could not be put back.
    const auto saved = Resources::Root();
    Resources::SetRoot(dir.path());
    Layouts::ClearCache();
    LogCapture log;
    auto result = Layouts::Check("Bomb/L8");
    // Put back before the assertions: a failing ASSERT leaves the function at once, and later
    // tests would then run with the temporary root.
    Resources::SetRoot(saved);
    Layouts::ClearCache();
    ASSERT_FALSE(result.ok());
    // Exactly one line: the limit has to stop the whole expansion, not be reported again for each
    // further instance.
    EXPECT_EQ(log.Count("more than 20000 nodes"), 1);
}

TEST_F(CoreTest, ALayoutThatIsNoRegularFileIsRefused) {
    platform::testing::TempFolder dir("layout-fifo");
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // so here, so a loader that simply opened the path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    auto result = Layouts::CheckFile((dir / "fifo.json").string());
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("not a regular file"), std::string::npos) << result.errors[0];
}

TEST_F(CoreTest, BadFieldIsSkippedAndTheRestLoads) {
    LogCapture log;
    auto result = Layouts::InstantiateJson(
        Json::parse(R"({"root": {"name": "A", "components": [{"type": "Recorder", "fields": {"count": "x", "speed": 3}}]}})"),
        "partial", engine.sceneRoot());
    // Errors and a usable root are not exclusive: the wrong "count" is reported while the node is
    // still built and "speed", listed after it, is still set.
    ASSERT_NE(result.root(), nullptr);
    EXPECT_EQ(result.errors.size(), 1u);
    EXPECT_FLOAT_EQ(result.root()->GetComponent<Recorder>()->speed, 3.f);
}

// ---------------------------------------------------------------- scenes

class SceneTest : public CoreTest {
protected:
    // The base version has to be called explicitly, since overriding replaces it; it registers the
    // Recorder type that these scenes use.
    void SetUp() override {
        CoreTest::SetUp();
        const auto& dir = folder.path();
        std::filesystem::create_directories(dir / "Scenes");
        std::filesystem::create_directories(dir / "Templates");
        // Scene One covers the ways files connect. Popup is an instance of a template whose Body
        // has count 1, overridden here with 9, and Local refers to "popup/body": the id of the
        // instance, then the id inside the template.
        std::ofstream(dir / "Scenes" / "One.json") << R"({"nodes": [
            {"name": "Keeper", "components": [{"type": "Recorder", "fields": {"label": "keeper"}}]},
            {"name": "Popup", "id": "popup", "instance": "Templates/Popup",
             "overrides": [{"node": "Body", "component": "Recorder", "fields": {"count": 9}}]},
            {"name": "Local", "components": [{"type": "Recorder", "fields": {"label": "local", "buddy": {"ref": "popup/body"}}}]}]})";
        std::ofstream(dir / "Scenes" / "Two.json") << R"({"nodes": [{"name": "Fresh"}]})";
        std::ofstream(dir / "Templates" / "Popup.json") << R"({"root": {"name": "Popup", "children": [
            {"name": "Body", "id": "body", "components": [{"type": "Recorder", "fields": {"label": "body", "count": 1}}]}]}})";
        saved = Resources::Root();
        Resources::SetRoot(dir);
        Layouts::ClearCache();
    }
    // Runs before the members are destroyed, so the resource root no longer points into the
    // temporary folder when that object goes away.
    void TearDown() override {
        Resources::SetRoot(saved);
        Layouts::ClearCache();
    }
    platform::testing::TempFolder folder{"scene-test"};
    std::filesystem::path saved;
};

TEST_F(SceneTest, SceneLoadReplacesTheTreeButKeepsSurvivors) {
    ASSERT_TRUE(engine.LoadSceneNow("One"));
    EXPECT_EQ(engine.FindNode("Popup/Body")->GetComponent<Recorder>()->count, 9) << "override applied";
    // The reference crosses from a node of the scene into an instanced template and must arrive at
    // the instance's own Body.
    EXPECT_EQ(engine.FindNode("Local")->GetComponent<Recorder>()->buddy.get(), engine.FindNode("Popup/Body"));
    engine.FindNode("Keeper")->KeepAcrossScenes();
    // Unlike LoadSceneNow, this only asks for the load; the old tree can still be searched until
    // the frame has run.
    engine.LoadScene("Two");
    EXPECT_NE(engine.FindNode("Local"), nullptr) << "the load waits for the end of the frame";
    engine.RunFrame(0.1f);
    EXPECT_EQ(engine.sceneName(), "Two");
    EXPECT_EQ(engine.FindNode("Local"), nullptr);
    EXPECT_NE(engine.FindNode("Fresh"), nullptr);
    ASSERT_NE(engine.FindNode("Keeper"), nullptr);
    // One creation entry in the whole run: the node was carried over as it is, not built again
    // from the file.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "keeper.create"), 1);
}

TEST_F(SceneTest, MissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(engine.LoadSceneNow("One"));
    LogCapture log;
    EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
    EXPECT_TRUE(log.Contains("Scene \"Nowhere\" not found"));
    // The failed load must leave the old tree alone, so a node of scene One is still found.
    EXPECT_NE(engine.FindNode("Local"), nullptr);
}

// ---------------------------------------------------------------- rectangles and time

TEST_F(CoreTest, RectanglesResolveAnchorsPivotsAndParents) {
    struct Case {
        const char* name;
        ScreenRect parent, child;
        Vec2 center;  // expected world centre of the child
    };
    ScreenRect centered;  // default: centre anchors, 100x100
    // Anchors at opposite corners with no size added cover the parent exactly. As the sample's
    // parent it fills the canvas, whose centre at (540, 960) makes it 1080 by 1920.
    ScreenRect full;
    full.anchorMin = {0, 0};
    full.anchorMax = {1, 1};
    full.sizeDelta = {0, 0};
    // Its pivot lies at (10, 1910), ten units in from the canvas corner on both axes. The
    // rectangle extends 200 to the right and 100 down from there, so its centre is (10 + 100, 1910
    // - 50) = (110, 1860).
    ScreenRect topLeft;
    topLeft.anchorMin = topLeft.anchorMax = {0, 1};
    topLeft.pivot = {0, 1};
    topLeft.sizeDelta = {200, 100};
    topLeft.anchoredPosition = {10, -10};
    // Not turned itself, but moved 100 units to the right in its parent's space, so the parent's
    // transform shows in its centre. A parent turned by 90 degrees sends the offset upwards, to
    // (540, 960 + 100); a parent scaled by 2 doubles it, to (540 + 200, 960).
    ScreenRect rotated = centered;
    rotated.anchoredPosition = {100, 0};
    ScreenRect turnedParent = full;
    turnedParent.rotation = 90;
    ScreenRect scaledParent = full;
    scaledParent.scale = {2, 2, 1};
    std::vector<Case> cases = {
        {"centre of the canvas", full, centered, {540, 960}},
        {"top-left pivot", full, topLeft, {110, 1920 - 60}},
        {"offset child of a turned parent", turnedParent, rotated, {540, 1060}},
        {"offset child of a scaled parent", scaledParent, rotated, {740, 960}},
    };
    for (auto& c : cases) {
        Node* p = engine.sceneRoot().CreateChild("P");
        p->SetRectData(c.parent);
        Node* ch = p->CreateChild("C");
        ch->SetRectData(c.child);
        Vec2 got = ch->worldCenter();
        EXPECT_NEAR(got.x, c.center.x, 1e-3) << c.name;
        EXPECT_NEAR(got.y, c.center.y, 1e-3) << c.name;
        Vec3 before = ch->position();
        // The move is given in canvas units and has to be converted into the parent's space: below
        // the doubled parent, 5 units become 2.5 in the child's own values. Reading the position
        // back checks both directions of the conversion.
        ch->SetPosition(before + Vec3{5, 5, 0});
        EXPECT_NEAR(ch->position().x, before.x + 5, 1e-3) << c.name;
        p->DestroyNow();
    }
}

TEST(DateTimeTest, TextRoundTripsAndRejectsJunk) {
    // 29 February exists because 2024 is a leap year; the 30th in the list of bad texts below must
    // be refused, not carried over into March.
    auto dt = DateTime::FromCivil(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(dt.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(DateTime::Parse(dt.ToString()), dt);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58Z"), dt);
    for (const char* bad : {"", "2024-02-30 00:00:00", "yesterday", "2024-13-01 00:00:00", "2024-01-01 00:00:00 extra"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    // Two seconds after 23:59:58 cross midnight and the end of the leap day in one go.
    EXPECT_EQ(dt.AddSeconds(2).ToString(), "2024-03-01 00:00:00");
    EXPECT_DOUBLE_EQ(dt.AddSeconds(90).SecondsSince(dt), 90);
}

TEST(ClockTest, VirtualClockMovesWithFramesAndTimeAway) {
    Clock::UseVirtual(DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTime::Kind::Utc));
    Engine engine;
    // Sixty frames of a sixtieth make one second on the virtual clock, which the text shows in
    // whole seconds.
    for (int i = 0; i < 60; ++i) engine.RunFrame(1.f / 60);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-01-01 00:00:01");
    // Moves the clock by an hour without running a frame, as when the player has been away.
    Clock::Advance(3600);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-01-01 01:00:01");
    // The clock choice is static and outlives this test's engine, so it has to be undone for the
    // tests that follow.
    Clock::UseSystem();
}

}  // namespace

// ---------------------------------------------------------------- failures that must say where

namespace {
Routine ThrowsAfterAFrame() {
    // The wait puts the throw into a step driven by the engine; without it the exception would
    // already come up inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("bad data");
}
}  // namespace

TEST_F(CoreTest, ARoutineStoppedByAnExceptionNamesItsComponentNodeAndFile) {
    platform::testing::TempFolder dir("routine-throws");
    std::filesystem::create_directories(dir / "Levels");
    std::ofstream(dir / "Levels" / "Broken.json") << R"({"root": {"name": "Level", "children": [
        {"name": "Piece", "components": [{"type": "Recorder"}]}]}})";
    auto saved = Resources::Root();
    Resources::SetRoot(dir.path());
    Layouts::ClearCache();
    auto result = Layouts::Instantiate("Levels/Broken", engine.sceneRoot());
    // The root goes back before the first assertion can leave the test. The tree is already built
    // by now and keeps the name of its source file.
    Resources::SetRoot(saved);
    Layouts::ClearCache();
    ASSERT_TRUE(result.ok());
    auto* piece = engine.FindNode("Level/Piece")->GetComponent<Recorder>();
    LogCapture log;
    piece->StartRoutine(ThrowsAfterAFrame());
    engine.RunFrame(1.f / 60);
    ASSERT_EQ(log.Lines().size(), 1u);
    // Compares the whole line. The file name is held by the layout's root node, "Level", so the
    // message for "Piece" has to find it through the ancestor.
    EXPECT_EQ(log.Lines()[0].text,
              "Routine of Recorder on node \"Level/Piece\" (Levels/Broken) stopped by an exception: bad data");
    // An exception ends the routine like a normal return, so the engine lets go of it in the same
    // frame.
    EXPECT_EQ(engine.routineCount(), 0u);
}

// A write that fails (the disk was full for a moment, here a file size limit) must not leave
// the log file dead for the rest of the run: the next line reopens it.
TEST(LogFileTest, TheLogFileWorksAgainAfterAFailedWrite) {
    platform::testing::TempFolder dir("log-reopen");
    const auto file = dir / "lumiray.log";
    Log::SetFile(file);
    Log::Info("first line");
    // The limit below is worked out from this size, so the first line must already have reached
    // the file.
    const auto before = std::filesystem::file_size(file);

    // By default the system ends a process that writes past its file size limit. With the signal
    // ignored the write fails with an error instead, which is the case the log has to cope with.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    // Lowers only the soft limit and leaves room for eight more bytes. With the hard limit
    // unchanged, the process may raise the soft one again afterwards.
    tight.rlim_cur = before + 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    Log::Info("a line far too long to fit in the eight bytes left");
    Log::Info("another line that does not fit");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    Log::Info("after the disk has room again");
    Log::SetFile({});
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The earlier text must still be there: reopening has to append and not start the file afresh.
    EXPECT_NE(text.find("first line"), std::string::npos);
    EXPECT_NE(text.find("after the disk has room again"), std::string::npos) << text;
    // The two lines that did not fit are lost, but the file has to say that lines are missing.
    EXPECT_NE(text.find("log line(s) could not be written"), std::string::npos) << text;
}

namespace {

// Writes its name to a shared journal at each step it joins.
class PhaseModule : public EngineModule {
public:
    PhaseModule(ModulePhase phase, std::string name, std::vector<std::string>& journal)
        : _phase(phase), _name(std::move(name)), _journal(journal) {}
    ModulePhase phase() const override { return _phase; }
    void BeginFrame(Engine&) override { _journal.push_back("begin " + _name); }
    void AfterFrame(Engine&) override { _journal.push_back("after " + _name); }
    void Render(Engine&) override { _journal.push_back("render " + _name); }

private:
    ModulePhase _phase;
    std::string _name;
    std::vector<std::string>& _journal;
};

// Each N makes a separate type with the same behaviour and constructor, so the test below adds six
// modules of six different types.
template <int N>
class Numbered : public PhaseModule {
public:
    using PhaseModule::PhaseModule;
};

}  // namespace

TEST(EngineModules, RunInPhaseOrderWhateverOrderTheyWereAddedIn) {
    // Declared before the engine and so destroyed after it, because the modules the engine owns
    // hold references to it.
    std::vector<std::string> journal;
    Engine engine;
    engine.AddModule(std::make_unique<Numbered<0>>(ModulePhase::Render, "render", journal));
    engine.AddModule(std::make_unique<Numbered<1>>(ModulePhase::Layout, "layout", journal));
    engine.AddModule(std::make_unique<Numbered<2>>(ModulePhase::Other, "other", journal));
    engine.AddModule(std::make_unique<Numbered<3>>(ModulePhase::Tweens, "tweens", journal));
    engine.AddModule(std::make_unique<Numbered<4>>(ModulePhase::Input, "input", journal));
    engine.AddModule(std::make_unique<Numbered<5>>(ModulePhase::Layout, "layout 2", journal));  // same phase: as added
    engine.RunFrame(1 / 60.f);
    // The phases' running order, which differs from the order of adding; the two Layout modules
    // keep their order among themselves.
    const std::vector<std::string> order = {"input", "tweens", "layout", "layout 2", "other", "render"};
    std::vector<std::string> expected;
    // The engine finishes one kind of step for all modules before it starts the next, so the
    // journal holds three passes over the six names, 18 entries in all.
    for (const char* step : {"begin ", "after ", "render "})
        for (const auto& name : order) expected.push_back(step + name);
    EXPECT_EQ(journal, expected);
}
