/*
 * Turns recognised touch gestures into level events for six kinds of piece. A gesture handler
 * moves, turns, scales or measures, then either raises a miss list or calls the shared Answer,
 * which fires the view's end event, the piece's list and the level success once. _answered is the
 * state they share: most handlers stop when it is set, but a pinched piece goes on scaling. The
 * flick piece spreads its decision over several calls, the drag's end and the flick setting flags
 * that the next frame step reads.
 */
#include "pieces/gesture_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pieces/transform_view.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "play/sensor_hint.h"

namespace Orvex::Lumiray::Components {

using platform::GestureEvent;
using platform::GesturePhase;
using platform::Log;
using platform::Vec2;
using platform::Vec3;

namespace {

std::string Number(double v, const char* format = "%.2f") {
    // The buffer bounds the result: snprintf cuts longer text at 47 characters. A format passed in
    // must contain exactly one floating-point conversion, since v is its only argument.
    char text[48];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// An angle brought to (−180, 180].
float Wrapped(float degrees) {
    // fmod keeps the sign of its input and leaves a value between −360 and 360, so one correction
    // is enough. For example 350 becomes −10, 725 becomes 5, and −180 becomes 180.
    float d = std::fmod(degrees, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

Vec2 DirectionOf(MoveToType t) {
    switch (t) {
        case MoveToType::X_Minus: return {-1, 0};
        case MoveToType::X_Plus: return {1, 0};
        case MoveToType::Y_Minus: return {0, -1};
        case MoveToType::Y_Plus: return {0, 1};
        // The zero vector stands for no required direction; OnFlick tests its length and then
        // accepts a flick any way.
        default: return {0, 0};
    }
}

}  // namespace

// ---------------------------------------------------------------- GesturePiece

void GesturePiece::Answer(const std::string& logLine, platform::Callbacks& list) {
    if (_answered) return;
    // Set before anything is raised, so a listener that leads back into this piece finds it
    // already answered and cannot report the success twice.
    _answered = true;
    Log::Info(logLine);
    RaiseViewEnd();
    list.Raise();
    if (willClearLevel) ReportSuccess();
}

// ---------------------------------------------------------------- LongPressButton

void LongPressButton::SetProgress(float amount) {
    if (platform::Image* img = progress.get()) img->SetFillAmount(amount);
}

// Reached in two ways: from OnTap for a press that came in as a tap, and from OnLongPress for one
// released before the full hold. Both empty the progress fill.
void LongPressButton::ShortPress(double seconds) {
    SetProgress(0);
    Log::Info("Long press too short (" + Number(seconds) + " s): " + node().name());
    OnShortPress.Raise();
}

void LongPressButton::OnLongPress(const GestureEvent& e) {
    if (_answered) return;
    // A holdSeconds below kLongPressSeconds is raised to it, which also keeps the divisor of the
    // progress fraction above zero.
    const double hold = std::max(static_cast<double>(holdSeconds), platform::kLongPressSeconds);
    switch (e.phase) {
        // The first event falls through so that it also updates the fill and can already complete
        // the hold.
        case GesturePhase::Began: RaiseViewActive(); [[fallthrough]];
        case GesturePhase::Changed:
        case GesturePhase::Ended:
            // Frame times are sums of float steps; a hold of 1.5 s may come to 1.4999999 s.
            if (e.duration >= hold - 1e-4) {
                // The answer comes while the finger is still down, as soon as the time is reached.
                // The Ended event that follows is then stopped by the _answered check, so it is
                // not taken for a short press.
                SetProgress(1);
                Answer("Long press held: " + node().name(), OnHoldDone);
            } else if (e.phase == GesturePhase::Ended) {
                ShortPress(e.duration);
            } else {
                // With a hold of 1.5 s, 0.75 s fills the image to 0.5.
                SetProgress(static_cast<float>(e.duration / hold));
            }
            break;
        // A cancelled press only empties the fill; it does not count as a short press.
        case GesturePhase::Cancelled: SetProgress(0); break;
    }
}

void LongPressButton::OnTap(const GestureEvent& e) {
    if (!_answered) ShortPress(e.duration);
}

void LongPressButton::Register(platform::TypeRegistry& r) {
    // The base named here is ComponentObject, not GesturePiece, so each piece has to list the
    // shared willClearLevel field itself.
    r.Type<LongPressButton, ComponentObject>("LongPressButton")
        .Field("willClearLevel", &LongPressButton::willClearLevel)
        .Field("holdSeconds", &LongPressButton::holdSeconds)
        .Field("progress", &LongPressButton::progress)
        .Field("OnHoldDone", &LongPressButton::OnHoldDone)
        .Field("OnShortPress", &LongPressButton::OnShortPress);
}

// ---------------------------------------------------------------- DoubleTapButton

void DoubleTapButton::OnDoubleTap(const GestureEvent&) { Answer("Double tap: " + node().name(), OnDoubleTapEvent); }

// A lone tap does not use up the answer: OnSingleTap may be raised many times until the double tap
// comes.
void DoubleTapButton::OnTap(const GestureEvent&) {
    if (_answered) return;
    Log::Info("Single tap: " + node().name());
    OnSingleTap.Raise();
}

void DoubleTapButton::Register(platform::TypeRegistry& r) {
    r.Type<DoubleTapButton, ComponentObject>("DoubleTapButton")
        .Field("willClearLevel", &DoubleTapButton::willClearLevel)
        .Field("OnDoubleTapEvent", &DoubleTapButton::OnDoubleTapEvent)
        .Field("OnSingleTap", &DoubleTapButton::OnSingleTap);
}

// ---------------------------------------------------------------- TwoFingerTap

void TwoFingerTap::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    SensorDemand::Need(SensorNeed::Touch, *this);
}

void TwoFingerTap::OnTwoFingerTap(const GestureEvent&) { Answer("Two-finger tap: " + node().name(), OnTwoFingerTapEvent); }

void TwoFingerTap::OnTap(const GestureEvent&) {
    if (_answered) return;
    Log::Info("One-finger tap: " + node().name());
    OnSingleTap.Raise();
}

// Two quick taps of one finger are still a one-finger attempt, so this event raises OnSingleTap
// once and obeys the same _answered check.
void TwoFingerTap::OnDoubleTap(const GestureEvent& e) { OnTap(e); }

void TwoFingerTap::Register(platform::TypeRegistry& r) {
    r.Type<TwoFingerTap, ComponentObject>("TwoFingerTap")
        .Field("willClearLevel", &TwoFingerTap::willClearLevel)
        .Field("OnTwoFingerTapEvent", &TwoFingerTap::OnTwoFingerTapEvent)
        .Field("OnSingleTap", &TwoFingerTap::OnSingleTap);
}

// ---------------------------------------------------------------- PinchScale

platform::Node& PinchScale::scaled() {
    platform::Node* t = target.get();
    return t ? *t : node();
}

void PinchScale::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    SensorDemand::Need(SensorNeed::Touch, *this);
    // The authored scale is the starting side for the threshold tests, so the first pinch counts
    // as a crossing only if it really passes a threshold.
    _scale = scaled().localScale().x;
}

// There is no _answered check: after the goal the node still scales and the lists are still
// raised, while Answer lets the goal count only once.
void PinchScale::OnPinch(const GestureEvent& e) {
    platform::Node& n = scaled();
    if (e.phase == GesturePhase::Began) {
        _startScale = n.localScale().x;
        RaiseViewActive();
    }
    // Sorted because std::clamp is undefined when its lower bound exceeds the upper one.
    const float low = std::min(minScale, maxScale), high = std::max(minScale, maxScale);
    const float before = _scale;
    // e.scale is applied to the scale at the gesture's start, not to the last event's result.
    // Starting at 1.5, a factor of 1.2 gives 1.8, and a factor of 3 gives 4.5, held to a maxScale
    // of 3.
    const float now = std::clamp(_startScale * e.scale, low, high);
    // NaN passes through std::clamp. Leaving before _scale is stored keeps the later crossing
    // tests working.
    if (!std::isfinite(now)) return;
    _scale = now;
    const Vec3 s = n.localScale();
    n.SetLocalScale({now, now, s.z});
    // Each crossing counts: spread past revealScale again after a hide and it shows again.
    if (revealScale > 0 && before < revealScale && now >= revealScale) {
        Log::Info("Pinch revealed: " + node().name());
        OnReveal.Raise();
        // OnReveal has just been raised, so Answer gets the empty _none list; passing OnReveal
        // would raise it twice.
        if (goal == PinchGoal::Reveal) Answer("Pinch goal reached: " + node().name(), _none);
    }
    if (hideScale > 0 && before > hideScale && now <= hideScale) {
        Log::Info("Pinch hid: " + node().name());
        OnHide.Raise();
        if (goal == PinchGoal::Hide) Answer("Pinch goal reached: " + node().name(), _none);
    }
}

void PinchScale::Register(platform::TypeRegistry& r) {
    // These numbers must stay equal to the PinchGoal values in the header.
    r.Enum<PinchGoal>("PinchGoal", {{"Reveal", 0}, {"Hide", 1}});
    r.Type<PinchScale, ComponentObject>("PinchScale")
        .Field("willClearLevel", &PinchScale::willClearLevel)
        .Field("target", &PinchScale::target)
        .Field("minScale", &PinchScale::minScale)
        .Field("maxScale", &PinchScale::maxScale)
        .Field("revealScale", &PinchScale::revealScale)
        .Field("hideScale", &PinchScale::hideScale)
        .Field("goal", &PinchScale::goal)
        .Field("OnReveal", &PinchScale::OnReveal)
        .Field("OnHide", &PinchScale::OnHide);
}

// ---------------------------------------------------------------- TwoFingerTurn

platform::Node& TwoFingerTurn::turned() {
    platform::Node* t = target.get();
    return t ? *t : node();
}

void TwoFingerTurn::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    SensorDemand::Need(SensorNeed::Touch, *this);
}

void TwoFingerTurn::OnTurn(const GestureEvent& e) {
    if (_answered) return;  // it stays where it snapped
    platform::Node& n = turned();
    if (e.phase == GesturePhase::Began) {
        _startRotation = n.rotation();
        RaiseViewActive();
    }
    if (!std::isfinite(e.rotation)) return;
    const float angle = _startRotation + e.rotation;
    n.SetRotation(angle);
    // Only a finished turn is judged. A cancelled one leaves the node where it was turned and adds
    // nothing to _turned.
    if (e.phase != GesturePhase::Ended) return;
    if (minTurn > 0) {
        // How far it was turned, not where it points: no whole turn is wrapped away.
        _turned += e.rotation;
        // The sum is signed, so turning back takes away from it. With minTurn 360, turns of 200
        // and 170 make 370 and answer; 200 and then −50 leave 150, a miss by 210.
        const float turned = std::fabs(_turned);
        if (turned >= minTurn) {
            Answer("Turn reached " + Number(turned, "%.0f") + " degrees: " + node().name(), OnReachAngle);
        } else {
            Log::Info("Turn missed by " + Number(minTurn - turned, "%.0f") + " degrees: " + node().name());
            OnMissAngle.Raise();
        }
        return;
    }
    const float off = Wrapped(angle - targetAngle);
    if (std::fabs(off) <= tolerance) {
        // Subtracting the wrapped difference lands on the target without unwinding whole turns.
        // For targetAngle 90 and angle 455, off is 5 and the node is set to 450, which points the
        // same way as 90.
        n.SetRotation(angle - off);
        Answer("Turn reached " + Number(targetAngle, "%.0f") + " degrees: " + node().name(), OnReachAngle);
    } else {
        Log::Info("Turn missed by " + Number(off, "%.0f") + " degrees: " + node().name());
        OnMissAngle.Raise();
    }
}

void TwoFingerTurn::Register(platform::TypeRegistry& r) {
    r.Type<TwoFingerTurn, ComponentObject>("TwoFingerTurn")
        .Field("willClearLevel", &TwoFingerTurn::willClearLevel)
        .Field("target", &TwoFingerTurn::target)
        .Field("targetAngle", &TwoFingerTurn::targetAngle)
        .Field("tolerance", &TwoFingerTurn::tolerance)
        .Field("minTurn", &TwoFingerTurn::minTurn)
        .Field("OnReachAngle", &TwoFingerTurn::OnReachAngle)
        .Field("OnMissAngle", &TwoFingerTurn::OnMissAngle);
}

// ---------------------------------------------------------------- FlickObject

void FlickObject::OnBeginDrag(const platform::PointerEvent& e) {
    // Keeps an answered piece from being caught in flight, where the Kill below would stop its
    // tween.
    if (_answered) return;
    // A spring back still running would move the node against the finger.
    platform::Tweens::Kill(node());
    _dragging = true;
    _home = node().position();
    // Measured from the press point, so the piece does not jump to centre on the finger. A node at
    // x 100 pressed at 110 has an offset of −10, and a pointer at 150 puts it at 140.
    _grab = Vec2{_home.x, _home.y} - e.pressPosition;
    RaiseViewActive();
}

void FlickObject::OnDrag(const platform::PointerEvent& e) {
    if (!_dragging) return;
    const Vec2 p = e.position + _grab;
    if (std::isfinite(p.x) && std::isfinite(p.y)) node().SetPosition({p.x, p.y, _home.z});
}

void FlickObject::OnEndDrag(const platform::PointerEvent&) {
    if (!_dragging) return;
    _dragging = false;
    _released = true;
}

void FlickObject::OnFlick(const GestureEvent& e) {
    if (_answered || e.speed() < minSpeed) return;
    // Set for a wrong-way flick too, so that OnFrame does not report the same release again as a
    // slow drag. A flick below minSpeed never gets here and is left to OnFrame.
    _flickTaken = true;
    const Vec2 way = e.velocity / e.speed();
    const Vec2 wanted = DirectionOf(direction);
    if (wanted.Length() > 0) {
        const float cosine = way.x * wanted.x + way.y * wanted.y;
        // Both vectors have length 1, so their dot product is the cosine of the angle between
        // them, and a smaller cosine means a wider angle. With a tolerance of 45 the limit is
        // about 0.707: a flick 30 degrees off gives 0.866 and passes, one 60 degrees off gives 0.5
        // and is refused.
        if (cosine < std::cos(angleTolerance * 3.14159265f / 180.f)) {
            Log::Info("Flicked the wrong way: " + node().name());
            SpringBack();
            OnWrongFlick.Raise();
            return;
        }
    }
    const Vec3 at = node().position();
    // The piece flies the way it was flicked, not along the exact wanted direction. A way of (0.6,
    // 0.8) with flyDistance 2400 moves it by (1440, 1920).
    platform::Tweens::Move(node(), {at.x + way.x * flyDistance, at.y + way.y * flyDistance, at.z}, flyTime)
        .Ease(platform::Ease::OutQuad)
        .Owner(*this);
    Answer("Flicked at " + Number(e.speed(), "%.0f") + " units/s: " + node().name(), OnFlickEvent);
}

void FlickObject::OnFrame() {
    if (!_released) return;
    _released = false;
    // The flag is used up together with its release, so the next drag is judged afresh.
    if (_flickTaken) {
        _flickTaken = false;
        return;
    }
    Log::Info("Slow drag: " + node().name());
    SpringBack();
    OnSlowDrag.Raise();
}

void FlickObject::SpringBack() {
    platform::Tweens::Move(node(), _home, 0.25f).Ease(platform::Ease::OutQuad).Owner(*this);
}

void FlickObject::Register(platform::TypeRegistry& r) {
    r.Type<FlickObject, ComponentObject>("FlickObject")
        .Field("willClearLevel", &FlickObject::willClearLevel)
        .Field("minSpeed", &FlickObject::minSpeed)
        .Field("direction", &FlickObject::direction)
        .Field("angleTolerance", &FlickObject::angleTolerance)
        .Field("flyDistance", &FlickObject::flyDistance)
        .Field("flyTime", &FlickObject::flyTime)
        .Field("OnFlickEvent", &FlickObject::OnFlickEvent)
        .Field("OnWrongFlick", &FlickObject::OnWrongFlick)
        .Field("OnSlowDrag", &FlickObject::OnSlowDrag);
}

// A new gesture piece needs its Register call added here to be registered with the others.
void RegisterGesturePieceTypes(platform::TypeRegistry& r) {
    LongPressButton::Register(r);
    DoubleTapButton::Register(r);
    TwoFingerTap::Register(r);
    PinchScale::Register(r);
    TwoFingerTurn::Register(r);
    FlickObject::Register(r);
}

}  // namespace Orvex::Lumiray::Components
