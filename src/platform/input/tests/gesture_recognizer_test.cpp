// The gesture recogniser on its own: fingers as ids, positions and times, what it tells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/gesture_recognizer.h"

using namespace platform;

namespace {

// Drives a GestureRecognizer directly with fingers and times in seconds, with no engine, nodes or
// frames behind it. Steps written by hand or built by Swipe and TwoFingers go through Play, which
// feeds them to a fresh recogniser and gathers what it tells. The first test compares the Summary
// of those events as text, the second reads the measures they carry. The last test calls the
// recogniser itself, because it needs control over each tick.
constexpr double kFrame = 1.0 / 60.0;

// One step of a case: a finger down (d), moving (m), up (u), or time passing (t).
struct Step {
    // Play treats a letter other than d, m or u as time passing, and then id, x and y go unused.
    char what;
    int id;
    double time;
    float x = 0, y = 0;
};

// Everything told, "kind phase; ..."; the Changed of lasting gestures are left out.
std::string Summary(const std::vector<GestureEvent>& events) {
    std::string out;
    for (const auto& e : events) {
        // Cancelled stays in, so a gesture that is broken off reads differently from one that
        // ends. An empty result means that nothing was told, or only Changed.
        if (e.phase == GesturePhase::Changed) continue;
        if (!out.empty()) out += "; ";
        out += std::string(GestureKindName(e.kind)) + " " + GesturePhaseName(e.phase);
    }
    return out;
}

std::vector<GestureEvent> Play(const std::vector<Step>& steps) {
    GestureRecognizer r;
    std::vector<GestureEvent> all;
    for (const Step& s : steps) {
        switch (s.what) {
            case 'd': r.Down(s.id, {s.x, s.y}, s.time); break;
            case 'm': r.Move(s.id, {s.x, s.y}, s.time); break;
            case 'u': r.Up(s.id, {s.x, s.y}, s.time); break;
            // A 't' step ticks twice at the same time, here and below, so a Began or Ended
            // repeated on an unchanged clock would show up in the Summary.
            default: r.Tick(s.time); break;
        }
        r.Tick(s.time);  // as the input module does at the end of every frame
        // Emptying the recogniser after each step keeps the events in the order they were told.
        for (auto& e : r.Take()) all.push_back(e);
    }
    return all;
}

// One finger from `from` by `by`, in `frames` steps of a frame each, released with the last
// step (moving) or `rest` seconds later.
std::vector<Step> Swipe(double start, Vec2 from, Vec2 by, int frames, double rest = 0) {
    std::vector<Step> s{{'d', 0, start, from.x, from.y}};
    for (int i = 1; i <= frames; ++i) {
        // Each point is worked out from the start, not from the last point, so rounding does not
        // add up. Moving by {0, 300} in 5 frames gives 60 units a step.
        const Vec2 p = from + by * (static_cast<float>(i) / static_cast<float>(frames));
        s.push_back({'m', 0, start + i * kFrame, p.x, p.y});
    }
    const Vec2 end = from + by;
    // With no rest the release has the same time and place as the last move. A rest leaves the
    // finger still for that long first.
    s.push_back({'u', 0, start + frames * kFrame + rest, end.x, end.y});
    // A second more lets a tap still waiting for its partner come out, so an expected silence
    // covers that too.
    s.push_back({'t', 0, start + frames * kFrame + rest + 1});
    return s;
}

// Two fingers either side of `centre`, `half` apart from it, turning and spreading together
// in `frames` steps.
std::vector<Step> TwoFingers(Vec2 centre, float half, float scale, float degrees, int frames) {
    std::vector<Step> s;
    // The offset of finger 1 from the centre at fraction f of the way. Finger 0 gets its negative,
    // which keeps the midpoint at the centre.
    auto place = [&](float f) {
        const float a = degrees * f * 3.14159265f / 180.f;
        // The radius grows evenly: half 150 and scale 2 give 150 at f = 0, 225 at 0.5 and 300 at
        // 1.
        const float r = half * (1 + (scale - 1) * f);
        return Vec2{r * std::cos(a), r * std::sin(a)};
    };
    s.push_back({'d', 0, 0, centre.x - half, centre.y});
    s.push_back({'d', 1, 0, centre.x + half, centre.y});
    for (int i = 1; i <= frames; ++i) {
        const Vec2 off = place(static_cast<float>(i) / static_cast<float>(frames));
        const double t = i * kFrame;
        // The fingers move one after the other and Play ticks in between, so the recogniser also
        // sees the half-way state. With half 150 and scale 2 over 18 frames, the first frame takes
        // the spacing from 300 to about 308, then 317.
        s.push_back({'m', 0, t, centre.x - off.x, centre.y - off.y});
        s.push_back({'m', 1, t, centre.x + off.x, centre.y + off.y});
    }
    const Vec2 off = place(1);
    // Both fingers lift where they last were, one frame after the last move: at 19/60 s for 18
    // frames.
    s.push_back({'u', 0, (frames + 1) * kFrame, centre.x - off.x, centre.y - off.y});
    s.push_back({'u', 1, (frames + 1) * kFrame, centre.x + off.x, centre.y + off.y});
    return s;
}

TEST(GestureRecognizer, TellsEachGestureByItsThresholdsAndTiming) {
    // The text in told is the whole Summary, so an extra gesture fails a case just as a missing
    // one does.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* told;
    };
    // Many cases come in pairs either side of a limit. After an up at 0.05 s, a tap is still held
    // back at 0.3 and told by 0.36. A second down at 0.15 about 11 units away makes a double tap,
    // while one 90 units away makes two taps. Where two fingers move together, one briefly leads
    // by 10 units across a spacing of 120, a tilt of nearly 5 degrees that must not count as a
    // turn.
    const Case cases[] = {
        {"a quick still tap, told when no second can follow",
         {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'t', 0, 0.36}}, "tap ended"},
        {"... not before", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'t', 0, 0.3}}, ""},
        {"a double tap", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'d', 0, 0.15, 110, 95}, {'u', 0, 0.2, 110, 95}, {'t', 0, 1}},
         "double tap ended"},
        {"a second tap too late", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'d', 0, 0.4, 100, 100}, {'u', 0, 0.45, 100, 100}, {'t', 0, 1}},
         "tap ended; tap ended"},
        {"a second tap too far", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'d', 0, 0.15, 190, 100}, {'u', 0, 0.2, 190, 100}, {'t', 0, 1}},
         "tap ended; tap ended"},
        {"three quick taps", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'d', 0, 0.15, 100, 100}, {'u', 0, 0.2, 100, 100},
                              {'d', 0, 0.3, 100, 100}, {'u', 0, 0.35, 100, 100}, {'t', 0, 1}},
         "double tap ended; tap ended"},
        {"held 0.49 s is still a tap", {{'d', 0, 0, 100, 100}, {'t', 0, 0.3}, {'u', 0, 0.49, 100, 100}, {'t', 0, 1}}, "tap ended"},
        {"held 0.5 s", {{'d', 0, 0, 100, 100}, {'t', 0, 0.5}, {'t', 0, 0.8}, {'u', 0, 0.9, 104, 100}, {'t', 0, 2}},
         "long press began; long press ended"},
        {"a long press that moves", {{'d', 0, 0, 100, 100}, {'t', 0, 0.6}, {'m', 0, 0.7, 100, 112}, {'u', 0, 0.8, 100, 112}},
         "long press began; long press cancelled"},
        {"moved before the time is up: no long press", {{'d', 0, 0, 100, 100}, {'m', 0, 0.2, 130, 100}, {'t', 0, 0.8}, {'u', 0, 0.9, 130, 100}},
         ""},
        {"a second finger ends a long press", {{'d', 0, 0, 100, 100}, {'t', 0, 0.6}, {'d', 1, 0.7, 300, 100}, {'u', 1, 0.8, 300, 100}, {'u', 0, 0.9, 100, 100}},
         "long press began; long press cancelled"},
        {"a long second press after a tap", {{'d', 0, 0, 100, 100}, {'u', 0, 0.05, 100, 100}, {'d', 0, 0.15, 100, 100}, {'t', 0, 0.7}, {'u', 0, 0.8, 100, 100}},
         "tap ended; long press began; long press ended"},
        {"a two-finger tap", {{'d', 0, 0, 100, 100}, {'d', 1, 0.05, 220, 100}, {'u', 0, 0.2, 100, 100}, {'u', 1, 0.25, 222, 103}, {'t', 0, 1}},
         "two-finger tap ended"},
        {"the second finger too late", {{'d', 0, 0, 100, 100}, {'d', 1, 0.3, 220, 100}, {'u', 0, 0.4, 100, 100}, {'u', 1, 0.45, 220, 100}, {'t', 0, 1}},
         ""},
        {"two fingers held too long", {{'d', 0, 0, 100, 100}, {'d', 1, 0, 220, 100}, {'u', 0, 0.55, 100, 100}, {'u', 1, 0.55, 220, 100}, {'t', 0, 1}},
         ""},
        {"two fingers moving together", {{'d', 0, 0, 100, 100}, {'d', 1, 0, 220, 100}, {'m', 0, 0.05, 100, 110}, {'m', 1, 0.05, 220, 110},
                                         {'m', 0, 0.08, 100, 120}, {'m', 1, 0.08, 220, 120},
                                         {'m', 0, 0.1, 100, 130}, {'m', 1, 0.1, 220, 130},
                                         {'u', 0, 0.2, 100, 130}, {'u', 1, 0.2, 220, 130}, {'t', 0, 1}},
         ""},
        {"a third finger", {{'d', 0, 0, 100, 100}, {'d', 1, 0, 220, 100}, {'d', 2, 0.05, 340, 100}, {'u', 0, 0.2, 100, 100},
                            {'u', 1, 0.2, 220, 100}, {'u', 2, 0.2, 340, 100}, {'t', 0, 1}},
         ""},
        {"the finger left after two gives no tap", {{'d', 0, 0, 100, 100}, {'d', 1, 0, 220, 100}, {'u', 1, 0.6, 220, 100}, {'u', 0, 0.65, 100, 100}, {'t', 0, 1}},
         ""},
        {"fingers spreading", TwoFingers({540, 960}, 150, 2, 0, 18), "pinch began; pinch ended"},
        {"fingers turning", TwoFingers({540, 960}, 150, 1, 90, 18), "turn began; turn ended"},
        {"fingers turning and spreading", TwoFingers({540, 960}, 150, 1.5f, -45, 18),
         "pinch began; turn began; pinch ended; turn ended"},
        {"a flick", Swipe(0, {100, 100}, {0, 300}, 5), "flick ended"},
        {"a slow drag", Swipe(0, {100, 100}, {300, 0}, 12, kFrame), ""},
        {"a fast swipe that stops before the release", Swipe(0, {100, 100}, {0, 300}, 5, 0.2), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Summary(Play(c.steps)), c.told) << c.what;
}

TEST(GestureRecognizer, PinchTurnAndFlickCarryTheirMeasures) {
    // Later matches overwrite earlier ones, so this yields the final event of a kind, or a default
    // one if there is none.
    auto last = [](const std::vector<GestureEvent>& events, GestureKind kind) {
        GestureEvent found;
        for (const auto& e : events)
            if (e.kind == kind) found = e;
        return found;
    };
    const auto spread = Play(TwoFingers({540, 960}, 150, 2.5f, 0, 18));
    const GestureEvent pinchEnd = last(spread, GestureKind::Pinch);
    EXPECT_EQ(pinchEnd.phase, GesturePhase::Ended);
    EXPECT_NEAR(pinchEnd.scale, 2.5f, 1e-3);
    EXPECT_EQ(pinchEnd.anchor, (Vec2{540, 960}));
    // Every step of the way is told, growing.
    float before = 1;
    int changed = 0;
    for (const auto& e : spread)
        if (e.kind == GestureKind::Pinch && e.phase == GesturePhase::Changed) {
            // Strictly greater, so a Changed repeated by a tick without movement fails as well.
            EXPECT_GT(e.scale, before);
            before = e.scale;
            ++changed;
        }
    // The 18 frames hold 36 single moves. Asking for 10 leaves room for those made before the
    // pinch begins.
    EXPECT_GE(changed, 10);
    EXPECT_NEAR(last(Play(TwoFingers({540, 960}, 150, 0.4f, 0, 18)), GestureKind::Pinch).scale, 0.4f, 1e-3);

    struct Turn {
        float degrees;
    };
    // Turns past 180 degrees need the angle summed step by step: comparing only first and last
    // directions would give -90 for 270 and -40 for -400.
    for (float degrees : {90.f, -90.f, 270.f, -400.f}) {
        const GestureEvent t = last(Play(TwoFingers({540, 960}, 150, 1, degrees, 18)), GestureKind::Turn);
        EXPECT_NEAR(t.rotation, degrees, 0.05f) << degrees;
    }

    // Released with the last step: the speed over the swipe's 5 frames.
    const GestureEvent flick = last(Play(Swipe(0, {100, 100}, {-240, 320}, 5)), GestureKind::Flick);
    // Five frames last 1/12 s, so the speed is the distance times 12: -2880 across and 3840 down
    // the y axis.
    EXPECT_NEAR(flick.velocity.x, -240 * 12, 1);
    EXPECT_NEAR(flick.velocity.y, 320 * 12, 1);
    // The anchor is where the finger went down, the position where it left: 100 - 240 = -140 and
    // 100 + 320 = 420.
    EXPECT_EQ(flick.anchor, (Vec2{100, 100}));
    EXPECT_EQ(flick.position, (Vec2{-140, 420}));
    // A long drag ending fast: only the last tenth of a second counts.
    auto slowThenFast = Swipe(0, {100, 100}, {0, 60}, 30);
    // Drops the closing tick and the release, so the same finger can go on moving from y = 160.
    slowThenFast.pop_back();
    slowThenFast.pop_back();
    // Six frames of 50 units are 300 units in 0.1 s, hence 3000. Averaged over the whole 0.6 s
    // drag it would be only 600.
    for (int i = 1; i <= 6; ++i) slowThenFast.push_back({'m', 0, (30 + i) * kFrame, 100, 160.f + 50.f * i});
    slowThenFast.push_back({'u', 0, 36 * kFrame, 100, 460});
    EXPECT_NEAR(last(Play(slowThenFast), GestureKind::Flick).velocity.y, 3000, 1);
}

TEST(GestureRecognizer, LongPressCountsItsTimeEveryTick) {
    GestureRecognizer r;
    r.Down(0, {10, 10}, 1.0);
    std::vector<double> durations;
    for (int i = 1; i <= 60; ++i) {
        r.Tick(1.0 + i * kFrame);
        // Events of any kind are counted, so the expected size also rules out other gestures
        // during the hold.
        for (const auto& e : r.Take()) durations.push_back(e.duration);
    }
    // No tick falls between 2.0 and 2.1, so the final duration of 1.1 has to come from the time of
    // the release itself.
    r.Up(0, {10, 10}, 2.1);
    for (const auto& e : r.Take()) {
        EXPECT_EQ(e.phase, GesturePhase::Ended);
        EXPECT_NEAR(e.duration, 1.1, 1e-9);
    }
    // Began at half a second, then one Changed per tick up to a second.
    ASSERT_EQ(durations.size(), 31u);
    EXPECT_NEAR(durations.front(), 0.5, 1e-9);
    EXPECT_NEAR(durations.back(), 1.0, 1e-9);
    EXPECT_EQ(r.fingerCount(), 0);
}

}  // namespace
