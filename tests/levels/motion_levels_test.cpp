// The device-motion pieces and the shake levels, driven through the accelerometer input as
// the player scripts' tilt and shake drive them, and the sensor hint.
#include "level_harness.h"

#include <cmath>
#include <limits>

#include "levels/shake_levels.h"
#include "pieces/motion_pieces.h"
#include "play/sensor_hint.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Components;
using platform::Input;
using platform::Vec3;

namespace level_tests {
namespace {

// Drives the tilt and shake pieces by feeding gravity vectors into Input and stepping the headless
// host, then checks object positions, shake counts and the level's results. A test builds its
// level from JSON text first, then feeds readings through Hold, Jerk or ShakeTimes and looks nodes
// up with N. The successes and wrongs counters come from handlers subscribed after the level is
// created. Because Input, SensorDemand and SensorHint are reached through static calls, set-up
// clears the sensor state, and tests that build several levels return the phone to upright in
// between.
class MotionTest : public LevelRootTest {
protected:
    void SetUp() override {
        LevelRootTest::SetUp();
        // Both are static state that outlives a fixture. Without the resets, a hint shown in one
        // test would count as already told in the next, since it appears once per run.
        SensorDemand::Clear();
        SensorHint::ResetShown();
    }
    // The reading is fed once and stays in force while time advances, so a whole hold needs no
    // further feeding. Components are in g: {0, -1, 0} is upright, {0, 0, -1} face up and {1, 0,
    // 0} tilted right.
    void Hold(Vec3 g, double seconds = 0.1) {
        Input::FeedAcceleration(g);
        Advance(seconds);
    }
    // One jerk as the player script's shake sends it, then upright again.
    void Jerk() {
        // One reading per frame, because a shake is a sequence over time; feeding them all before
        // a frame would leave just the last one to be seen.
        for (int i = 0; i < platform::kShakeFrames; ++i) {
            Input::FeedAcceleration(platform::ShakeReading(i));
            host.Frame();
        }
        // Without this the last shake reading would stay in force and could be taken for more
        // shaking or for a tilt.
        Input::FeedAcceleration({0, -1, 0});
        host.Frames(2);
    }
    // The pause also follows the last jerk, so delayed effects of up to about that length have run
    // on return. The default 0.8 s is long enough for each jerk to be counted separately; a gap of
    // 0.3 s is not.
    void ShakeTimes(int n, double apart = 0.8) {
        for (int i = 0; i < n; ++i) {
            Jerk();
            Advance(apart);
        }
    }
    // Paths start below the canvas, so a child of the level is reached as "Level/Ball".
    platform::Node* N(const std::string& path) const { return canvas->Find(path); }
};

// Returns the JSON text of one child node. The components argument holds one or more component
// objects separated by commas, without the surrounding brackets. Everything is pasted in
// unescaped, so it must already be valid JSON. The id key is left out when empty; give one when a
// "ref" field has to name the node.
std::string Node(const std::string& name, const std::string& components, platform::Vec2 pos = {0, 0}, const std::string& id = "") {
    return R"({"name": ")" + name + R"(", )" + (id.empty() ? std::string() : R"("id": ")" + id + R"(", )") + R"("rect": {"pos": [)" +
           std::to_string(pos.x) + ", " + std::to_string(pos.y) + R"(], "size": [160, 160]}, "components": [)" + components + "]}";
}

// ---------------------------------------------------------------- attitude

TEST_F(MotionTest, EachAttitudeHasItsBandEdge) {
    struct Case {
        Vec3 g;
        TiltType expected;
    };
    // The attitude handed in as the previous one. It is what ClassifyTilt returns when no axis is
    // beyond its band, so the rows expecting it check that the old attitude is kept.
    const TiltType before = TiltType::Telentang;
    // The edge itself does not count: 0.51 changes the attitude, exactly 0.5 keeps the old one.
    // {0.6, -0.7, 0} is beyond the band on two axes and must give the sideways attitude, although
    // y is the larger, so x takes precedence over y.
    const std::vector<Case> cases = {
        {{0.51f, 0, 0}, TiltType::MiringKanan},      {{0.5f, 0, 0}, before},
        {{-0.51f, 0, 0}, TiltType::MiringKiri},      {{-0.5f, 0, 0}, before},
        {{0, 0.51f, 0}, TiltType::BerdiriTerbalik},  {{0, 0.5f, 0}, before},
        {{0, -0.51f, 0}, TiltType::Berdiri},         {{0, -0.5f, 0}, before},
        {{0, 0, 0.51f}, TiltType::Tengkurap},        {{0, 0, 0.5f}, before},
        {{0, 0, -0.51f}, TiltType::Telentang},       {{0.6f, -0.7f, 0}, TiltType::MiringKanan},
        {{0.1f, 0.2f, 0.3f}, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.g.x) + " " + std::to_string(c.g.y) + " " + std::to_string(c.g.z));
        EXPECT_EQ(ClassifyTilt(c.g, before), c.expected);
    }
}

TEST_F(MotionTest, ARollingObjectStaysOnItsTrack) {
    Level("LevelParent", "",
          Node("Ball", R"({"type": "Image"})", {0, 0}, "ball") + "," +
              Node("Sensor", R"({"type": "Accelerometer", "fields": {"parent": {"ref": "game"}, "testObject": {"ref": "ball"},
                  "moveType": "Horizontal", "acceleroLimit": 85, "speedMove": 200}})"));
    // Positions are compared with this starting value because position() is not the layout's
    // "pos": a node placed at 0 does not read as 0.
    const float x0 = N("Level/Ball")->position().x;
    Hold({-1, 0, 0}, 1);  // tilted left at the start: stays at the start
    EXPECT_NEAR(N("Level/Ball")->position().x, x0, 1e-3);
    // At speed 200 a full tilt covers about 40 units in 0.2 s, so 30 leaves some slack. The next
    // full second would cover 200 and has to be cut off at the limit of 85.
    Hold({1, 0, 0}, 0.2);
    EXPECT_GT(N("Level/Ball")->position().x, x0 + 30);
    Hold({1, 0, 0}, 1);
    EXPECT_NEAR(N("Level/Ball")->position().x, x0 + 85, 1e-3);
    Hold({-1, 0, 0}, 1);  // at the far end it stays
    EXPECT_NEAR(N("Level/Ball")->position().x, x0 + 85, 1e-3);
    // The attitude is still followed while the ball rests at the end of its track.
    EXPECT_EQ(N("Level/Sensor")->GetComponent<Accelerometer>()->phoneTilt(), TiltType::MiringKiri);
}

TEST_F(MotionTest, BrokenReadingsMoveNothing) {
    Level("LevelParent", "",
          Node("Ball", R"({"type": "Image"})", {0, 0}, "ball") + "," +
              Node("Sensor", R"({"type": "Accelerometer", "fields": {"parent": {"ref": "game"}, "testObject": {"ref": "ball"},
                  "moveType": "Free", "acceleroLimit": 85, "speedMove": 200}})"));
    const Vec3 start = N("Level/Ball")->position();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Hold({nan, nan, nan}, 0.5);
    // An exact comparison catches NaN leaking into the position, since NaN equals nothing, itself
    // included. z is expected to be 0.
    EXPECT_EQ(N("Level/Ball")->position(), (Vec3{start.x, start.y, 0}));
    Hold({1e30f, 1e30f, 0}, 0.5);  // far beyond 1 g: the object only reaches its track's end
    EXPECT_NEAR(N("Level/Ball")->position().x, start.x + 85, 1e-3);
    EXPECT_NEAR(N("Level/Ball")->position().y, start.y + 85, 1e-3);
}

TEST_F(MotionTest, ASlidingGroupStopsAtItsLimit) {
    Level("LevelParent", "",
          Node("A", R"({"type": "Image"})", {-400, 0}, "a") + "," + Node("B", R"({"type": "Image"})", {-300, 0}, "b") + "," +
              Node("Wall", R"({"type": "Image"})", {300, 0}, "wall") + "," +
              Node("Sensor", R"({"type": "AcceleroMultipleObjects", "fields": {"parent": {"ref": "game"}, "positionLimit": {"ref": "wall"},
                  "objectList": [{"ref": "a"}, {"ref": "b"}], "moveType": "Horizontal", "acceleroLimit": 100, "speedMove": 600}})"));
    // Counts how often the limit is reported. The check below asks for at least one report, not
    // for exactly one.
    int reached = 0;
    N("Level/Sensor")->GetComponent<AcceleroMultipleObjects>()->OnReachLimit.Add([&] { ++reached; });
    Hold({1, 0, 0}, 3);
    const float wall = N("Level/Wall")->position().x;
    EXPECT_GT(reached, 0);
    // The group should halt about 100 units short of the wall. The tolerance is one physics step:
    // speed 600 for 0.02 s is 12 units, plus 0.1 for rounding.
    EXPECT_LT(wall - N("Level/B")->position().x, 100 + 12.1f);
    EXPECT_GE(wall - N("Level/B")->position().x, 100 - 12.1f);
    // Each stops within reach of the limit at a place of its own.
    EXPECT_LT(wall - N("Level/A")->position().x, 100 + 12.1f);
    // They start 100 units apart, which is not a whole number of 12-unit steps, so each crosses
    // the limit at a different offset. Equal positions would mean both had been snapped to one
    // spot.
    EXPECT_NE(N("Level/A")->position().x, N("Level/B")->position().x);
}

TEST_F(MotionTest, LayingThePhoneDownRespondsOnce) {
    Level("LevelParent", "",
          Node("Lamp", R"({"type": "ComponentObject", "id": "lamp", "fields": {"parent": {"ref": "game"}}})") + "," +
              Node("Sensor", R"({"type": "PhoneTilting", "fields": {"parent": {"ref": "game"}, "tiltType": "Telentang", "target": {"ref": "lamp"}}})"));
    int responses = 0;
    // Added to the lamp's list after the level was built, so this counter shows whether the piece
    // reads the target's list live or uses its earlier copy.
    N("Level/Lamp")->GetComponent<ComponentObject>()->OnResponseCall.Add([&] { ++responses; });
    // The copy was taken at creation: entries added later are not reached through it...
    auto* tilt = N("Level/Sensor")->GetComponent<PhoneTilting>();
    int viaPiece = 0;
    tilt->OnResponseCall.Add([&] { ++viaPiece; });
    // Down, up and down again: the attitude is reached twice, but the piece may respond just once.
    Hold({0, 0, -1});
    Hold({0, -1, 0});
    Hold({0, 0, -1});
    EXPECT_TRUE(tilt->isClear);
    EXPECT_EQ(viaPiece, 1);
    EXPECT_EQ(responses, 0);  // ...only through the target's own list
}

TEST_F(MotionTest, AnAttitudeWithoutTargetClearsTheLevelForTheController) {
    Level("LevelParent", "",
          Node("Sensor", R"({"type": "PhoneTilting", "fields": {"parent": {"ref": "game"}, "tiltType": "BerdiriTerbalik"}})"));
    // Another piece's success no longer clears the level: only the attitude does.
    level->ResultHandler.Raise();
    // The success raised by hand has already reached the test's counter, yet it must leave the
    // level uncleared.
    EXPECT_FALSE(level->isClear());
    Hold({0, 1, 0});
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(log.Count("Level Clear"), 1);
    // One success from the raise by hand and one from the attitude.
    EXPECT_EQ(successes, 2);  // the controller subscribed after creation hears the success
}

TEST_F(MotionTest, HoldingTheAttitudeReportsUntilTheLevelIsClear) {
    Level("LevelParent", "", Node("Sensor", R"({"type": "RotatePhone", "fields": {"parent": {"ref": "game"}, "tiltType": "MiringKanan"}})"));
    Hold({0, -1, 0}, 0.5);
    EXPECT_EQ(successes, 0);
    // Half a second spans some 25 physics steps in the right attitude, yet a single success may
    // come of it, because reporting ends once the level is clear.
    Hold({1, 0, 0}, 0.5);
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(successes, 1);
}

TEST_F(MotionTest, AnEarlyAttitudeCostsOneMovePerDeliberateTurn) {
    // The hidden answer is not found: reaching the attitude is a wrong move, once per turn.
    Level("LevelParent", R"(, "hiddenAnswerChecked": false)",
          Node("Sensor", R"({"type": "RotatePhone", "fields": {"parent": {"ref": "game"}, "tiltType": "Telentang"}})"));
    // Starting upright makes the next hold a real turn into the attitude rather than the one the
    // level began in.
    Hold({0, -1, 0}, 0.2);
    Hold({0, 0, -1}, 0.2);  // ten physics steps face up
    EXPECT_EQ(wrongs, 1);
    // Lifted and laid down again at once: the cooldown holds the second report back a little.
    Hold({0, -1, 0}, 0.1);
    Hold({0, 0, -1}, 0.3);
    EXPECT_EQ(wrongs, 1);
    // The report held back by the cooldown is delayed, not dropped: it arrives during this second
    // with no further turn.
    Hold({0, 0, -1}, 1);
    EXPECT_EQ(wrongs, 2);
    Hold({0, 0, -1}, 2);  // staying there costs nothing more
    EXPECT_EQ(wrongs, 2);
    // From here on the same attitude clears the level instead of costing a move. The phone is
    // turned away first, because staying in an attitude already reported adds nothing.
    level->OnHiddenAnswerFound();
    Hold({0, -1, 0}, 0.2);
    Hold({0, 0, -1}, 1.2);
    EXPECT_TRUE(level->isClear());
    EXPECT_EQ(wrongs, 2);
}

TEST_F(MotionTest, NoAttitudeLevelClearsFromTheAttitudeItBeganIn) {
    struct Case {
        const char* piece;
        const char* tilt;
        Vec3 reading;
    };
    for (const Case& c : {Case{"RotatePhone", "Telentang", {0, 0, -1}}, Case{"PhoneTilting", "BerdiriTerbalik", {0, 1, 0}},
                          Case{"PhoneTilting", "MiringKanan", {1, 0, 0}}}) {
        SCOPED_TRACE(std::string(c.piece) + " " + c.tilt);
        successes = 0;
        // The phone already lies that way when the level begins.
        Input::FeedAcceleration(c.reading);
        // The reading has to be in place before Level() creates the piece, or the piece would see
        // a turn into the attitude instead of starting in it.
        host.Frames(2);
        Level("LevelParent", "", Node("Sensor", std::string(R"({"type": ")") + c.piece +
                                                    R"(", "fields": {"parent": {"ref": "game"}, "tiltType": ")" + c.tilt + R"("}})"));
        // Two seconds in the starting attitude, far longer than the 0.3 s that suffices after a
        // real turn.
        Hold(c.reading, 2);
        EXPECT_FALSE(level->isClear());
        Hold({0, -1, 0}, 0.3);  // turned away and back: now it counts
        Hold(c.reading, 0.3);
        EXPECT_TRUE(level->isClear());
        // The level must be gone before the next pass, since each one is built under the same
        // canvas with the same name and ids. The upright reading then keeps this case's attitude
        // from carrying over.
        root->DestroyNow();
        Input::FeedAcceleration({0, -1, 0});
        host.Frames(2);
    }
}

TEST_F(MotionTest, ASideTiltAsLargeAsTheLeanReachesIt) {
    struct Case {
        float degrees;
        bool reaches;
    };
    // The angle is reached at 30 and, with a little tolerance, at 29.5, but not at 25. Leaning
    // further still counts, as 90 shows, while the same lean to the other side does not.
    for (const Case& c : {Case{30, true}, Case{29.5f, true}, Case{25, false}, Case{90, true}, Case{-30, false}}) {
        SCOPED_TRACE(c.degrees);
        Level("LevelParent", "", Node("Sensor", R"({"type": "PhoneTilting", "fields": {"parent": {"ref": "game"},
            "tiltType": "MiringKanan", "minTiltAngle": 30}})"));
        // Degrees to radians. For 30 this is about 0.524, so the reading below becomes (0.5,
        // -0.866, 0): gravity of length 1, leaning right from upright.
        const float r = c.degrees / 57.29578f;
        Hold({0, -1, 0}, 0.2);
        Hold({std::sin(r), -std::cos(r), 0}, 0.3);
        EXPECT_EQ(level->isClear(), c.reaches);
        root->DestroyNow();
        Input::FeedAcceleration({0, -1, 0});
        host.Frames(2);
    }
    // Without the angle, 30° is inside the upright band (x = 0.5): the bands alone would refuse it.
    EXPECT_EQ(ClassifyTilt({0.5f, -0.866f, 0}, TiltType::Berdiri), TiltType::Berdiri);
}

TEST_F(MotionTest, NothingRollsByItselfFromTheWayThePhoneLayAtTheStart) {
    // Already tilted right when the level begins: the marbles wait until the phone is moved.
    Input::FeedAcceleration({0.4f, -0.9f, 0});
    host.Frames(2);
    Level("LevelParent", "",
          Node("A", R"({"type": "Image"})", {-400, 0}, "a") + "," + Node("Wall", R"({"type": "Image"})", {300, 0}, "wall") + "," +
              Node("Sensor", R"({"type": "AcceleroMultipleObjects", "fields": {"parent": {"ref": "game"}, "positionLimit": {"ref": "wall"},
                  "objectList": [{"ref": "a"}], "moveType": "Horizontal", "acceleroLimit": 100, "speedMove": 600}})"));
    // Taken after the level is built under a leaning phone, so the exact comparison below also
    // catches a single small step.
    const float x0 = N("Level/A")->position().x;
    Hold({0.4f, -0.9f, 0}, 2);
    EXPECT_EQ(N("Level/A")->position().x, x0);
    // A clearly different reading counts as moving the phone. At speed 600, half a second allows
    // about 300 units, well over the 100 asked for.
    Hold({1, 0, 0}, 0.5);
    EXPECT_GT(N("Level/A")->position().x, x0 + 100);
    Input::FeedAcceleration({0, -1, 0});
    host.Frames(2);
}

TEST_F(MotionTest, AHiddenObjectSlidesOnlyWhileTheAttitudeHolds) {
    // Face up before the level exists, so the slide, which needs Berdiri, is not already running
    // when the start position is read.
    Input::FeedAcceleration({0, 0, -1});
    host.Frame();
    Level("LevelParent", "",
          Node("Sun", R"({"type": "Image"}, {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "duration": 2,
              "moveType": "Vertical", "tiltType": "Berdiri"}})", {0, 200}));
    // An anchored y of 0 reads as 960 in position(), so the layout's y of 200 ends at 1160. The
    // slide begins 1920 above that.
    const float finish = 960 + 200;
    EXPECT_NEAR(N("Level/Sun")->position().y, finish + 1920, 0.5);
    Hold({0, -1, 0}, 1);
    // One of the two seconds has passed, so half of the 1920 units remain. The tolerance of 20
    // covers one 0.02 s step at 960 units per second, which is 19.2.
    EXPECT_NEAR(N("Level/Sun")->position().y, finish + 960, 20);
    Hold({0, 0, -1}, 1);  // laid down: it pauses
    const float paused = N("Level/Sun")->position().y;
    EXPECT_NEAR(paused, finish + 960, 20);
    // With the second before the pause this makes 1.9 of 2 seconds, leaving about 96 units to go.
    // The last 0.2 s runs past the end and must stop exactly on the finish.
    Hold({0, -1, 0}, 0.9);
    EXPECT_GT(N("Level/Sun")->position().y, finish);
    Hold({0, -1, 0}, 0.2);
    EXPECT_NEAR(N("Level/Sun")->position().y, finish, 0.5);
}

// An authored start: the object waits there (here off the left edge) and slides to where the
// layout put it, instead of sitting in its place from the first frame.
TEST_F(MotionTest, AHiddenObjectStartsAtItsAuthoredInitialPosition) {
    Level("LevelParent", "",
          Node("Cloud", R"({"type": "Image"}, {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "duration": 1,
              "initialPosition": [-700, 200, 0], "moveType": "Horizontal", "tiltType": "MiringKanan"}})", {100, 200}));
    platform::Node* cloud = N("Level/Cloud");
    // Anchored positions are in the layout's own coordinates, so they compare directly with
    // "initialPosition" and the node's "pos". y is 200 at both ends because the slide is
    // horizontal.
    EXPECT_NEAR(cloud->anchoredPosition().x, -700, 0.5);
    EXPECT_NEAR(cloud->anchoredPosition().y, 200, 0.5);
    Hold({0.8f, -0.6f, 0}, 1.1f);  // tilted right long enough
    EXPECT_NEAR(cloud->anchoredPosition().x, 100, 0.5);
    EXPECT_NEAR(cloud->anchoredPosition().y, 200, 0.5);
}

TEST_F(MotionTest, BadHiddenObjectCombinationsOnlyLog) {
    Level("LevelParent", "",
          Node("A", R"({"type": "Image"}, {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "moveType": "Vertical", "tiltType": "MiringKiri"}})") +
              "," + Node("B", R"({"type": "Image"}, {"type": "HiddenObject", "fields": {"parent": {"ref": "game"}, "moveType": "Free"}})"));
    // A asks for a vertical slide under a sideways tilt; B asks for a Free one without giving an
    // initial position. Both are reported in the log and the level still loads.
    EXPECT_TRUE(log.Contains("Invalid Tilt Type and Translate Type combination."));
    EXPECT_TRUE(log.Contains("Please Fill initial Position"));
    // A rests where the layout put it, an anchored y of 0, with no starting offset applied.
    EXPECT_NEAR(N("Level/A")->position().y, 960, 0.5);
}

// ---------------------------------------------------------------- shakes

TEST_F(MotionTest, ShakesAreCountedAtMostOncePerDelay) {
    Level("LevelParent", "",
          Node("Tree", R"({"type": "Gesture", "fields": {"parent": {"ref": "game"}, "view": {"ref": "tv"}}},
                          {"type": "ScaleObject", "id": "tv"})"));
    auto* g = N("Level/Tree")->GetComponent<Gesture>();
    int active = 0, ended = 0;
    g->viewPtr()->WhenActiveEvent.Add([&] { ++active; });
    g->viewPtr()->OnEndEvent.Add([&] { ++ended; });
    Jerk();
    Advance(0.2);
    Jerk();  // 0.3 s after the first: not counted
    EXPECT_EQ(g->shakeCounter(), 1);
    // Lets the delay run out, so the next reading is turned down for its values and not for coming
    // too early.
    Advance(0.8);
    Hold({0.3f, 0.7f, 1.8f});  // strong, but y below 0.8 g
    Hold({0, -1, 0}, 0.8);
    EXPECT_EQ(g->shakeCounter(), 1);
    // Four more on top of the one counted bring the total to five, where the view's end event and
    // the success are raised once.
    ShakeTimes(4);
    EXPECT_EQ(g->shakeCounter(), 5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(successes, 1);
    ShakeTimes(1);  // past the maximum only the view's active event
    EXPECT_EQ(g->shakeCounter(), 5);
    EXPECT_EQ(successes, 1);
    // Five counted shakes and the one past the maximum. The early jerk and the weak reading added
    // nothing.
    EXPECT_EQ(active, 6);
}

TEST_F(MotionTest, ShakeThePhoneOnlyCountsAndTellsItsList) {
    Level("LevelParent", "", Node("Bottle", R"({"type": "ShakeThePhone", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 2}})"));
    auto* shaker = N("Level/Bottle")->GetComponent<View::ShakeThePhone>();
    int done = 0, started = 0;
    shaker->OnShakeDone.Add([&] { ++done; });
    shaker->onShakeEventStart.Add([&] { ++started; });
    // The third shake is past the maximum of 2. OnShakeDone is raised for each counted shake, not
    // once at the end, and reaching the maximum does not clear the level.
    ShakeTimes(3);
    EXPECT_EQ(shaker->shakeCounter(), 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(successes, 0);
}

TEST_F(MotionTest, ShakeManagerMakesEveryTargetRespond) {
    Level("ShakeManager", R"(, "_gesture": {"ref": "shaker"}, "targetList": [{"ref": "a"}, {"ref": "b"}])",
          Node("A", R"({"type": "ComponentObject", "id": "a", "fields": {"parent": {"ref": "game"}}})") + "," +
              Node("B", R"({"type": "ComponentObject", "id": "b", "fields": {"parent": {"ref": "game"}}})") + "," +
              Node("Shaker", R"({"type": "Gesture", "id": "shaker", "fields": {"parent": {"ref": "game"}}})"));
    host.Frame();
    int a = 0, b = 0;
    // Entries the targets hold at the level's first frame are what the shakes raise.
    auto* ta = N("Level/A")->GetComponent<ComponentObject>();
    // One entry is already there before the test adds any of its own.
    EXPECT_EQ(ta->OnResponseCall.size(), 1u);
    N("Level/Shaker")->GetComponent<Gesture>()->onShakeEventStart.Add([&] { ++a, ++b; });
    // Counting from 1 lets i stand for the number of shakes so far. The layout sets no maximum,
    // and success must come with the fifth shake, neither earlier nor again.
    for (int i = 1; i <= 5; ++i) {
        ShakeTimes(1);
        EXPECT_EQ(a, i);
        EXPECT_EQ(successes, i == 5 ? 1 : 0);
    }
    // A sixth shake is past the maximum and no longer raises the start event.
    ShakeTimes(1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
}

// Builds its own root instead of using Level(), because the manager and the Gesture sit together
// on the level's root object, and Level() puts a single component there.
class SequenceShakeTest : public MotionTest {
protected:
    // speed is JSON text rather than a number and is pasted in as it stands, which lets a test
    // hand over a bad value such as -1. maxShakes may exceed the three targets, which decides
    // whether the last drop or the last shake wins.
    void Build(int maxShakes, const std::string& speed = "0.5") {
        std::string kids;
        // The fruits stand at x -300, 0 and 300 and at y 500, 450 and 400, so a check can tell
        // which of them has dropped.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            // The pieces find the move view on their own object (created after the level).
            kids += Node("Fruit " + n, R"({"type": "ComponentObject", "id": "f)" + n + R"(", "fields": {"parent": {"ref": "game"}}},
                                     {"type": "MoveObject"})",
                         {-300.f + 300.f * static_cast<float>(i), 500.f - 50.f * static_cast<float>(i)}) + ",";
        }
        // Each fruit's text ends in a comma and JSON allows none before a closing bracket, so the
        // plain "Pad" child closes the list.
        root = Load(R"({"root": {"name": "Level", "rect": {"anchors": "stretch"}, "components": [
            {"type": "SequenceShakeManager", "id": "game", "fields": {"levelName": "Uji", "dropTo": 300, "speed": )" + speed + R"(,
             "moveType": "Vertical", "moveToType": "Y_Minus", "targetList": [{"ref": "f0"}, {"ref": "f1"}, {"ref": "f2"}]}},
            {"type": "Gesture", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": )" + std::to_string(maxShakes) + R"(}}],
            "children": [)" + kids + R"({"name": "Pad"}]}})");
        level = root->GetComponent<LevelParent>();
        // The same order as in Level(): listen once the level exists, then run its first frame.
        Listen(level);
        host.Frame();
    }
};

TEST_F(SequenceShakeTest, EachShakeDropsTheNextTargetAndTheLastDropWins) {
    Build(5);
    auto* detector = root->GetComponent<Gesture>();
    for (int i = 0; i < 3; ++i) {
        Jerk();  // about 0.13 s of frames
        // The last wait is shorter: long enough for the 0.5 s drop to finish, but short of the
        // delay before the win, so the check for no success below still holds.
        if (i < 2) Advance(0.8);
        else Advance(0.6);
        EXPECT_EQ(detector->shakeCounter(), i + 1);
        for (int j = 0; j < 3; ++j) {
            const float y = N("Level/Fruit " + std::to_string(j))->anchoredPosition().y;
            // Every dropped fruit ends at the same height, 200, whatever its own start. Dropping
            // each by 300 from its own place would give 150 and 100 for the second and third.
            EXPECT_NEAR(y, j <= i ? 500 - 300 : 500 - 50 * j, 0.5) << "shake " << i + 1 << " fruit " << j;
        }
    }
    // The third shake dropped the last one: it wins after the delay, with no fourth shake.
    EXPECT_EQ(successes, 0);
    Advance(1.2);
    EXPECT_EQ(successes, 1);
    // These bring the shakes to the maximum of five, which must not clear the level a second time.
    ShakeTimes(2);
    EXPECT_EQ(log.Count("Level Clear"), 1);
}

TEST_F(SequenceShakeTest, ABadShakeCountInTheLayoutIsRefused) {
    // The drop then lasts 2 s. The single shake below has about 0.13 s of frames, 0.8 s of pause
    // and 1.5 s more, roughly 2.4 s in all, so the fruit has landed when it is checked.
    Build(5, "-1");
    EXPECT_TRUE(log.Contains("Level Uji: speed -1 is not a duration; using 2"));
    auto* detector = root->GetComponent<Gesture>();
    detector->SetShakeCounter(-3);
    EXPECT_EQ(detector->shakeCounter(), 0);
    EXPECT_TRUE(log.Contains("shakeCounter -3 is below 0; using 0"));
    ShakeTimes(1);
    Advance(1.5);
    EXPECT_NEAR(N("Level/Fruit 0")->anchoredPosition().y, 200, 0.5);
}

TEST_F(MotionTest, EveryCountedShakeWobblesItsObject) {
    Level("LevelParent", "",
          Node("Tree", R"({"type": "Image"})", {0, 0}, "tree") + "," +
              Node("Shaker", R"({"type": "Gesture", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 9, "wobble": {"ref": "tree"}, "shakeCounter": -2}})"));
    EXPECT_TRUE(log.Contains("shakeCounter -2 is below 0; using 0"));
    platform::Node* tree = N("Level/Tree");
    for (int i = 0; i < 3; ++i) {
        // Written out instead of calling Jerk, to run one frame more after the shake and read the
        // rotation while the wobble is under way.
        for (int k = 0; k < platform::kShakeFrames; ++k) {
            Input::FeedAcceleration(platform::ShakeReading(k));
            host.Frame();
        }
        Input::FeedAcceleration({0, -1, 0});
        host.Frames(3);
        EXPECT_GT(std::fabs(tree->rotation()), 1.f) << "shake " << i + 1;
        Advance(0.8);
        EXPECT_NEAR(tree->rotation(), 0, 1e-3);  // back at rest before the next one
    }
}

TEST_F(SequenceShakeTest, WithAsManyShakesAsTargetsTheLastShakeWinsAtOnce) {
    Build(3);
    ShakeTimes(2);
    // No pause after the third shake: the success has to be there at once, while the last fruit is
    // still falling. The 0.6 s afterwards shows that winning does not cut the drop short.
    Jerk();
    EXPECT_EQ(successes, 1);
    Advance(0.6);
    EXPECT_NEAR(N("Level/Fruit 2")->anchoredPosition().y, 200, 0.5);
}

TEST_F(MotionTest, AnimationShakePlaysOnEveryShakeAndClearsAfterTheDelay) {
    Level("AnimationShake", R"(, "animatorTarget": {"ref": "anim"}, "targetList": [{"ref": "g"}, {"ref": "x"}])",
          Node("Bottle", R"({"type": "Animator", "id": "anim"}, {"type": "Gesture", "id": "g", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 3}})") +
              "," + Node("Other", R"({"type": "ComponentObject", "id": "x", "fields": {"parent": {"ref": "game"}}})"));
    // The second target has no Gesture. It is logged with its zero-based index, and the level goes
    // on with the other one.
    EXPECT_TRUE(log.Contains("Other in index 1 is null!"));
    int triggers = 0;
    // Valid because Level() was given the type AnimationShake above; level itself is only a
    // LevelParent pointer.
    auto* game = static_cast<AnimationShake*>(level);
    N("Level/Bottle")->GetComponent<Gesture>()->onShakeEventStart.Add([&] { ++triggers; });
    ShakeTimes(2);
    EXPECT_EQ(triggers, 2);
    // The third shake reaches the maximum of 3, but the success waits for the delay, which has
    // passed 1.8 s later.
    Jerk();
    EXPECT_EQ(successes, 0);
    Advance(1.8);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(level->isClear());
    int results = 0;
    game->targets[0]->shakeEventResult.Add([&] { ++results; });
    // Called by hand to show that it raises the result event of the targets and logs the closing
    // word.
    game->CallShakeEventResult();
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(log.Contains("Selesai!"));
}

TEST_F(MotionTest, AShakeWhileTheLevelIsGoingAwayIsHarmless) {
    Level("LevelParent", "", Node("Tree", R"({"type": "Gesture", "fields": {"parent": {"ref": "game"}, "maxShakeCounter": 2}})"));
    ShakeTimes(2);
    EXPECT_EQ(successes, 1);
    // Shaken again while the cleared level waits to be replaced, and as it goes.
    ShakeTimes(1);
    // The jerk that follows runs its frames while the level is being removed, so a late shake must
    // neither add a result nor touch something already gone.
    root->Destroy();
    Jerk();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(wrongs, 0);
}

// ---------------------------------------------------------------- sensor hint

TEST_F(MotionTest, TheSensorHintWaitsThenTellsWhatEveryKeyDoesOncePerRun) {
    // Loaded beside the levels, not inside one, so it outlives each level's DestroyNow and can
    // watch several in turn.
    platform::Node* hint = Load(R"({"root": {"name": "Sensor Hint", "components": [{"type": "UiGroup"},
        {"type": "SensorHint", "fields": {"hintText": {"ref": "t"}, "showDuration": 1}}],
        "children": [{"name": "Text", "components": [{"type": "Text", "id": "t"}]}]}})");
    host.Frame();
    auto* group = hint->GetComponent<platform::UiGroup>();
    // Before it has anything to say the hint is invisible and lets input through to the level.
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksInput);
    // A level cleared within the first seconds never hears of the keys.
    Level("LevelParent", "", Node("Tree", R"({"type": "Gesture", "fields": {"parent": {"ref": "game"}}})"));
    Advance(5);
    root->DestroyNow();
    // Ten seconds have passed in all, but only five with a shake piece present. The wait must not
    // run on after the level is gone.
    Advance(5);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
    // The player has had eight seconds: then, and only then.
    Level("LevelParent", "", Node("Tree", R"({"type": "Gesture", "fields": {"parent": {"ref": "game"}}})"));
    Advance(7.5);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
    // Together with the 7.5 s before, this just passes the eight-second mark.
    Advance(0.6);
    const std::string shown = hint->Find("Text")->GetComponent<platform::Text>()->text();
    EXPECT_TRUE(log.Contains("Sensor hint: Main di komputer?"));
    // Every key, in plain words: it does not single out the shake this level wants.
    for (const char* words : {"Tombol 1-6", "terbalik", "telentang", "0: tegak lagi", "S: guncang"})
        EXPECT_NE(shown.find(words), std::string::npos) << words;
    // Internal names and raw vectors must stay out of the text shown to the player.
    for (const char* developer : {"Sensor:", "BerdiriTerbalik", "(0, 1, 0)"}) EXPECT_EQ(shown.find(developer), std::string::npos);
    Advance(0.3);
    EXPECT_NEAR(group->alpha, 1, 1e-3);
    // Long enough for the configured one second of display and the fade-out after it.
    Advance(1.5);
    EXPECT_NEAR(group->alpha, 0, 1e-3);
    root->DestroyNow();
    // Emptied so that the last check sees only what the next level logs. Its 9 s exceed the wait,
    // so silence there means the hint is not repeated.
    log.Clear();
    // A tilt level after it: told already.
    Level("LevelParent", "", Node("Ball", R"({"type": "RotatePhone", "fields": {"parent": {"ref": "game"}}})"));
    Advance(9);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
    root->DestroyNow();
}

TEST_F(MotionTest, NoSensorHintForAPlayerWhoFoundTheKeysOrHasTheSensor) {
    Load(R"({"root": {"name": "Sensor Hint", "components": [{"type": "UiGroup"},
        {"type": "SensorHint", "fields": {"hintText": {"ref": "t"}}}],
        "children": [{"name": "Text", "components": [{"type": "Text", "id": "t"}]}]}})");
    host.Frame();
    // With a real sensor the keys are not needed, so nine seconds must pass without the hint. It
    // is switched off again below so that the second half depends on the early key press alone.
    Input::SetHasAccelerometer(true);
    Level("LevelParent", "", Node("Ball", R"({"type": "RotatePhone", "fields": {"parent": {"ref": "game"}}})"));
    Advance(9);
    root->DestroyNow();
    Input::SetHasAccelerometer(false);
    Level("LevelParent", "", Node("Ball", R"({"type": "RotatePhone", "fields": {"parent": {"ref": "game"}}})"));
    // A changed reading during the wait shows that the player has found the keys. The two holds
    // make ten seconds, enough for the hint to have appeared otherwise.
    Hold({0, 0, -1}, 2);  // a sensor key pressed while thinking
    Hold({0, -1, 0}, 8);
    EXPECT_FALSE(log.Contains("Sensor hint:"));
}

}  // namespace
}  // namespace level_tests
