/*
 * Checks controller-driven animation by running real engine frames and reading back node and
 * graphic values. The fixture writes a controller to a temporary asset folder, builds a small
 * panel with an animator on it, then sets parameters and steps time in eighths of a second, so
 * that poses fall on values worked out by hand from the curve keys. Separate parser tests feed
 * JSON straight to AnimatorController::FromJson and inspect the result and the error list. The
 * last test plays the shipped controllers, which means swapping the process-wide resource root and
 * clearing the controller cache around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/anim/tests/anim_fixture.h"
#include "platform/setup/engine_setup.h"

using namespace platform;
using animtest::Recorder;
using animtest::TempAssets;

namespace {

// Points at the running fixture's hooks vector, and is null outside a fixture test. TestBehaviour
// is created by the animator from its type name, so a test has no chance to hand it a vector
// directly.
std::vector<std::string>* g_hooks = nullptr;

// Needs both bases: Component lets the registry create it and a node hold it,
// StateMachineBehaviour gives the animator its calls. Only the Idle state of kPanel lists it, so
// Shake, Pulse and Clear produce no behaviour lines.
class TestBehaviour : public Component, public StateMachineBehaviour {
public:
    // The "behaviour" prefix keeps these lines apart from those the onStateEnter and onStateExit
    // callbacks push into the same vector, so a test can compare the order of both kinds.
    void OnStateEnter(Animator&, std::string_view state) override {
        if (g_hooks) g_hooks->push_back("behaviour enter " + std::string(state));
    }
    void OnStateExit(Animator&, std::string_view state) override {
        if (g_hooks) g_hooks->push_back("behaviour exit " + std::string(state));
    }
};

// A wobble on a trigger from any state, back to Idle at the clip's end; a "Clear" state on
// a bool; a pulse on an int above 0 with its own trigger.
const char* kPanel = R"({
  "parameters": [
    {"name": "shake", "type": "Trigger"},
    {"name": "isClear", "type": "Bool"},
    {"name": "reminder", "type": "Int"},
    {"name": "reminderTrigger", "type": "Trigger"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "behaviours": ["TestBehaviour"],
     "transitions": [
       {"to": "Clear", "conditions": [{"param": "isClear", "value": true}]},
       {"to": "Pulse", "conditions": [{"param": "reminderTrigger"}, {"param": "reminder", "mode": "Greater", "value": 1}]}
     ]},
    {"name": "Shake", "clip": "wobble", "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Pulse", "clip": {"length": 1, "curves": [
        {"property": "scale", "relative": true, "keys": [[0, 1], [0.5, 1.5], [1, 1]]}]},
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Clear", "writeDefaults": false, "clip": {"curves": [
        {"path": "Icon", "property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0}]},
        {"path": "Icon", "property": "color", "keys": [{"t": 0, "v": "#ffffff"}, {"t": 1, "v": "#ff000080"}]},
        {"property": "groupAlpha", "keys": [[0, 1], [1, 0.5]]},
        {"path": "Badge", "property": "active", "keys": [[0, false], [0.5, true]]}]}}
  ],
  "anyState": [{"to": "Shake", "conditions": [{"param": "shake"}], "canTransitionToSelf": true}],
  "clips": {
    "wobble": {"curves": [{"property": "position.x", "relative": true,
                           "keys": [{"t": 0, "v": 0}, {"t": 0.25, "v": -40}, {"t": 0.5, "v": 40}, {"t": 0.75, "v": 0}]}]}
  }
})";

// Members are destroyed in reverse order: hooks goes first, then the engine with its nodes, then
// the assets. The panel and anim pointers are borrowed from the scene tree, and stay null until
// MakePanel runs.
struct AnimatorTest : ::testing::Test {
    TempAssets assets;
    Engine engine;
    Node* panel = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> hooks;

    void SetUp() override {
        // Types must be registered before a panel is made, because kPanel refers to TestBehaviour
        // by its name alone.
        RegisterAnimTypes();
        Recorder::Register();
        // SetUp runs for each test while the registry lives as long as the process, so a static
        // flag limits the registration to the first one.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Instance().Type<TestBehaviour>("TestBehaviour");
        }
        g_hooks = &hooks;
        // Only the animation phase is added, so nothing from the other phases of the standard
        // modules takes part in a frame.
        AddStandardModules(engine, {.phases = {ModulePhase::Animation}});
        assets.Write("Animations/Panel.json", kPanel);
    }
    // Runs before the members are destroyed. A behaviour called while the engine is torn down then
    // finds null instead of a vector that is already gone.
    void TearDown() override { g_hooks = nullptr; }

    // The panel node with an icon (a graphic), a switched-off badge and a UI group.
    void MakePanel(const std::string& controller = "Animations/Panel") {
        // The node is built detached and joins the scene last. The animator enters its default
        // state on joining, so the rest position, the children and the controller path have to be
        // in place by then. The x of 100 is the base to which the relative wobble curve adds.
        auto p = std::make_unique<Node>("Panel");
        p->SetAnchoredPosition({100, 0});
        p->AddComponent<UiGroup>();
        p->CreateChild("Icon")->AddComponent<Graphic>();
        p->CreateChild("Badge")->SetActive(false);
        anim = p->AddComponent<Animator>();
        anim->controller.path = controller;
        panel = engine.sceneRoot().AddChild(std::move(p));
    }
    // Runs seconds / step frames. The small slack stops a rounding error in the sum from adding a
    // frame: Run(0.5f) gives t = 0, 0.125, 0.25 and 0.375, so four frames.
    void Run(float seconds, float step = 0.125f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.RunFrame(step);
    }
};

}  // namespace

// Wobble keys are offsets from x = 100: 0 at 0 s, -40 at 0.25 s, 40 at 0.5 s, 0 at 0.75 s. The
// clip has no length of its own, so its last key sets the 0.75 s at which exit time 1 is due.
TEST_F(AnimatorTest, TriggerPlaysTheStateAndItsExitTimeReturnsToIdle) {
    MakePanel();
    EXPECT_EQ(anim->currentState(), "Idle");
    Run(0.5f);
    EXPECT_EQ(panel->anchoredPosition().x, 100.f);

    anim->SetTrigger("shake");
    engine.RunFrame(0.125f);  // taken this frame; the new state shows its first pose
    EXPECT_EQ(anim->currentState(), "Shake");
    EXPECT_FALSE(anim->GetBool("shake"));  // spent by the transition
    EXPECT_EQ(panel->anchoredPosition().x, 100.f);
    // At 0.125 s the curve is halfway from 0 to -40, which gives 100 - 20 = 80.
    engine.RunFrame(0.125f);
    EXPECT_NEAR(panel->anchoredPosition().x, 80, 1e-3f);
    // At 0.375 s it is halfway from -40 to 40, so the offset is 0 again.
    engine.RunFrame(0.25f);
    EXPECT_NEAR(panel->anchoredPosition().x, 100, 1e-3f);
    engine.RunFrame(0.125f);
    EXPECT_NEAR(panel->anchoredPosition().x, 140, 1e-3f);

    // A second trigger mid-way restarts it from the same rest position.
    anim->SetTrigger("shake");
    // The node stands at 140 when the restart happens. If that were taken as the new rest
    // position, the wobble would end at 140 instead of 100.
    engine.RunFrame(0.125f);
    EXPECT_NEAR(anim->normalizedTime(), 0, 1e-6f);
    Run(0.75f);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(panel->anchoredPosition().x, 100.f);  // put back on exit
}

// The pause sits on an ancestor, not on the animator's own node. Two seconds is far longer than
// the 0.75 s clip, so any time leaking through would have ended in Idle. After the pause, 0.125 +
// 0.25 = 0.375 s puts the offset at 0.
TEST_F(AnimatorTest, UnderAPausedNodeTheAnimationHoldsItsPoseAndGoesOn) {
    MakePanel();
    Node* level = engine.sceneRoot().CreateChild("Level");
    panel->SetParent(level);
    anim->SetTrigger("shake");
    engine.RunFrame(0.125f);
    engine.RunFrame(0.125f);
    EXPECT_NEAR(panel->anchoredPosition().x, 80, 1e-3f);
    level->SetPaused(true);
    Run(2);
    EXPECT_EQ(anim->currentState(), "Shake");
    EXPECT_NEAR(panel->anchoredPosition().x, 80, 1e-3f);
    level->SetPaused(false);
    engine.RunFrame(0.25f);
    EXPECT_NEAR(panel->anchoredPosition().x, 100, 1e-3f);
}

// A transition is taken only when all its conditions hold, and its triggers are spent only then.
// Greater is strict, so with a value of 1 the smallest integer that passes is 2.
TEST_F(AnimatorTest, ConditionsOnBoolsAndIntegersAndTriggersTogether) {
    MakePanel();
    anim->SetInteger("reminder", 1);
    anim->SetTrigger("reminderTrigger");
    Run(0.25f);
    EXPECT_EQ(anim->currentState(), "Idle");     // 1 is not greater than 1
    EXPECT_TRUE(anim->GetBool("reminderTrigger"));  // an unused trigger stays set

    // The trigger set earlier is still waiting, so changing the integer alone is enough to enter
    // Pulse on the next frame.
    anim->SetInteger("reminder", 2);
    engine.RunFrame(0.125f);
    EXPECT_EQ(anim->currentState(), "Pulse");
    EXPECT_FALSE(anim->GetBool("reminderTrigger"));
    // The first pose was shown on the frame of entry, so four more frames reach 0.5 s, where the
    // relative scale key is 1.5 times the rest scale of 1.
    Run(0.5f);
    EXPECT_NEAR(panel->localScale().x, 1.5f, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(panel->localScale().x, 1.f);

    anim->SetBool("isClear", true);
    engine.RunFrame(0.125f);
    EXPECT_EQ(anim->currentState(), "Clear");
    // Unlike a trigger, an integer used by a condition keeps its value after the transition.
    EXPECT_EQ(anim->GetInteger("reminder"), 2);
}

// Clear holds two curves that both write the icon's alpha, so the outcome depends on their order
// in the file. It also has a switch curve for the badge, which steps at its key and does not
// blend.
TEST_F(AnimatorTest, ClipsAnimateColourAlphaGroupAlphaAndActive) {
    MakePanel();
    auto* icon = panel->Find("Icon")->GetComponent<Graphic>();
    Node* badge = panel->Find("Badge");
    anim->SetBool("isClear", true);
    engine.RunFrame(0.125f);
    Run(0.375f);  // 0.375 s in
    EXPECT_NEAR(icon->color.g, 1 - 0.375f, 1e-3f);
    // The colour curve takes alpha from 1 to 128/255, about 0.502, giving roughly 0.813 at 0.375
    // s. The separate alpha curve alone would give 0.625.
    EXPECT_NEAR(icon->color.a, 1 - 0.375f * (1 - 128 / 255.f), 1e-3f);  // the colour curve comes later and wins
    EXPECT_NEAR(panel->GetComponent<UiGroup>()->alpha, 1 - 0.375f * 0.5f, 1e-3f);
    EXPECT_FALSE(badge->activeSelf());
    // Time is now 0.625 s, past the badge's key at 0.5 s.
    engine.RunFrame(0.25f);
    EXPECT_TRUE(badge->activeSelf());
    // Goes well beyond the last key at 1 s. The clip does not loop, so the final red is held.
    Run(1);
    EXPECT_NEAR(icon->color.r, 1, 1e-6f);
    EXPECT_NEAR(icon->color.g, 0, 1e-6f);
}

// An event fires when time reaches or passes it, so frames need not land on it exactly: 0.5 is
// picked up by a frame ending there, and 0.6 by the one ending at 0.625.
TEST_F(AnimatorTest, AnimationEventsCallBoundOperationsAtTheirTime) {
    assets.Write("Animations/Events.json", R"({
      "states": [{"name": "Play", "clip": {"length": 1, "loop": true, "events": [
        {"t": 0, "target": "Child", "op": "Say", "arg": "start"},
        {"t": 0.5, "target": "Child", "op": "Count", "arg": 3},
        {"t": 1, "target": "Child", "component": "TestRecorder", "op": "Finish"},
        {"t": 0.6, "target": "Nowhere", "op": "Finish"}
      ]}}]
    })");
    auto p = std::make_unique<Node>("Holder");
    auto* rec = p->CreateChild("Child")->AddComponent<Recorder>();
    auto* a = p->AddComponent<Animator>();
    a->controller.path = "Animations/Events";
    // Capture starts before the node joins the scene, because entering the default state already
    // fires events.
    LogCapture log;
    engine.sceneRoot().AddChild(std::move(p));
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Say start"}));  // entry fires the events at 0
    Run(0.375f);
    EXPECT_EQ(rec->calls.size(), 1u);
    Run(0.25f);
    EXPECT_EQ(rec->calls.back(), "Count 3");
    Run(0.375f);  // reaches the end of the pass; the next pass starts once time goes beyond it
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Say start", "Count 3", "Finish"}));
    Run(1);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Say start", "Count 3", "Finish", "Say start", "Count 3", "Finish"}));
    // Two full passes have gone by 0.6 s, so the missing target was met twice but logged once.
    EXPECT_EQ(log.Count("event \"Finish\" at 0.6"), 1);  // a broken event is reported once
}

// MakePanel adds no TestBehaviour, so finding one shows that the animator created it. The first
// entry into Idle happens inside MakePanel, before the two callbacks are attached, and therefore
// leaves only the behaviour's line. On both exit and entry the behaviour is called ahead of the
// callbacks.
TEST_F(AnimatorTest, StateHooksRunInOrderAndBehavioursAreAddedToTheNode) {
    MakePanel();
    anim->onStateEnter.Add([&](std::string s) { hooks.push_back("enter " + s); });
    anim->onStateExit.Add([&](std::string s) { hooks.push_back("exit " + s); });
    ASSERT_NE(panel->GetComponent<TestBehaviour>(), nullptr);
    EXPECT_EQ(hooks, (std::vector<std::string>{"behaviour enter Idle"}));
    hooks.clear();
    anim->SetTrigger("shake");
    // One frame enters Shake and six more play its 0.75 s, so eight frames cover the whole trip
    // back to Idle.
    Run(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"behaviour exit Idle", "exit Idle", "enter Shake", "exit Shake",
                                               "behaviour enter Idle", "enter Idle"}));
}

// Play switches state at once, without waiting for a frame. Two frames later time is 0.25 s, at
// the -40 key, so x is 60. Switching the node off and on abandons Shake and starts again from the
// default state.
TEST_F(AnimatorTest, PlayByNameAndRestartAfterBeingSwitchedOff) {
    MakePanel();
    anim->Play("Shake");
    EXPECT_EQ(anim->currentState(), "Shake");
    Run(0.25f);
    EXPECT_NEAR(panel->anchoredPosition().x, 60, 1e-3f);
    panel->SetActive(false);
    Run(0.5f);
    panel->SetActive(true);
    engine.RunFrame(0.125f);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(panel->anchoredPosition().x, 100.f);

    // A value game code set while the animator was off stays as it was set.
    anim->Play("Shake");
    Run(0.25f);
    panel->SetActive(false);
    Run(0.5f);
    // 300 differs from both the rest value of 100 and the animated 60, so the final check can tell
    // a kept value from one the animator wrote back.
    panel->SetAnchoredPosition({300, 0});
    panel->SetActive(true);
    engine.RunFrame(0.125f);
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(panel->anchoredPosition().x, 300.f);
}

// Wrong names must leave the current state alone, and an animator whose controller cannot be found
// must still accept calls and frames, reporting an empty state name.
TEST_F(AnimatorTest, BadNamesAndMissingControllersAreLoggedOnceAndIgnored) {
    LogCapture log;
    MakePanel();
    // Three calls against an expected count of one: a game may set a parameter every frame, and
    // the log must not fill up.
    for (int i = 0; i < 3; ++i) anim->SetInteger("emergency", 4);
    anim->Play("Nope");
    EXPECT_EQ(log.Count("parameter \"emergency\" does not exist"), 1);
    EXPECT_TRUE(log.Contains("no state \"Nope\""));
    EXPECT_EQ(anim->currentState(), "Idle");

    auto* lost = engine.sceneRoot().CreateChild("Lost")->AddComponent<Animator>();
    lost->SetController("Animations/Missing");
    lost->SetTrigger("shake");
    Run(0.25f);
    EXPECT_TRUE(log.Contains("Animation controller Animations/Missing: file not found"));
    EXPECT_EQ(lost->currentState(), "");
}

TEST(AnimatorControllerTest, BrokenItemsAreReportedAndSkipped) {
    std::vector<std::string> errors;
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "a", "type": "Int"}, {"name": "b", "type": "Vector"}, {"name": "a", "type": "Bool"}],
      "states": [
        {"name": "S", "clip": {"curves": [
            {"property": "wiggle", "keys": [[0, 1]]},
            {"property": "scale", "keys": [[0, "big"]]},
            {"property": "x", "keys": [[-1, 0]]},
            {"property": "x", "keys": [[0, 0], [1, 5, "bouncy"]]}]},
         "transitions": [{"to": "Nowhere"}, {"to": "S", "conditions": [{"param": "a", "mode": "If"}]},
                         {"to": "S", "conditions": [{"param": "zzz"}]}]},
        {"name": "S"}
      ],
      "defaultState": "Q"
    })"), "Animations/Broken", errors);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parameters.size(), 1u);
    ASSERT_EQ(c->states.size(), 1u);
    ASSERT_EQ(c->clips.size(), 1u);
    EXPECT_EQ(c->clips[0].curves.size(), 1u);  // only the last curve survives (its unknown ease reads as linear)
    EXPECT_TRUE(c->states[0].transitions.empty());
    // One error for each of: the Vector type, the repeated parameter, the unknown property, the
    // text scale value, the negative key time, the unknown ease, the missing target state, mode If
    // on an integer, the unknown parameter, the repeated state and the missing default state.
    EXPECT_EQ(errors.size(), 11u);
    for (const auto& e : errors) EXPECT_EQ(e.rfind("Animation controller Animations/Broken: ", 0), 0u) << e;
    // A root that is not an object gives null. This comes after the count above because it appends
    // to the same error list.
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse("[1]"), "X", errors), nullptr);
}

// Contrast with the broken items above, which are skipped one by one: a member of the wrong JSON
// kind, or a number too big for a float, refuses the whole file. 1e300 is valid JSON and fits a
// double, but a float ends near 3.4e38.
TEST(AnimatorControllerTest, MembersOfTheWrongKindOrRangeRefuseTheFileWithOneError) {
    for (const char* text : {
             R"({"states": [{"name": "S", "writeDefaults": 3}]})",
             R"({"states": [{"name": "S", "clip": {"loop": "yes"}}]})",
             R"({"states": [{"name": "S", "clip": {"curves": [{"property": "x", "keys": [[0, 1e300]]}]}}]})",
             R"({"states": [{"name": "S", "speed": 1e300}]})",
             R"({"parameters": [{"name": "p", "type": "Float", "default": -1e300}], "states": [{"name": "S"}]})",
         }) {
        // A fresh list for each text, since the check is for exactly one error per file.
        std::vector<std::string> errors;
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(text), "Animations/Odd", errors), nullptr) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].rfind("Animation controller Animations/Odd: unreadable", 0), 0u) << errors[0];
    }
}

TEST(AnimatorControllerTest, ShippedControllersLoadCleanly) {
    namespace fs = std::filesystem;
    fs::path dir = fs::path(LUMIRAY_ASSETS_DIR) / "Animations";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string file = entry.path().filename().string();
        // The extension of "x.rig.json" is also ".json", so rigs have to be recognised by the
        // longer ending.
        if (entry.path().extension() != ".json" || file.ends_with(".rig.json")) continue;  // rigs live here too
        SCOPED_TRACE(entry.path().filename().string());
        auto text = ReadFile(entry.path());
        ASSERT_TRUE(text);
        std::vector<std::string> errors;
        auto c = AnimatorController::FromJson(nlohmann::json::parse(*text), entry.path().stem().string(), errors);
        ASSERT_NE(c, nullptr);
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        ++count;
    }
    // Without a lower limit the test would pass on a folder where no controller was found.
    EXPECT_GE(count, 3);
}

// The event at time 0 fires on entry and plays the same state, which enters it again and fires the
// event again. The animator has to break that chain itself, log it and stay in Echo. The closing
// frames check that it can still be advanced afterwards.
TEST_F(AnimatorTest, AStateThatReentersItselfOnEntryIsStopped) {
    assets.Write("Animations/Echo.json", R"({
      "states": [{"name": "Echo", "clip": {"length": 1, "events": [
        {"t": 0, "component": "Animator", "op": "Play", "arg": "Echo"}]}}]
    })");
    LogCapture log;
    auto* a = engine.sceneRoot().CreateChild("Echo")->AddComponent<Animator>();
    a->SetController("Animations/Echo");
    EXPECT_TRUE(log.Contains("states keep re-entering each other on entry"));
    EXPECT_EQ(a->currentState(), "Echo");
    Run(0.5f);
}

// No default state is named, so the first one, A, is entered. "Say A" in the record shows that the
// layout's binding was connected before that first entry. The binding gives no argument of its
// own, so the state name is passed on.
TEST_F(AnimatorTest, LayoutsSetFieldsAndBindStateHooks) {
    assets.Write("Animations/Two.json", R"({
      "parameters": [{"name": "go", "type": "Trigger"}],
      "states": [{"name": "A", "transitions": [{"to": "B", "conditions": [{"param": "go"}]}]}, {"name": "B"}]
    })");
    auto layout = nlohmann::json::parse(R"({"root": {
      "name": "Holder", "id": "holder",
      "components": [
        {"type": "Animator", "id": "anim", "fields": {"controller": "Animations/Two", "unscaledTime": true,
          "onStateEnter": [{"target": "rec", "op": "Say"}]}},
        {"type": "TestRecorder", "id": "rec"}
      ],
      "children": [{"name": "Button", "components": [{"type": "TestRecorder", "id": "button"}]}]
    }})");
    auto result = Layouts::InstantiateJson(layout, "test layout", engine.sceneRoot());
    ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
    auto* a = result.root()->GetComponent<Animator>();
    auto* rec = result.root()->GetComponent<Recorder>();
    EXPECT_TRUE(a->unscaledTime);
    // Game time stands still from here. With unscaledTime set by the layout, the trigger must
    // still be taken.
    engine.SetTimeScale(0);
    // A binding calls the operation by name, as a button's click list would.
    const OperationInfo* op = a->type()->FindOperations("SetTrigger").front();
    Argument arg;
    arg.kind = ArgKind::String;
    arg.s = "go";
    op->call(*a, arg);
    engine.RunFrame(0.1f);
    EXPECT_EQ(a->currentState(), "B");
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Say A", "Say B"}));
}

// Guards the agreement between game code and shipped assets: the parameter names and values set
// here must lead to the named states. Root and cache are process-wide, so the old root is put back
// at the end, and the cache is cleared on both sides so that no controller loaded under one root
// is reused under the other.
TEST(ShippedControllerTest, EachAnswersTheParametersTheGameSets) {
    auto oldRoot = Resources::Root();
    Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    AnimatorController::ClearCache();
    RegisterAnimTypes();
    struct Case {
        const char* controller;
        std::function<void(Animator&)> act;
        const char* during;  // state a frame after acting
        const char* after;   // state 2 s later
    };
    const Case cases[] = {
        {"Animations/Shake", [](Animator& a) { a.SetTrigger("shake"); }, "Shake", "Idle"},
        {"Animations/Reminder", [](Animator& a) { a.SetInteger("reminder", 1); a.SetTrigger("reminderTrigger"); }, "Pulse", "Idle"},
        {"Animations/Reminder", [](Animator& a) { a.SetInteger("reminder", 3); a.SetTrigger("reminderTrigger"); }, "Pulse Strong", "Idle"},
        {"Animations/Level Clear", [](Animator& a) { a.SetTrigger("shake"); }, "Wobble", "Idle"},
        {"Animations/Level Clear", [](Animator& a) { a.SetBool("isClear", true); a.SetTrigger("shake"); }, "Clear", "Clear"},
        {"Animations/Add Energy", [](Animator& a) { a.SetInteger("emergency", 0); }, "Empty", "Empty"},
        {"Animations/Win Panel", [](Animator&) {}, "Show", "Shown"},
        {"Animations/Pop In", [](Animator&) {}, "Pop", "Shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        LogCapture log;
        // Each case gets its own engine and log, so no state or message carries over to the next.
        Engine engine;
        AddStandardModules(engine, {.phases = {ModulePhase::Animation}});
        auto n = std::make_unique<Node>("Panel");
        n->SetAnchoredPosition({30, 40});
        n->AddComponent<UiGroup>();
        for (const char* child : {"Rays", "Badge", "Title", "Subtitle"}) n->CreateChild(child)->AddComponent<Graphic>();
        auto* a = n->AddComponent<Animator>();
        a->controller.path = c.controller;
        Node* node = engine.sceneRoot().AddChild(std::move(n));
        // Parameters are set before the first frame. For the two controllers with an empty act,
        // the expected states must come about without any input.
        c.act(*a);
        engine.RunFrame(0.05f);
        EXPECT_EQ(a->currentState(), c.during);
        for (int i = 0; i < 40; ++i) engine.RunFrame(0.05f);
        EXPECT_EQ(a->currentState(), c.after);
        // Compared exactly, not nearly, because leaving a state must put the stored rest values
        // back. Cases that end in another state are left out, since that state may hold a pose of
        // its own.
        if (std::string(c.after) == "Idle") {
            EXPECT_EQ(node->anchoredPosition(), (Vec2{30, 40}));  // back where it stood
            EXPECT_EQ(node->localScale(), (Vec3{1, 1, 1}));
            EXPECT_EQ(node->rotation(), 0.f);
        }
        // "Animat" is the shared start of "Animator" and "Animation", so one search covers
        // messages that begin with either word.
        EXPECT_FALSE(log.Contains("Animat")) << log.Lines().front().text;
    }
    Resources::SetRoot(oldRoot);
    AnimatorController::ClearCache();
}
