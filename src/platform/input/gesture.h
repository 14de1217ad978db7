// Gestures: what a node's components receive when fingers do more than press and drag —
// a tap (told once it is sure to be single), a long press, a double tap, a two-finger tap,
// a pinch or spread, a two-finger turn, a flick. GestureRecognizer (gesture_recognizer.h)
// tells them from the fingers' downs, moves and ups; the input module delivers each to the
// nearest handler of its kind up the parent chain of the topmost hit node at its anchor.
// A gesture that lasts (long press, pinch, turn) stays with the handler found when it began.
// Positions are canvas units (origin bottom-left, y up); angles are degrees, counter-clockwise.
#pragma once

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace platform {

class Node;

// ---- what makes each gesture (canvas units and seconds)
// A tap, a long press and a two-finger tap move less than this from where they went down.
constexpr float kTapSlop = kDragThreshold;
// A finger held still this long is a long press; released sooner (and still) it is a tap.
constexpr double kLongPressSeconds = 0.5;
// The second tap of a double tap goes down this soon after the first went up, this close.
constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapDistance = 80;
// Two fingers of a two-finger tap go down this close together in time, and are both up
// this soon after the first went down; neither moves more than twice kTapSlop.
constexpr double kFingersTogetherSeconds = 0.25;
constexpr double kTwoFingerTapSeconds = 0.5;
// A pinch begins once the fingers' distance has changed this much, a turn once they have
// turned this far.
constexpr float kPinchSlop = 24;
constexpr float kTurnSlop = 10;
// A flick: one finger released while moving at least this fast, its speed measured over the
// last kFlickWindow seconds before the release.
constexpr float kFlickMinSpeed = 2000;
constexpr double kFlickWindow = 0.1;

enum class GestureKind { Tap, LongPress, DoubleTap, TwoFingerTap, Pinch, Turn, Flick };

// Lasting gestures (long press, pinch, turn) go Began, Changed…, then Ended or Cancelled
// (a long press that moves or gets a second finger); the others come Ended only.
enum class GesturePhase { Began, Changed, Ended, Cancelled };

struct GestureEvent {
    GestureKind kind = GestureKind::Tap;
    GesturePhase phase = GesturePhase::Ended;
    // Where the handler is looked up: where the finger went down (for two fingers, the
    // point between them when the second went down).
    Vec2 anchor;
    // Now: the finger, or the point between the two fingers.
    Vec2 position;
    // Long press: seconds since the finger went down. Others: since the gesture's first down.
    double duration = 0;
    // Pinch: the fingers' distance now over their distance when both were down (1: unchanged).
    float scale = 1;
    // Turn: degrees turned since both fingers were down, counter-clockwise positive; it keeps
    // counting past a half turn.
    float rotation = 0;
    // Flick: canvas units per second at the release.
    Vec2 velocity;
    float speed() const { return velocity.Length(); }
    // Set by the input module: the topmost hit node at the anchor (for a flick, at the down).
    Node* target = nullptr;
};

class TapHandler {
public:
    virtual ~TapHandler() = default;
    virtual void OnTap(const GestureEvent& e) = 0;
};
class LongPressHandler {
public:
    virtual ~LongPressHandler() = default;
    virtual void OnLongPress(const GestureEvent& e) = 0;
};
class DoubleTapHandler {
public:
    virtual ~DoubleTapHandler() = default;
    virtual void OnDoubleTap(const GestureEvent& e) = 0;
};
class TwoFingerTapHandler {
public:
    virtual ~TwoFingerTapHandler() = default;
    virtual void OnTwoFingerTap(const GestureEvent& e) = 0;
};
class PinchHandler {
public:
    virtual ~PinchHandler() = default;
    virtual void OnPinch(const GestureEvent& e) = 0;
};
class TurnHandler {
public:
    virtual ~TurnHandler() = default;
    virtual void OnTurn(const GestureEvent& e) = 0;
};
class FlickHandler {
public:
    virtual ~FlickHandler() = default;
    virtual void OnFlick(const GestureEvent& e) = 0;
};

const char* GestureKindName(GestureKind kind);
const char* GesturePhaseName(GesturePhase phase);

}  // namespace platform
