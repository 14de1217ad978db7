// The mouse's stand-ins for two fingers make the gestures they stand for.
#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/desktop/mouse_gestures.h"
#include "platform/input/gesture_recognizer.h"

namespace platform {
namespace {

// Feeds what the mouse gave to a recogniser at one time; returns what it told, "kind phase; …"
// without the Changed of lasting gestures, and the last pinch scale and turn.
struct Told {
    std::string said;
    // These defaults are also the expected values when no pinch or turn is told, so a wheel case
    // checks that the other gesture stayed out.
    float scale = 1, rotation = 0;
};

// Gives all the feeds the same time, then ticks the recogniser even when the list is empty, so a
// call without feeds simply lets time pass.
void Apply(GestureRecognizer& r, const std::vector<MouseGestures::Feed>& feeds, double t, Told& told) {
    for (const auto& f : feeds) {
        if (f.kind == MouseGestures::Feed::Down) r.Down(f.id, f.at, t);
        else if (f.kind == MouseGestures::Feed::Move) r.Move(f.id, f.at, t);
        else r.Up(f.id, f.at, t);
    }
    r.Tick(t);
    for (const auto& e : r.Take()) {
        // Values are taken before Changed events are skipped, so the last scale and turn are kept
        // whatever phase brought them.
        if (e.kind == GestureKind::Pinch) told.scale = e.scale;
        if (e.kind == GestureKind::Turn) told.rotation = e.rotation;
        if (e.phase == GesturePhase::Changed) continue;
        if (!told.said.empty()) told.said += "; ";
        told.said += std::string(GestureKindName(e.kind)) + " " + GesturePhaseName(e.phase);
    }
}

TEST(MouseGestures, RightClickWheelAndShiftWheelMakeTwoFingerGestures) {
    const Vec2 at{540, 960};
    {
        SCOPED_TRACE("a right click");
        MouseGestures m;
        GestureRecognizer r;
        Told told;
        Apply(r, m.RightDown(at), 0, told);
        EXPECT_TRUE(m.active());
        Apply(r, m.RightUp(at), 0.12, told);
        // Lets time run on to show that nothing more is told after the tap.
        Apply(r, {}, 1, told);
        EXPECT_EQ(told.said, "two-finger tap ended");
        EXPECT_FALSE(m.active());
    }
    {
        SCOPED_TRACE("a right-button drag moves both fingers: no gesture");
        MouseGestures m;
        GestureRecognizer r;
        Told told;
        Apply(r, m.RightDown(at), 0, told);
        // Ten steps of 20 units carry both fingers 200 units while they stay 120 apart, so there
        // is neither spread nor turn, and the distance rules out a tap.
        for (int i = 1; i <= 10; ++i) Apply(r, m.RightMove(at + Vec2{0, 20.f * i}), i / 60.0, told);
        Apply(r, m.RightUp(at + Vec2{0, 200}), 0.3, told);
        EXPECT_EQ(told.said, "");
    }
    struct WheelCase {
        float notches;  // per event, three events
        bool shift;
        const char* said;
        float scale, rotation;
    };
    // Totals over three events: one notch each gives 1.15 cubed or its inverse, or 3 × 15 = 45
    // degrees; minus two each gives 6 × −15 = −90.
    const WheelCase wheels[] = {
        {1, false, "pinch began; pinch ended", 1.15f * 1.15f * 1.15f, 0},
        {-1, false, "pinch began; pinch ended", 1 / (1.15f * 1.15f * 1.15f), 0},
        {1, true, "turn began; turn ended", 1, 45},
        {-2, true, "turn began; turn ended", 1, -90},
    };
    for (const WheelCase& w : wheels) {
        SCOPED_TRACE(std::to_string(w.notches) + (w.shift ? " with shift" : ""));
        MouseGestures m;
        GestureRecognizer r;
        Told told;
        for (int i = 0; i < 3; ++i) Apply(r, m.Wheel(at, w.notches, w.shift, 0.1 * i), 0.1 * i, told);
        // The last notch was at 0.2, so only 0.15 s of the 0.3 s rest has passed.
        Apply(r, m.Tick(0.35), 0.35, told);  // still resting: fingers down
        EXPECT_TRUE(m.active());
        // Now 0.3 s have passed; reaching the limit exactly is enough to lift the fingers.
        Apply(r, m.Tick(0.5), 0.5, told);
        EXPECT_FALSE(m.active());
        EXPECT_EQ(told.said, w.said);
        EXPECT_NEAR(told.scale, w.scale, 1e-3);
        EXPECT_NEAR(told.rotation, w.rotation, 0.05);
    }
    {
        SCOPED_TRACE("the right button is ignored while the wheel's fingers are down, and released lifts them");
        MouseGestures m;
        GestureRecognizer r;
        Told told;
        Apply(r, m.Wheel(at, 1, false, 0), 0, told);
        // An empty list means that the recogniser gets no second Down for pointers 0 and 1.
        EXPECT_TRUE(m.RightDown(at).empty());
        Apply(r, m.Release(), 0.1, told);
        EXPECT_EQ(r.fingerCount(), 0);
        // A second release has nothing to lift, so callers may repeat it without sending extra
        // Ups.
        EXPECT_TRUE(m.Release().empty());
    }
}

}  // namespace
}  // namespace platform
