/*
 * Turns finger downs, moves, ups and passing time into gesture events queued in _out, which Take
 * empties. Down, Move, Up and Tick begin with Advance, so whatever the clock alone decides (a lone
 * tap, the start of a long press) is queued ahead of what the event itself brings. Flags
 * describing a press are reset when a finger goes down with no other held; only the pending tap
 * outlives its press. One-finger rules apply until a second finger sets _multi, after which only
 * the pair of first two fingers and the two-finger tap count.
 */
#include "platform/input/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Frame times are sums of float steps: thirty frames of 1/60 s may come to 0.4999999 s.
constexpr double kEpsilon = 1e-6;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.f / 3.14159265358979f; }

// The step from one angle to the next, the short way round.
float AngleStep(float from, float to) {
    // The result lies above -180 and up to 180: from 170 to -170 the difference is -340, which
    // becomes a step of 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

}  // namespace

const char* GestureKindName(GestureKind kind) {
    switch (kind) {
        case GestureKind::Tap: return "tap";
        case GestureKind::LongPress: return "long press";
        case GestureKind::DoubleTap: return "double tap";
        case GestureKind::TwoFingerTap: return "two-finger tap";
        case GestureKind::Pinch: return "pinch";
        case GestureKind::Turn: return "turn";
        case GestureKind::Flick: return "flick";
    }
    return "?";
}

const char* GesturePhaseName(GesturePhase phase) {
    switch (phase) {
        case GesturePhase::Began: return "began";
        case GesturePhase::Changed: return "changed";
        case GesturePhase::Ended: return "ended";
        case GesturePhase::Cancelled: return "cancelled";
    }
    return "?";
}

// The pointer aims into _fingers, so adding or erasing a finger makes it stale.
GestureRecognizer::Finger* GestureRecognizer::Find(int id) {
    for (Finger& f : _fingers)
        if (f.id == id) return &f;
    return nullptr;
}

std::vector<GestureEvent> GestureRecognizer::Take() {
    std::vector<GestureEvent> out;
    out.swap(_out);
    return out;
}

// Scale, rotation and velocity keep their defaults here; Up fills in a flick's velocity
// afterwards.
void GestureRecognizer::Emit(GestureKind kind, GesturePhase phase, Vec2 anchor, Vec2 position, double duration) {
    GestureEvent e;
    e.kind = kind;
    e.phase = phase;
    e.anchor = anchor;
    e.position = position;
    e.duration = duration;
    _out.push_back(e);
}

void GestureRecognizer::EmitPendingTap() {
    if (!_tapPending) return;
    _tapPending = false;
    Emit(GestureKind::Tap, GesturePhase::Ended, _tapAt, _tapAt, _tapUpTime - _tapDownTime);
}

// Pinch and turn events both carry scale and rotation, and their duration counts from the first
// finger's down, not the second's.
void GestureRecognizer::EmitPair(GesturePhase phase, bool pinch) {
    GestureEvent e;
    e.kind = pinch ? GestureKind::Pinch : GestureKind::Turn;
    e.phase = phase;
    e.anchor = _pairAnchor;
    e.position = _pairPosition;
    e.duration = _pairTime - _pressStart;
    e.scale = _scale;
    e.rotation = _rotation;
    _out.push_back(e);
}

// May run again on later moves of the same press: the flags are already settled, so nothing is
// told twice. While _longPress is set there must be a finger in _fingers.
void GestureRecognizer::EndOneFinger() {
    if (_longPress) {
        const Finger& f = _fingers.front();
        Emit(GestureKind::LongPress, GesturePhase::Cancelled, f.press, f.at, _lastTickTime - f.pressTime);
        _longPress = false;
    }
    _longPressOver = true;
    // The press under way cannot complete a double tap, so the tap held back before it is told
    // now.
    if (_secondTap) {
        _secondTap = false;
        EmitPendingTap();
    }
}

void GestureRecognizer::Advance(double time) {
    // Nothing can make the last tap a double tap any more.
    if (_tapPending && !_secondTap && time - _tapUpTime > kDoubleTapSeconds + kEpsilon) EmitPendingTap();
    // _longPressOver and _longPress allow one long press per press at most; _multi also rules out
    // a finger left alone after its partner lifted.
    if (_multi || _fingers.size() != 1 || _longPressOver || _longPress) return;
    const Finger& f = _fingers.front();
    if (time - f.pressTime < kLongPressSeconds - kEpsilon) return;
    _longPress = true;
    // Stops Tick from adding a Changed at the same instant as the Began.
    _lastTickTime = time;
    if (_secondTap) {
        // A second press held long: the tap before it was a lone one.
        _secondTap = false;
        EmitPendingTap();
    }
    Emit(GestureKind::LongPress, GesturePhase::Began, f.press, f.at, time - f.pressTime);
}

void GestureRecognizer::Tick(double time) {
    Advance(time);
    if (!_longPress || time <= _lastTickTime) return;
    _lastTickTime = time;
    const Finger& f = _fingers.front();
    Emit(GestureKind::LongPress, GesturePhase::Changed, f.press, f.at, time - f.pressTime);
}

void GestureRecognizer::Down(int id, Vec2 at, double time) {
    Advance(time);
    // A finger cannot go down twice: the first must have gone up unseen.
    if (Finger* again = Find(id)) Up(id, again->at, time);
    if (_fingers.empty()) {
        _pressStart = time;
        _fingersInPress = 0;
        _multi = false;
        _longPress = _longPressOver = false;
        _pair = _pinch = _turn = _twoFingerTap = false;
        _secondTap = false;
        if (_tapPending) {
            if (time - _tapUpTime <= kDoubleTapSeconds + kEpsilon && (at - _tapAt).Length() <= kDoubleTapDistance)
                _secondTap = true;
            else
                EmitPendingTap();
        }
    }
    Finger f;
    f.id = id;
    f.at = f.press = at;
    f.pressTime = time;
    // The press itself is the first sample, so FlickVelocity can rely on samples not being empty.
    f.samples.push_back({time, at});
    _fingers.push_back(f);
    // Counts downs and is not lowered by an up, so a finger replacing one of the first two makes
    // it 3 and forms no new pair.
    ++_fingersInPress;
    if (_fingers.size() < 2) return;

    EndOneFinger();
    _multi = true;
    if (_fingersInPress == 2) {
        // The first two fingers of the press: a pinch, a turn or a two-finger tap.
        const Finger& a = _fingers[0];
        const Finger& b = _fingers[1];
        _pair = true;
        _idA = a.id;
        _idB = b.id;
        _pairAnchor = _pairPosition = (a.at + b.at) * 0.5f;
        _pairTime = time;
        _startDistance = (b.at - a.at).Length();
        _lastAngle = AngleOf(b.at - a.at);
        _rotation = 0;
        _scale = 1;
        _twoFingerTap = time - a.pressTime <= kFingersTogetherSeconds + kEpsilon && a.farthest < 2 * kTapSlop;
    } else {
        _twoFingerTap = false;
    }
}

void GestureRecognizer::UpdatePair(double time) {
    const Finger* a = Find(_idA);
    const Finger* b = Find(_idB);
    if (!a || !b) return;
    const Vec2 between = b->at - a->at;
    const float distance = between.Length();
    // Fingers on the same point have no direction; the last angle is kept until they part.
    if (distance > 0) {
        const float angle = AngleOf(between);
        // Summing short steps lets the turn pass 180: 170 plus a step of 20 gives 190, not -170.
        _rotation += AngleStep(_lastAngle, angle);
        _lastAngle = angle;
    }
    _scale = _startDistance > 0 ? distance / _startDistance : 1.f;
    _pairPosition = (a->at + b->at) * 0.5f;
    _pairTime = time;
    if (_pinch) EmitPair(GesturePhase::Changed, true);
    else if (std::fabs(distance - _startDistance) >= kPinchSlop) {
        // Began already carries the change so far: from 200 apart to 224 it reports a scale of
        // 1.12.
        _pinch = true;
        EmitPair(GesturePhase::Began, true);
    }
    if (_turn) EmitPair(GesturePhase::Changed, false);
    else if (std::fabs(_rotation) >= kTurnSlop) {
        _turn = true;
        EmitPair(GesturePhase::Began, false);
    }
    if (_pinch || _turn) _twoFingerTap = false;
}

void GestureRecognizer::Move(int id, Vec2 at, double time) {
    Advance(time);
    Finger* f = Find(id);
    if (!f || at == f->at) return;
    f->at = at;
    // Keep what a flick's speed needs: the last kFlickWindow seconds and one sample before.
    auto& s = f->samples;
    s.push_back({time, at});
    auto firstInWindow = std::find_if(s.begin(), s.end(), [&](const Sample& x) { return x.time >= time - kFlickWindow; });
    // With a move at 1.00 the window starts at 0.90; of samples at 0.80, 0.88 and 0.95, the one at
    // 0.88 stays so the position at 0.90 can be worked out.
    if (firstInWindow - s.begin() > 1) s.erase(s.begin(), firstInWindow - 1);
    // This never shrinks, so a finger that strays and comes back is still no tap.
    f->farthest = std::max(f->farthest, (at - f->press).Length());

    if (!_multi) {
        if (f->farthest >= kTapSlop) EndOneFinger();
        return;
    }
    if (f->farthest >= 2 * kTapSlop) _twoFingerTap = false;
    if (_pair && (id == _idA || id == _idB)) UpdatePair(time);
}

Vec2 GestureRecognizer::FlickVelocity(const Finger& f, double time) const {
    const double from = std::max(f.pressTime, time - kFlickWindow);
    const double span = time - from;
    // A press and release at the same time would divide by zero.
    if (span < 1e-4) return {};
    // Where the finger was at the window's start: the path's samples, joined by straight lines.
    Vec2 then = f.samples.front().at;
    for (std::size_t i = 0; i < f.samples.size(); ++i) {
        const Sample& x = f.samples[i];
        if (x.time <= from + kEpsilon) {
            then = x.at;
            continue;
        }
        // Samples at 0.88 (x 100) and 0.93 (x 200) put the finger at x 140 at 0.90; released at
        // 1.00 at x 390 it made 2500 units per second. A finger at rest for the whole window gets
        // zero.
        if (i > 0) {
            const Sample& p = f.samples[i - 1];
            if (x.time > p.time && p.time <= from)
                then = p.at + (x.at - p.at) * static_cast<float>((from - p.time) / (x.time - p.time));
        }
        break;
    }
    return (f.at - then) / static_cast<float>(span);
}

void GestureRecognizer::Up(int id, Vec2 at, double time) {
    Advance(time);
    if (!Find(id)) return;
    // The release position counts as a last move, so it can still cancel a long press or update
    // the pair.
    Move(id, at, time);
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == id; });
    // A copy, because the erase below removes the original.
    const Finger done = *it;

    if (!_multi) {
        _fingers.erase(it);
        const double held = time - done.pressTime;
        if (_longPress) {
            _longPress = false;
            Emit(GestureKind::LongPress, GesturePhase::Ended, done.press, done.at, held);
        } else if (done.farthest < kTapSlop && held < kLongPressSeconds - kEpsilon) {
            if (_secondTap) {
                _secondTap = false;
                // Drops the first tap untold, since the double tap replaces it.
                _tapPending = false;
                Emit(GestureKind::DoubleTap, GesturePhase::Ended, done.press, done.at, time - _tapDownTime);
            } else {
                _tapPending = true;
                // The next press is measured against where this tap went down.
                _tapAt = done.press;
                _tapUpTime = time;
                _tapDownTime = done.pressTime;
            }
        } else if (done.farthest >= kTapSlop) {
            const Vec2 v = FlickVelocity(done, time);
            if (v.Length() >= kFlickMinSpeed) {
                Emit(GestureKind::Flick, GesturePhase::Ended, done.press, done.at, held);
                _out.back().velocity = v;
            }
        }
        _longPressOver = true;
        return;
    }

    if (_pair && (id == _idA || id == _idB)) {
        _pairTime = time;
        if (_pinch) EmitPair(GesturePhase::Ended, true);
        if (_turn) EmitPair(GesturePhase::Ended, false);
        _pair = _pinch = _turn = false;
    }
    _fingers.erase(it);
    // Reached when the last finger lifts; a third finger, a pinch, a turn or too much movement has
    // already cleared _twoFingerTap.
    if (_fingers.empty() && _twoFingerTap && _fingersInPress == 2 &&
        time - _pressStart <= kTwoFingerTapSeconds + kEpsilon)
        Emit(GestureKind::TwoFingerTap, GesturePhase::Ended, _pairAnchor, _pairAnchor, time - _pressStart);
}

}  // namespace platform
