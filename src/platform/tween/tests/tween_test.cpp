/*
 * Drives tweens through a real Engine, one fixed time step at a time, and checks the values they
 * write, the order of their callbacks and the moment they end. The fixture owns an engine with one
 * scene node; a test starts tweens through the static Tweens calls, lets frames pass and compares
 * nodes and components with numbers worked out from the curve. The default step is a quarter
 * second, which a float holds exactly, so delays and plays end on the very frame a test expects.
 * Callbacks capture the test's locals by reference, so frames may run only while the test body
 * does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/setup/engine_setup.h"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so an engine, its node and any tween left running
// do not carry over to the next one.
struct TweenTest : ::testing::Test {
    Engine engine;
    Node* node = nullptr;
    void SetUp() override {
        AddStandardModules(engine, {.phases = {ModulePhase::Tweens}});
        node = engine.sceneRoot().CreateChild("Thing");
    }
    // Runs whole frames: Run(0.5f) makes two of 0.25 s. The 1e-4 slack stops a rounding error in
    // the summed time from adding one frame too many, which matters for steps such as 0.1 that
    // floats cannot hold exactly.
    void Run(float seconds, float step = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) engine.RunFrame(step);
    }
};

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360 : a;
}

}  // namespace

// The expected numbers follow from the curve formulas: Smooth at 0.25 gives 3t^2 - 2t^3 = 0.1875 -
// 0.03125 = 0.15625. OutBack passes 1 before its end, so callers cannot assume that eased values
// stay within 0 to 1.
TEST(Ease, CurvesHitKnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::Smooth, 0.25f, 0.15625f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.292893f},
        {Ease::OutSine, 0.5f, 0.707107f}, {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f}, {Ease::InOutCirc, 0.25f, 0.066987f}, {Ease::InOutCirc, 0.75f, 0.933013f},
        {Ease::OutBack, 0.5f, 1.087698f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
        // The ends are compared exactly, without a tolerance. Progress outside 0 to 1 must clamp,
        // so -3 acts as 0 and 7 as 1.
        EXPECT_EQ(EaseValue(c.ease, 0), 0.f);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.f);
        EXPECT_EQ(EaseValue(c.ease, -3), 0.f);
        EXPECT_EQ(EaseValue(c.ease, 7), 1.f);
    }
}

TEST_F(TweenTest, EveryEaseDrivesTheValueAtEachQuarter) {
    // The loop takes OutBack as the last enumerator; one placed after it would not be covered
    // until this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::OutBack); ++e) {
        SCOPED_TRACE(e);
        // Back to zero for each curve, because a tween reads its start from the node and the
        // previous round left x at 200.
        node->SetAnchoredPosition({0, 0});
        Tweens::MoveAnchoredX(*node, 200, 1).Ease(static_cast<Ease>(e));
        for (float t : {0.25f, 0.5f, 0.75f}) {
            engine.RunFrame(0.25f);
            EXPECT_NEAR(node->anchoredPosition().x, 200 * EaseValue(static_cast<Ease>(e), t), 1e-3f);
        }
        engine.RunFrame(0.25f);
        EXPECT_EQ(node->anchoredPosition().x, 200.f);
        // The finished tween is already gone within the frame that completed it, not one frame
        // later.
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

// One child carries all three kinds of target: the node itself, a Graphic and a UiGroup. Each case
// starts one tween and reads back one number, so a kind wired to the wrong property or axis shows
// up under its name.
TEST_F(TweenTest, EachKindReachesItsTargetThroughTheMiddle) {
    auto* parent = engine.sceneRoot().CreateChild("Parent");
    parent->SetAnchors({0, 0}, {0, 0});  // anchored at the canvas origin: its world position is (500, 300)
    parent->SetAnchoredPosition({500, 300});
    Node* child = parent->CreateChild("Child");
    auto* graphic = child->AddComponent<Graphic>();
    auto* group = child->AddComponent<UiGroup>();
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<float()> read;
        float begin, end;
    };
    const Case cases[] = {
        {"world x", [&] { Tweens::MoveX(*child, 700, 1); }, [&] { return child->position().x; }, 500, 700},
        {"world", [&] { Tweens::Move(*child, {500, 500, 0}, 1); }, [&] { return child->position().y; }, 300, 500},
        {"local y", [&] { Tweens::MoveLocalY(*child, -100, 1); }, [&] { return child->localPosition().y; }, 0, -100},
        {"anchored", [&] { Tweens::MoveAnchored(*child, {40, 80}, 1); }, [&] { return child->anchoredPosition().y; }, 0, 80},
        {"scale", [&] { Tweens::Scale(*child, {3, 3, 1}, 1); }, [&] { return child->localScale().x; }, 1, 3},
        {"size", [&] { Tweens::Size(*child, {-275, 0}, 1); }, [&] { return child->sizeDelta().x; }, 100, -275},
        {"tint", [&] { Tweens::Tint(*graphic, {0, 0, 1, 1}, 1); }, [&] { return graphic->color.r; }, 1, 0},
        {"graphic alpha", [&] { Tweens::Fade(*graphic, 0, 1); }, [&] { return graphic->color.a; }, 1, 0},
        {"group alpha", [&] { Tweens::Fade(*group, 0, 1); }, [&] { return group->alpha; }, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case wrote, so every case starts from the begin value in its
        // row.
        child->SetRectData(ScreenRect{});
        graphic->color = Color::White();
        group->alpha = 1;
        EXPECT_NEAR(c.read(), c.begin, 1e-3f);
        c.start();
        Run(0.5f);
        EXPECT_NEAR(c.read(), (c.begin + c.end) / 2, 1e-2f);  // the smooth default passes the middle at half time
        Run(0.5f);
        EXPECT_NEAR(c.read(), c.end, 1e-3f);
        // Asking about the child also covers the Graphic and UiGroup cases, since their tweens are
        // counted among those of the component's node.
        EXPECT_FALSE(Tweens::IsTweening(*child));
    }
}

TEST_F(TweenTest, DelayStartAndCompletionHappenInOrder) {
    std::vector<std::string> events;
    node->SetAnchoredPosition({0, 0});
    // The delay runs out after two frames with no time left over, so OnStart sees the start value.
    // One second of movement then follows, and completion falls on the sixth frame.
    Tweens::MoveAnchoredX(*node, 100, 1)
        .Delay(0.5f)
        .Ease(Ease::Linear)
        .OnStart([&] { events.push_back("start at " + std::to_string(int(node->anchoredPosition().x))); })
        .OnComplete([&] {
            // The cast to int truncates, so "complete at 100" also proves that the final value was
            // written exactly and before the callback ran; 99.99 would print 99.
            events.push_back("complete at " + std::to_string(int(node->anchoredPosition().x)));
            // A tween started from a completion continues from the final value.
            Tweens::MoveAnchoredX(*node, 0, 1).Ease(Ease::Linear).OnComplete([&] { events.push_back("back"); });
        });
    Run(0.25f);
    node->SetAnchoredPosition({20, 0});  // moved during the delay: the tween starts from here
    Run(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start at 20"}));
    Run(0.5f);
    // Halfway from the late start at 20 to 100: 20 + 80 * 0.5 = 60.
    EXPECT_NEAR(node->anchoredPosition().x, 60, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start at 20", "complete at 100"}));
    Run(0.5f);
    // The tween made in the completion took no time from the frame that made it, so two more
    // frames bring it exactly halfway, from 100 to 50.
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(events.back(), "back");
    EXPECT_EQ(node->anchoredPosition().x, 0.f);
}

// The pause is set on the parent, so the piece has to inherit it. The panel is the control: it
// lies outside the paused part and must finish meanwhile.
TEST_F(TweenTest, UnderAPausedNodeEveryTweenWaitsAndGoesOnFromWhereItStood) {
    Node* level = engine.sceneRoot().CreateChild("Level");
    Node* piece = level->CreateChild("Piece");
    Node* panel = engine.sceneRoot().CreateChild("Panel");
    int done = 0;
    // A scaled tween, one on real time, a delayed one, and one outside the paused part.
    Tweens::MoveAnchoredX(*piece, 100, 1).Ease(Ease::Linear).OnComplete([&] { ++done; });
    Tweens::MoveAnchoredY(*piece, 100, 1).Ease(Ease::Linear).IgnoreTimeScale();
    Tweens::Scale(*piece, {2, 2, 1}, 0.5f).Ease(Ease::Linear).Delay(0.75f);
    Tweens::MoveAnchoredX(*panel, 100, 1).Ease(Ease::Linear);
    Run(0.5f);
    level->SetPaused(true);
    // Five seconds would finish every one of these tweens if any time leaked through, including
    // the one that ignores the time scale.
    Run(5);
    EXPECT_NEAR(piece->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(piece->anchoredPosition().y, 50, 1e-3f);
    EXPECT_EQ(piece->localScale().x, 1.f) << "the delay waits too";
    EXPECT_EQ(panel->anchoredPosition().x, 100.f);
    EXPECT_TRUE(Tweens::IsTweening(*piece));
    level->SetPaused(false);
    // The delay had 0.25 s left when the pause began, so this frame uses it up and the scale
    // starts here with no progress yet.
    Run(0.25f);
    EXPECT_NEAR(piece->anchoredPosition().x, 75, 1e-3f);
    EXPECT_EQ(done, 0);
    Run(0.25f);
    EXPECT_EQ(piece->anchoredPosition().x, 100.f);
    // One frame of 0.25 s into a 0.5 s scale from 1 to 2 gives 1.5.
    EXPECT_NEAR(piece->localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RotateTakesTheShortWayAndLandsOnTheAngleAsked) {
    struct Case {
        float from, to, middle;
    };
    // The middle column shows the path taken. From 350 to 10 the short way is +20, so the tween
    // heads for 370 and passes 360. From 720 to 90 it is +90, towards 810, with 765 in the middle.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {0, -45, -22.5f}, {-45, 45, 0}, {720, 90, 765}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        node->SetRotation(c.from);
        Tweens::Rotate(*node, c.to, 1).Ease(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(node->rotation(), c.middle, 1e-3f);
        Run(0.5f);
        // Exact comparison: the node must end on 10, not on the equivalent 370 that the tween was
        // moving towards.
        EXPECT_EQ(node->rotation(), c.to);
    }
}

TEST_F(TweenTest, IncrementalRepeatsKeepAddingTheChange) {
    // Endless spin of 270 degrees every 2.5 s.
    auto spin = Tweens::RotateBy(*node, 270, 2.5f).Ease(Ease::Linear).RepeatIncremental();
    // 270 degrees in 2.5 s is 108 degrees per second, or 67.5 per 0.625 s. The sixth value is 405
    // wrapped to 45, already inside the second play.
    const float expected[] = {67.5f, 135, 202.5f, 270, 337.5f, 45, 112.5f, 180};
    for (float want : expected) {
        Run(0.625f, 0.125f);
        EXPECT_NEAR(Wrap360(node->rotation()), want, 1e-2f);
    }
    // A hundred more plays. Without the wrap between plays the angle would have grown by 27000
    // degrees.
    Run(250);
    EXPECT_TRUE(spin.IsRunning());
    EXPECT_LT(std::fabs(node->rotation()), 1000.f);  // kept small, so the angle stays precise

    // Three plays in all, then completion once.
    Node* other = engine.sceneRoot().CreateChild("Other");
    int completions = 0;
    Tweens::MoveAnchoredX(*other, 100, 1).Ease(Ease::Linear).RepeatIncremental(3).OnComplete([&] { ++completions; });
    Run(1.5f);
    // One full play of 100 plus half of the second one.
    EXPECT_NEAR(other->anchoredPosition().x, 150, 1e-3f);
    Run(2);
    EXPECT_EQ(other->anchoredPosition().x, 300.f);
    EXPECT_EQ(completions, 1);
}

// The node carries a tween on itself and one on its Graphic, and both must obey calls made for the
// node. The bystander shows that other nodes' tweens are left alone.
TEST_F(TweenTest, PauseResumeAndKillActOnAllOfANodesTweens) {
    auto* graphic = node->AddComponent<Graphic>();
    int completions = 0;
    Tweens::MoveAnchoredX(*node, 100, 1).Ease(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Fade(*graphic, 0, 1).Ease(Ease::Linear);
    Node* bystander = engine.sceneRoot().CreateChild("Bystander");
    Tweens::MoveAnchoredX(*bystander, 100, 1).Ease(Ease::Linear);
    EXPECT_EQ(Tweens::Count(), 3);

    Run(0.25f);
    Tweens::Pause(*node);
    Run(1);
    EXPECT_NEAR(node->anchoredPosition().x, 25, 1e-3f);
    EXPECT_NEAR(graphic->color.a, 0.75f, 1e-3f);
    // A paused tween still counts as running.
    EXPECT_TRUE(Tweens::IsTweening(*node));
    EXPECT_EQ(bystander->anchoredPosition().x, 100.f);

    Tweens::Resume(*node);
    Run(0.25f);
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);

    Tweens::Kill(*node);
    EXPECT_FALSE(Tweens::IsTweening(*node));
    Run(1);
    // Kill leaves the values where they stood; it neither jumps to the end nor calls OnComplete.
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(graphic->color.a, 0.5f, 1e-3f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, CancelledHandleAndFinishedHandleDoNothing) {
    int completions = 0;
    auto h = Tweens::MoveAnchoredX(*node, 100, 1).OnComplete([&] { ++completions; });
    EXPECT_TRUE(h.IsRunning());
    // Cancelled before any frame ran, so the node must not move at all.
    h.Cancel();
    EXPECT_FALSE(h.IsRunning());
    Run(2);
    EXPECT_EQ(node->anchoredPosition().x, 0.f);
    EXPECT_EQ(completions, 0);
    h.Delay(1).Ease(Ease::Linear).Cancel();  // harmless on a dead tween
    // A default handle refers to no tween, yet its calls must still chain and do nothing.
    TweenHandle empty;
    empty.Snap().Cancel();
    EXPECT_FALSE(empty.IsRunning());
}

// Covers three ways to lose a target: the node itself, a component below a destroyed parent, and
// the component that owns a Value tween.
TEST_F(TweenTest, TweensDieWithTheirTargetOrOwner) {
    Node* doomed = engine.sceneRoot().CreateChild("Doomed");
    Node* child = doomed->CreateChild("Child");
    auto* graphic = child->AddComponent<Graphic>();
    Node* keeper = engine.sceneRoot().CreateChild("Keeper");
    auto* owner = keeper->AddComponent<Graphic>();
    int calls = 0;
    float lastValue = -1;
    Tweens::MoveAnchoredX(*doomed, 100, 1).OnComplete([&] { ++calls; });
    Tweens::Tint(*graphic, Color::Black(), 1).OnComplete([&] { ++calls; });
    Tweens::Value(*owner, 0, 1, 1, [&](float v) { lastValue = v; }).OnComplete([&] { ++calls; });
    auto h = Tweens::Scale(*child, {2, 2, 1}, 1);
    Run(0.25f);
    doomed->Destroy();
    owner->Destroy();
    // Taken right after the destruction, so a single later call of the value callback would show
    // as a difference.
    float seen = lastValue;
    Run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lastValue, seen);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Tweens::Count(), 0);
}

// The panel outlives the controller, so only the Owner link can stop the first tween. The second
// has no owner and must run on to its end, which accounts for the one completion.
TEST_F(TweenTest, AnOwnedTweenDiesWithItsOwnerBeforeItsCallbacksRun) {
    Node* panel = engine.sceneRoot().CreateChild("Panel");
    Node* controller = engine.sceneRoot().CreateChild("Controller");
    auto* owner = controller->AddComponent<Graphic>();
    int completions = 0;
    Tweens::MoveAnchoredX(*panel, 100, 1).Ease(Ease::Linear).Owner(*owner).OnComplete([&] { ++completions; });
    Tweens::MoveAnchoredY(*panel, 100, 1).Ease(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    owner->Destroy();
    Run(1);
    EXPECT_NEAR(panel->anchoredPosition().x, 50, 1e-3f);  // stopped where the owner went
    EXPECT_EQ(panel->anchoredPosition().y, 100.f);       // the unowned tween finished
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, FadeThroughAccessorsStartsFromTheValueAtItsStart) {
    auto* owner = node->AddComponent<Graphic>();
    float volume = 1;
    int sets = 0;
    Tweens::Fade(*owner, [&] { return volume; }, [&](float v) { volume = v, ++sets; }, 0, 1).Ease(Ease::Linear).Delay(0.5f);
    Run(0.25f);
    volume = 0.8f;  // changed during the delay: the fade starts from here
    // Neither accessor may be used for writing during the delay.
    EXPECT_EQ(sets, 0);
    Run(0.25f);
    // The delay ends here with no time left over, so the first write repeats the start value of
    // 0.8.
    EXPECT_NEAR(volume, 0.8f, 1e-6f);
    Run(0.5f);
    EXPECT_NEAR(volume, 0.4f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(volume, 0.f);
}

TEST_F(TweenTest, ValueTweenFeedsItsCallbackAndEndsExactly) {
    auto* owner = node->AddComponent<Graphic>();
    std::vector<float> seen;
    Tweens::Value(*owner, 1, 0, 0.65f, [&](float v) { seen.push_back(v); }).Ease(Ease::Linear);
    Run(1, 0.1f);
    // 0.65 s in steps of 0.1 takes seven frames. The last one overshoots to 0.7 s, and the
    // callback must still receive exactly 0.
    ASSERT_GE(seen.size(), 7u);
    EXPECT_NEAR(seen[0], 1 - 0.1f / 0.65f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.f);
    EXPECT_TRUE(Tweens::IsTweening(*node) == false);
}

TEST_F(TweenTest, ScaledTimeByDefaultUnscaledOnRequest) {
    Node* other = engine.sceneRoot().CreateChild("Other");
    Tweens::MoveAnchoredX(*node, 100, 1).Ease(Ease::Linear);
    Tweens::MoveAnchoredX(*other, 100, 1).Ease(Ease::Linear).IgnoreTimeScale();
    engine.SetTimeScale(0);
    // With a time scale of 0 the scaled tween starts but gets no time, while the unscaled one uses
    // the full half second.
    Run(0.5f);
    EXPECT_EQ(node->anchoredPosition().x, 0.f);
    EXPECT_NEAR(other->anchoredPosition().x, 50, 1e-3f);
    engine.SetTimeScale(2);
    Run(0.25f);
    // 0.25 s at scale 2 counts as 0.5 s, so x is halfway.
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);
}

TEST_F(TweenTest, SnapWritesWholeUnits) {
    Tweens::MoveAnchoredX(*node, 10, 1).Ease(Ease::Linear).Snap();
    Run(0.3f, 0.1f);
    // Three steps of 0.1 may sum to slightly more or less than 0.3; rounding makes the result
    // exactly 3.
    EXPECT_EQ(node->anchoredPosition().x, 3.f);
    Tweens::Size(*node, {0, 0}, 1).Ease(Ease::Linear).Snap();
    Run(0.3f, 0.1f);
    EXPECT_EQ(node->sizeDelta().x, std::round(node->sizeDelta().x));
}

namespace {
// Starts a tween from its per-frame step, as game code does.
class Starter : public Component {
public:
    void OnFirstFrame() override { Tweens::MoveAnchoredX(node(), 100, 1).Ease(Ease::Linear); }
};
}  // namespace

TEST_F(TweenTest, ATweenMadeDuringAFrameCountsFromTheNextFrame) {
    node->AddComponent<Starter>();
    engine.sceneRoot().RunCreation();
    engine.RunFrame(0.25f);  // made here: no time yet
    EXPECT_EQ(node->anchoredPosition().x, 0.f);
    Run(0.5f);
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3f);
}

// Uses a bare Engine instead of the fixture, so the TweenModule can be seen missing before the
// first tween and present after it.
TEST(TweenModuleTest, InstalledOnFirstUseAndEnumRegistered) {
    RegisterTweenTypes();
    RegisterTweenTypes();
    EXPECT_NE(TypeRegistry::Instance().FindEnum(typeid(Ease)), nullptr);
    Engine engine;
    Node* n = engine.sceneRoot().CreateChild("N");
    EXPECT_EQ(engine.GetModule<TweenModule>(), nullptr);
    // Zero duration: the value is not written by the call itself but by the next frame.
    Tweens::MoveAnchoredY(*n, 10, 0);
    ASSERT_NE(engine.GetModule<TweenModule>(), nullptr);
    engine.RunFrame(0.1f);
    EXPECT_EQ(n->anchoredPosition().y, 10.f);
}
