// GestureRecognizer: tells gestures (gesture.h) from fingers going down, moving and going
// up. It knows nothing of nodes or of the engine: it is fed finger ids, canvas positions and
// times, and hands back what it recognised, in order. The rules, with the constants of
// gesture.h:
//   Tap           one finger, no other down meanwhile, up within kLongPressSeconds without
//                 moving kTapSlop; told once no second tap can follow (kDoubleTapSeconds
//                 after the up, or at once when the next press is too far or too late)
//   DoubleTap     a tap whose press comes within kDoubleTapSeconds and kDoubleTapDistance of
//                 the last tap's release; told at its release (neither tap is a Tap then)
//   LongPress     one finger held still for kLongPressSeconds: Began, Changed on each Tick,
//                 Ended at the release; Cancelled when it moves or a second finger comes
//   TwoFingerTap  exactly two fingers, down within kFingersTogetherSeconds of each other, both
//                 up within kTwoFingerTapSeconds of the first down, neither moving 2 kTapSlop
//   Pinch, Turn   the first two fingers of a press: a pinch begins once their distance has
//                 changed kPinchSlop, a turn once they have turned kTurnSlop degrees; both may
//                 run at once and end when either finger lifts
//   Flick         one finger, no other down meanwhile, moved kTapSlop and released moving at
//                 kFlickMinSpeed or more (over the last kFlickWindow seconds)
// Once a second finger has come, the press gives no one-finger gesture until every finger
// is up.
#pragma once

#include <vector>

#include "platform/input/gesture.h"

namespace platform {

class GestureRecognizer {
public:
    // Times are seconds on one clock that never goes back (the input module uses the
    // engine's unscaled time, so a headless run recognises the same on every machine).
    void Down(int id, Vec2 at, double time);
    void Move(int id, Vec2 at, double time);
    void Up(int id, Vec2 at, double time);
    // Time passes without an event: a long press begins or goes on, a lone tap is told.
    void Tick(double time);
    // What was recognised since the last call, oldest first.
    std::vector<GestureEvent> Take();
    // Forgets every finger and anything half recognised.
    void Reset() { *this = GestureRecognizer{}; }

    int fingerCount() const { return static_cast<int>(_fingers.size()); }

private:
    struct Sample {
        double time;
        Vec2 at;
    };
    struct Finger {
        int id = 0;
        Vec2 at, press;
        double pressTime = 0;
        float farthest = 0;  // from the press
        std::vector<Sample> samples;  // the recent path, for a flick's speed
    };

    Finger* Find(int id);
    void Advance(double time);
    void Emit(GestureKind kind, GesturePhase phase, Vec2 anchor, Vec2 position, double duration);
    void EmitPendingTap();
    // A second finger came, or the finger moved: no long press, no second tap.
    void EndOneFinger();
    void EmitPair(GesturePhase phase, bool pinch);
    void UpdatePair(double time);
    Vec2 FlickVelocity(const Finger& f, double time) const;

    std::vector<Finger> _fingers;
    std::vector<GestureEvent> _out;

    // The press from the first finger down to the last finger up.
    double _pressStart = 0;
    int _fingersInPress = 0;  // how many went down in it
    bool _multi = false;      // a second finger came

    // One finger.
    bool _longPress = false;      // began, not yet ended
    bool _longPressOver = false;  // ended, cancelled or impossible for this press
    double _lastTickTime = -1;

    // The last tap, while a second may still make it a double tap.
    bool _tapPending = false;
    Vec2 _tapAt;
    double _tapUpTime = 0;
    double _tapDownTime = 0;
    bool _secondTap = false;  // the finger down now may be that second tap

    // The first two fingers of a press.
    bool _pair = false;
    int _idA = 0, _idB = 0;
    Vec2 _pairAnchor, _pairPosition;
    double _pairTime = 0;
    float _startDistance = 0;
    float _lastAngle = 0;
    float _rotation = 0;
    float _scale = 1;
    bool _pinch = false, _turn = false;
    bool _twoFingerTap = false;  // still possible in this press
};

}  // namespace platform
