// MouseGestures: a mouse's stand-ins for two fingers. The right button puts two fingers down
// either side of the pointer (a right click is a two-finger tap; dragging with it held moves
// both), the wheel spreads (up) or pinches (down) two fingers about the pointer, Shift + the
// wheel turns them (up: counter-clockwise). The wheel's fingers lift kWheelRelease seconds
// after the last notch. The left button stays the one finger it always was; holding it (a
// long press), double-clicking (a double tap) and a fast drag let go while moving (a flick)
// need nothing here.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

class MouseGestures {
public:
    static constexpr float kRightGap = 60;        // each finger's distance from the pointer
    static constexpr float kWheelGap = 150;       // at the wheel's first notch
    static constexpr float kWheelScaleStep = 1.15f;
    static constexpr float kWheelTurnStep = 15;   // degrees per notch
    static constexpr double kWheelRelease = 0.3;

    // What to feed the input layer, in order (pointer ids 0 and 1).
    struct Feed {
        enum Kind { Down, Move, Up } kind;
        int id;
        Vec2 at;
    };

    std::vector<Feed> RightDown(Vec2 at);
    std::vector<Feed> RightMove(Vec2 at);
    std::vector<Feed> RightUp(Vec2 at);
    // notches: positive up (away from the player). turn: Shift is held.
    std::vector<Feed> Wheel(Vec2 at, float notches, bool turn, double seconds);
    // Lifts the wheel's fingers once the wheel has rested.
    std::vector<Feed> Tick(double seconds);
    // Lifts whatever is down (the window lost focus, the left button went down).
    std::vector<Feed> Release();
    bool active() const { return _mode != Mode::None; }

private:
    enum class Mode { None, Right, Wheel };
    std::vector<Feed> Place(Feed::Kind kind) const;
    Mode _mode = Mode::None;
    Vec2 _centre;
    float _gap = 0, _angle = 0;  // each finger's distance from the centre, and their line's turn
    double _lastNotch = 0;
};

}  // namespace platform
