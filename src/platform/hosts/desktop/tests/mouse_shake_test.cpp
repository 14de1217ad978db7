// The mouse shake gesture: fast swings that turn three times make one shake; slow, short or
// pressed-on-a-control drags make none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/hosts/desktop/mouse_shake.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/register.h"

namespace platform {
namespace {

// Swings left and right between x0 and x1 at y 900, `turns` times, one move per `step` s.
int Shakes(MouseShake& m, float x0, float x1, int turns, double step, bool empty = true, double* clock = nullptr) {
    // A caller may pass a clock to carry time on from one gesture to the next; without it each
    // gesture starts at 0.
    double t = clock ? *clock : 0;
    int shakes = 0;
    m.Press({x0, 900}, t, empty);
    float from = x0, to = x1;
    // One more swing than turns is needed, since the first swing has no turn before it: 3 turns
    // take 4 swings of 4 moves each.
    for (int swing = 0; swing <= turns; ++swing) {
        for (int i = 1; i <= 4; ++i) {
            t += step;
            if (m.Move({from + (to - from) * static_cast<float>(i) / 4.f, 900}, t)) ++shakes;
        }
        std::swap(from, to);
    }
    m.Release();
    if (clock) *clock = t;
    return shakes;
}

TEST(MouseShake, FastSwingsOnEmptySpaceShake) {
    struct Case {
        const char* name;
        float width;
        int turns;
        double step;
        bool empty;
        int shakes;
    };
    // With a 0.02 s step, turns show on moves 5, 9 and 13, at 0.10, 0.18 and 0.26 s, all inside
    // the 0.6 s window. With a 0.1 s step they come at 0.5, 0.9 and 1.3 s, so the first has
    // expired by the third. At width 60 no swing reaches 80 units. Six turns give two shakes
    // because the count restarts after the third.
    const std::vector<Case> cases = {
        {"three quick turns", 300, 3, 0.02, true, 1},
        {"six quick turns make two", 300, 6, 0.02, true, 2},
        {"two turns are not enough", 300, 2, 0.02, true, 0},
        {"swings too short", 60, 6, 0.02, true, 0},
        {"too slow", 300, 3, 0.1, true, 0},
        {"pressed on a control", 300, 3, 0.02, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MouseShake m;
        EXPECT_EQ(Shakes(m, 200, 200 + c.width, c.turns, c.step, c.empty), c.shakes);
    }
}

TEST(MouseShake, AMoveWithoutAPressDoesNothing) {
    MouseShake m;
    // Jumps 400 units each way every 0.01 s, which would be a shake many times over if a press had
    // come first.
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(m.Move({i % 2 ? 100.f : 500.f, 900}, 0.01 * i));
}

TEST(MouseShake, EmptySpaceIsWhereNothingTakesADragOrAClick) {
    RegisterUiTypes();
    Engine engine;
    engine.MakeCurrent();
    Node* canvas = engine.sceneRoot().CreateChild("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->SetSizeDelta({0, 0});
    Node* picture = canvas->CreateChild("Picture");
    picture->SetAnchoredPosition({-300, 0});
    picture->SetSizeDelta({200, 200});
    picture->AddComponent<Image>();
    Node* button = canvas->CreateChild("Button");
    button->SetAnchoredPosition({300, 0});
    button->SetSizeDelta({200, 200});
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    // The label has no handler of its own. It covers x 790 to 890 inside the button, so the point
    // at 880 hits the label and the answer must come from its parent.
    Node* label = button->CreateChild("Label");
    label->SetSizeDelta({100, 100});
    label->AddComponent<Image>();
    EXPECT_TRUE(MouseShake::IsEmptySpace(engine, {540, 1500}));  // nothing at all
    EXPECT_TRUE(MouseShake::IsEmptySpace(engine, {240, 960}));   // a plain picture
    EXPECT_FALSE(MouseShake::IsEmptySpace(engine, {880, 960}));  // a child of a button
}

}  // namespace
}  // namespace platform
