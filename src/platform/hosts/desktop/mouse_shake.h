// MouseShake: a laptop's stand-in for shaking the phone with the mouse — a fast
// back-and-forth drag that begins on empty space (not on something to drag or click).
// Three reversals of the horizontal direction, each after a swing of at least kSwing canvas
// units, within kWindow seconds make one shake; the gesture then starts over.
#pragma once

#include <deque>

#include "platform/core/math.h"

namespace platform {

class Engine;

class MouseShake {
public:
    static constexpr float kSwing = 80;
    static constexpr double kWindow = 0.6;
    static constexpr int kReversals = 3;

    // A press; only one on empty space can become a shake.
    void Press(Vec2 at, double seconds, bool onEmptySpace);
    // A move while pressed; true when it completes a shake.
    bool Move(Vec2 at, double seconds);
    void Release() { _tracking = false; }

    // Nothing under the point takes a drag or a click (the background, a label).
    static bool IsEmptySpace(Engine& engine, Vec2 at);

private:
    bool _tracking = false;
    Vec2 _turn;          // where the current swing began
    float _lastX = 0;
    int _direction = 0;  // -1 left, +1 right, 0 not yet known
    std::deque<double> _reversals;
};

}  // namespace platform
