/*
 * Turns the device's acceleration into play: objects that roll with the tilt, attitudes the player
 * has to reach, an object that slides into view while the phone is held a set way, and counted
 * shakes. Readings pass through SafeAcceleration before anything uses them. Accelerometer keeps
 * the reading and tilt of the start, and its physics step compares new ones with them before
 * moving anything. PhoneTilting and RotatePhone replace that step with a check of the attitude,
 * and both must run Accelerometer::OnCreate before they decide whether they begin armed. Results
 * leave through events, either a piece's own or the level's ResultHandler.
 */
#include "pieces/motion_pieces.h"

#include <algorithm>
#include <cmath>

#include "pieces/transform_view.h"
#include "pieces/views/views.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

namespace Orvex::Lumiray::Components {

using platform::Log;
using platform::Vec3;

namespace {

// The bound holds for each axis by itself, so a whole vector can still be as long as 8 × √3, about
// 13.9.
constexpr float kMostG = 8.f;

// Orders a range so clamping never sees its ends swapped (a limit left of the start).
float ClampBetween(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

}  // namespace

Vec3 SafeAcceleration(Vec3 r, Vec3 last) {
    // One bad axis drops the whole reading, so old and new axes are never mixed. The test has to
    // come before the clamp: comparisons with NaN are false, so std::clamp would let it through
    // and it would end up in positions.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) return last;
    return {std::clamp(r.x, -kMostG, kMostG), std::clamp(r.y, -kMostG, kMostG), std::clamp(r.z, -kMostG, kMostG)};
}

// ---------------------------------------------------------------- Accelerometer

void Accelerometer::OnCreate() {
    ComponentObject::OnCreate();
    // The order matters: the reading is taken first, then the tilt, and both are then kept as the
    // start that ReadAndTrack compares with.
    ReadAcceleration();
    DetectPhoneTilt();
    _startTilt = _phoneTilt;
    _startReading = _acceleration;
}

void Accelerometer::OnFirstFrame() {
    // This position is also one end of the range that MoveTheObject clamps to.
    if (platform::Node* t = testObject.get()) _initialPosition = t->position();
    // Until the first move the object stays where the layout put it (not at the origin).
    _nextPosition = _initialPosition;
    SensorDemand::Need(SensorNeed::Tilt, *this);
}

void Accelerometer::ReadAcceleration() { _acceleration = SafeAcceleration(platform::Input::acceleration(), _acceleration); }

void Accelerometer::ReadAndTrack() {
    ReadAcceleration();
    DetectPhoneTilt();
    // Both flags are latches: turning the phone back to its first attitude does not clear them, so
    // an object that has begun to roll keeps responding. The 0.3 below is a distance between
    // readings; for two of length 1 it is 2 × sin(angle / 2), which 17.25° brings to 0.3.
    if (_phoneTilt != _startTilt) _leftStartTilt = true;
    // About 17°: a deliberate turn, not the hand's tremble.
    if ((_acceleration - _startReading).Length() >= 0.3f) _movedFromStart = true;
}

void Accelerometer::OnPhysicsStep() {
    ReadAndTrack();
    // Nothing rolls by itself from the way the phone lay when the level began.
    if (_movedFromStart || _leftStartTilt) MoveTheObject();
}

// The distance for one physics step, in proportion to the tilt: a reading of 0.5 with speedMove
// 200 and a step of 0.02 s gives 2 units.
Vec3 Accelerometer::Step() const { return _acceleration * (speedMove * platform::Time::fixedDeltaTime()); }

void Accelerometer::MoveTheObject() {
    platform::Node* t = testObject.get();
    if (!t) return;
    const Vec3 step = Step();
    const Vec3 start = _initialPosition;
    // acceleroLimit is a length counted from the start position: a start of 100 and a limit of 50
    // let x run from 100 to 150.
    const float endX = start.x + acceleroLimit, endY = start.y + acceleroLimit;
    Vec3 at = t->position();
    switch (moveType) {
        case TranslateType::Free:
            // Both axes are clamped afresh on each step, so a free object can roll back from the
            // far end, unlike in the two cases below.
            at = at + Vec3{step.x, step.y, 0};
            _nextPosition = {ClampBetween(at.x, start.x, endX), ClampBetween(at.y, start.y, endY), 0};
            break;
        case TranslateType::Horizontal:
            // Once at the far end it stays there, whichever way the phone is tilted.
            if (at.x < endX) {
                // The step may overshoot and the clamp brings it back: with the end at 150, 148 +
                // 5 becomes 150, and from then on the test above fails. y is passed on unchanged.
                at.x += step.x;
                _nextPosition = {ClampBetween(at.x, start.x, endX), at.y, 0};
            }
            break;
        case TranslateType::Vertical:
            if (at.y < endY) {
                at.y += step.y;
                _nextPosition = {at.x, ClampBetween(at.y, start.y, endY), 0};
            }
            break;
        case TranslateType::None: break;
    }
    // Runs for every move type. When the switch works out nothing new, the last position is
    // written again, which is why OnFirstFrame has to give _nextPosition a starting value.
    t->SetPosition(_nextPosition);
}

void Accelerometer::Register(platform::TypeRegistry& r) {
    r.Type<Accelerometer, ComponentObject>("Accelerometer")
        .Field("speedMove", &Accelerometer::speedMove)
        .Field("acceleroLimit", &Accelerometer::acceleroLimit)
        .Field("testObject", &Accelerometer::testObject)
        .Field("tiltType", &Accelerometer::tiltType)
        .Field("moveType", &Accelerometer::moveType)
        .Operation("MoveTheObject", &Accelerometer::MoveTheObject)
        .Operation("DetectPhoneTilt", &Accelerometer::DetectPhoneTilt);
}

// ---------------------------------------------------------------- AcceleroMultipleObjects

void AcceleroMultipleObjects::OnCreate() {
    Accelerometer::OnCreate();
    _nextPosition = _initialPosition;
}

void AcceleroMultipleObjects::MoveTheObject() {
    const platform::Node* limit = positionLimit.get();
    if (!limit) return;
    const Vec3 step = Step();
    // One end of the range is this node and the other is _initialPosition, the same pair for all
    // objects in the list. It is read on each call, so the limit node may itself move.
    const Vec3 end = limit->position();
    for (const auto& h : objectList) {
        platform::Node* o = h.get();
        if (!o) continue;
        Vec3 at = o->position();
        bool moved = false;
        if (moveType == TranslateType::Horizontal) {
            // Here acceleroLimit is a stopping distance and not the length of the range. With the
            // limit at 300 and a distance of 20, an object at 250 still moves and one at 285 has
            // arrived.
            if (std::fabs(at.x - end.x) >= acceleroLimit) {
                at.x += step.x;
                _nextPosition = {ClampBetween(at.x, _initialPosition.x, end.x), at.y, 0};
                moved = true;
            } else {
                // Raised on each call for each object that is within reach, not once on arrival,
                // so listeners must bear being called repeatedly.
                OnReachLimit.Raise();
            }
        } else if (moveType == TranslateType::Vertical) {
            if (std::fabs(at.y - end.y) >= acceleroLimit) {
                at.y += step.y;
                _nextPosition = {at.x, ClampBetween(at.y, _initialPosition.y, end.y), 0};
                moved = true;
            } else {
                OnReachLimit.Raise();
            }
        }
        // An object within reach of the limit stays where it is (it does not take the
        // position worked out for the object before it).
        if (moved) o->SetPosition(_nextPosition);
    }
}

void AcceleroMultipleObjects::Register(platform::TypeRegistry& r) {
    r.Type<AcceleroMultipleObjects, Accelerometer>("AcceleroMultipleObjects")
        .Field("positionLimit", &AcceleroMultipleObjects::positionLimit)
        .Field("objectList", &AcceleroMultipleObjects::objectList)
        .Field("OnReachLimit", &AcceleroMultipleObjects::OnReachLimit);
}

// ---------------------------------------------------------------- PhoneTilting

void PhoneTilting::OnCreate() {
    // A target takes precedence: success then goes to the target's response event, and the level
    // is wired up only when there is no target.
    if (ComponentObject* t = target.get()) {
        OnResponseCall.Add(t->OnResponseCall);
    } else if (LevelParent* l = parent.get()) {
        // Reaching the attitude is what clears the level: its objective handler moves here.
        // The level's list is then raised as it stands at that moment, so the controller
        // that subscribed after creation hears the success too.
        l->ResultHandler.Remove(l, &LevelParent::OnObjectiveComplete);
        // The handler was taken off ResultHandler first because the next listener raises that
        // list; left in both places, it would run twice for one success.
        OnResponseCall.Add(l, &LevelParent::OnObjectiveComplete);
        OnResponseCall.Add([h = platform::Handle<LevelParent>(l)] {
            if (LevelParent* level = h.get()) level->ResultHandler.Raise();
        });
    }
    // Has to come before _armed is set, since that is judged from the reading and tilt taken here.
    Accelerometer::OnCreate();
    // Begun out of the attitude: reaching it from the first frame on counts.
    _armed = !(minTiltAngle > 0 ? Reaches(_acceleration) : _phoneTilt == tiltType);
}

bool PhoneTilting::Reaches(Vec3 g) const {
    const bool side = tiltType == TiltType::MiringKanan || tiltType == TiltType::MiringKiri;
    // The angle is measured only for the two sideways attitudes and a positive minTiltAngle;
    // everything else is left to ClassifyTilt.
    if (!(minTiltAngle > 0) || !side) return ClassifyTilt(g, TiltType::None) == tiltType;
    // The lean in the screen's plane, from upright; a phone lying nearly flat has none.
    const float inPlane = std::sqrt(g.x * g.x + g.y * g.y);
    // For a phone at rest, with a reading of length 1, an in-plane part of 0.5 means the screen is
    // 30° from lying flat. Below that, small noise in x and y would swing the angle widely.
    if (inPlane < 0.5f) return false;
    // Upright is x = 0, y = −1 and gives 0°. Equal parts x = 0.7, y = −0.7 give 45°, and x = 1, y
    // = 0 gives 90°; a negative x gives the same angles with a minus sign.
    const float lean = std::atan2(g.x, -g.y) * 57.29578f;
    // A minTiltAngle of 45 asks for 44°, and anything above 90 asks for 89°. There is no upper
    // bound, so leaning further than asked still counts.
    const float wanted = std::min(minTiltAngle, 90.f) - 1.f;  // a degree of slack for the hand
    return tiltType == TiltType::MiringKanan ? lean >= wanted : -lean >= wanted;
}

void PhoneTilting::OnPhysicsStep() {
    // Once cleared, the piece keeps its reading fresh but raises nothing more.
    if (isClear) {
        ReadAcceleration();
        return;
    }
    ReadAndTrack();
    const bool reached = minTiltAngle > 0 ? Reaches(_acceleration) : _phoneTilt == tiltType;
    // The attitude the level began in does not count: the player has to turn the phone away
    // from it and back.
    if (!reached) _armed = true;
    if (reached && _armed) {
        // Set before the event is raised, so a listener that looks at isClear already finds the
        // piece done.
        isClear = true;
        OnResponseCall.Raise();
        return;
    }
    // Asked for on each step until success, also while the starting attitude is still held.
    // Without a target, or with a view that is not an AnimateObject, nothing plays.
    if (ComponentObject* t = target.get())
        if (auto* anim = dynamic_cast<View::AnimateObject*>(t->viewPtr())) anim->PlayAnimation(animationKey, false);
}

void PhoneTilting::Register(platform::TypeRegistry& r) {
    r.Type<PhoneTilting, Accelerometer>("PhoneTilting")
        .Field("target", &PhoneTilting::target)
        .Field("animationKey", &PhoneTilting::animationKey)
        .Field("isClear", &PhoneTilting::isClear)
        .Field("minTiltAngle", &PhoneTilting::minTiltAngle);
}

// ---------------------------------------------------------------- RotatePhone

void RotatePhone::OnCreate() {
    Accelerometer::OnCreate();
    // A phone that already lies in the wanted tilt has to leave it once before a stay counts.
    _armed = _phoneTilt != tiltType;
}

void RotatePhone::OnPhysicsStep() {
    LevelParent* l = level();
    if (!l || l->isClear()) return;
    ReadAndTrack();
    // Time is counted outside the wanted tilt as well, so turning the phone away and back uses up
    // part of the cooldown.
    _sinceReport += platform::Time::fixedDeltaTime();
    // Leaving the tilt ends the stay and makes the next one reportable; holding still gives one
    // report, however long it lasts.
    if (_phoneTilt != tiltType) {
        _armed = true;
        _reportedThisStay = false;
        return;
    }
    // A return within the cooldown is delayed, not lost. With a cooldown of 1 s, a phone back
    // after 0.4 s and held there is reported once the full second has passed.
    if (!_armed || _reportedThisStay || _sinceReport < reportCooldown) return;
    _reportedThisStay = true;
    _sinceReport = 0;
    l->ResultHandler.Raise();
}

void RotatePhone::Register(platform::TypeRegistry& r) {
    r.Type<RotatePhone, Accelerometer>("RotatePhone").Field("reportCooldown", &RotatePhone::reportCooldown);
}

// ---------------------------------------------------------------- HiddenObject

void HiddenObject::OnCreate() {
    ComponentObject::OnCreate();
    platform::Node& n = node();
    // Must be read before the node is moved below: the place the layout gave it is where the slide
    // ends.
    _finishPosition = n.position();
    // Exactly (0, 0, 0) means that no start was given, and the start is then worked out from the
    // tilt and the canvas size.
    if (!(initialPosition == Vec3{0, 0, 0})) {
        // It starts where the layout says, in the units of its "pos", and slides to its place.
        n.SetAnchoredPosition({initialPosition.x, initialPosition.y});
        return;
    }
    const platform::Engine* e = n.engine();
    const platform::Vec2 screen = e ? e->canvasSize() : platform::Vec2{1080, 1920};
    // The start lies one canvas width or height from the finish. With a finish x of 200 on a
    // canvas 1080 wide, MiringKiri starts at 1280 and MiringKanan at −880.
    Vec3 start = _finishPosition;
    if (moveType == TranslateType::Vertical && tiltType == TiltType::BerdiriTerbalik) start.y -= screen.y;
    else if (moveType == TranslateType::Vertical && tiltType == TiltType::Berdiri) start.y += screen.y;
    else if (moveType == TranslateType::Horizontal && tiltType == TiltType::MiringKiri) start.x += screen.x;
    else if (moveType == TranslateType::Horizontal && tiltType == TiltType::MiringKanan) start.x -= screen.x;
    else if (moveType == TranslateType::Vertical || moveType == TranslateType::Horizontal)
        Log::Warning("Invalid Tilt Type and Translate Type combination.");
    else
        Log::Info("Please Fill initial Position");
    // A pair of types that matched no case leaves start equal to the finish, so the object is in
    // its place from the beginning.
    n.SetPosition(start);
}

void HiddenObject::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    SensorDemand::Need(SensorNeed::Tilt, *this);
}

void HiddenObject::OnFrame() {
    _acceleration = SafeAcceleration(platform::Input::acceleration(), _acceleration);
    _tiltStatus = ClassifyTilt(_acceleration, _tiltStatus);
    if (_isObjectMove) _moveDuration += platform::Time::deltaTime();
    platform::Node& n = node();
    if (_tiltStatus == tiltType) {
        // Already sliding or already arrived: without this test a new tween would start on each
        // frame.
        if (_isObjectMove || _isFinishMove) return;
        _isObjectMove = true;
        // A paused slide is replaced by one from where the object stopped.
        platform::Tweens::Kill(n);
        // duration holds what is left after earlier interruptions and can fall below zero, hence
        // the max.
        platform::Tweens::Move(n, _finishPosition, std::max(duration, 0.f))
            .Ease(platform::Ease::Linear)
            .Snap()
            .Owner(*this)
            .OnComplete([h = platform::Handle<HiddenObject>(this)] {
                if (HiddenObject* self = h.get()) {
                    self->_isObjectMove = false;
                    self->_isFinishMove = true;
                }
            });
    } else if (_isObjectMove && !_isFinishMove) {
        _isObjectMove = false;
        // Takes the time already spent off the field itself: a slide of 2 s broken off after 0.5 s
        // has 1.5 s left. As the easing is linear, the rest runs at about the same speed.
        duration -= _moveDuration;
        _moveDuration = 0;
        platform::Tweens::Pause(n);
    }
}

void HiddenObject::Register(platform::TypeRegistry& r) {
    r.Type<HiddenObject, ComponentObject>("HiddenObject")
        .Field("isFixedDistance", &HiddenObject::isFixedDistance)
        .Field("duration", &HiddenObject::duration)
        .Field("initialPosition", &HiddenObject::initialPosition)
        .Field("moveType", &HiddenObject::moveType)
        .Field("tiltType", &HiddenObject::tiltType);
}

// ---------------------------------------------------------------- Gesture

void Gesture::OnCreate() {
    ComponentObject::OnCreate();
    _hasShake = false;
    // With a maximum of 0 or less, ShakeIt would return at once and the shakes could never
    // complete the level.
    if (maxShakeCounter < 1) {
        Log::Warning(platform::Format("Gesture {0}: maxShakeCounter {1} is below 1; using 5", node().name(), maxShakeCounter));
        maxShakeCounter = 5;
    }
}

void Gesture::SetShakeCounter(int v) {
    if (v < 0) {
        Log::Warning(platform::Format("Gesture {0}: shakeCounter {1} is below 0; using 0", node().name(), v));
        v = 0;
    }
    // Only stores the count. A value at or above maxShakeCounter stops ShakeIt from counting, but
    // raises no end event by itself.
    _shakeCounter = v;
}

void Gesture::Wobble() {
    platform::Node* n = wobble.get();
    if (!n) return;
    // Around the rest angle of the first wobble, so quick shakes never leave it turned.
    if (!_hasWobbleRest) {
        _hasWobbleRest = true;
        _wobbleRest = n->rotation();
    }
    const float rest = _wobbleRest;
    platform::Tweens::Value(*this, 0, 1, 0.45f, [h = platform::Handle<platform::Node>(n), rest](float t) {
        // 12.566 is about 4π, so the sine makes two full swings while (1 − t) fades them out. The
        // offset is 0 at both ends; at t = 0.125 it is 9 × 1 × 0.875, about 7.9.
        if (platform::Node* node = h.get()) node->SetRotation(rest + 9.f * std::sin(t * 12.566f) * (1.f - t));
    });
}

void Gesture::OnFirstFrame() {
    // A kernel width of 0 gives a factor of 0 instead of a division by zero. The filtered value
    // then stays at zero and the whole reading counts as change.
    _lowPassFilterFactor = _lowPassKernelWidthInSecond != 0 ? _acceleroUpdateInterval / _lowPassKernelWidthInSecond : 0;
    _lowPassValue = {0, 0, 0};
    SensorDemand::Need(SensorNeed::Shake, *this);
}

void Gesture::OnPhysicsStep() {
    _acceleration = SafeAcceleration(platform::Input::acceleration(), _acceleration);
    // Runs before the lock-out is lifted, so a new shake can count from the next physics step at
    // the earliest.
    Shake();
    // The lock-out runs on real time, so a slowed game does not stretch it.
    if (_hasShake && platform::Time::realtimeSinceStartup() - _lastShakeTime >= shakeDelay) _hasShake = false;
}

void Gesture::Shake() {
    // Such readings are left out of the low-pass filter too, so its value follows only those that
    // pass this test.
    if (_acceleration.y < 0.8f) return;
    _lowPassValue = platform::Lerp(_lowPassValue, _acceleration, _lowPassFilterFactor);
    _deltaAcceleration = _acceleration - _lowPassValue;
    const Vec3 d = _deltaAcceleration;
    // The left side is a squared length, so the threshold is in squared units: a threshold of 4
    // would ask for a change of length 2.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= _shakeDetectionThreshold && !_hasShake) {
        ShakeIt();
        _hasShake = true;
        _lastShakeTime = static_cast<float>(platform::Time::realtimeSinceStartup());
        // The view and the wobble answer each accepted shake, even when ShakeIt has reached its
        // maximum and no longer counts.
        RaiseViewActive();
        Wobble();
    }
}

void Gesture::ShakeIt() {
    if (_shakeCounter >= maxShakeCounter) return;
    // Raised before the count goes up, so a listener that reads shakeCounter sees the number of
    // earlier shakes.
    onShakeEventStart.Raise();
    _shakeCounter += 1;
    LevelParent* l = level();
    // The end is reached on the one shake that brings the count to the maximum: with 5, the fifth.
    // A piece without a level still counts, but raises no end.
    if (!l || _shakeCounter != maxShakeCounter) return;
    RaiseViewEnd();
    const platform::TypeInfo* animated = platform::TypeRegistry::Instance().Find("AnimationShake");
    auto* clearing = dynamic_cast<ShakeClearedLevel*>(l);
    // ClearLevel needs both the interface and the exact registered type. If "AnimationShake" is
    // not registered, animated is null and the result goes through ResultHandler.
    if (clearing && animated && l->type() == animated) clearing->ClearLevel();
    else l->ResultHandler.Raise();
}

void Gesture::Register(platform::TypeRegistry& r) {
    r.Type<Gesture, ComponentObject>("Gesture")
        .Field("maxShakeCounter", &Gesture::maxShakeCounter)
        .Field("shakeDelay", &Gesture::shakeDelay)
        .Property("shakeCounter", &Gesture::shakeCounter, &Gesture::SetShakeCounter)
        .Field("onShakeEventStart", &Gesture::onShakeEventStart)
        .Field("shakeEventResult", &Gesture::shakeEventResult)
        .Field("wobble", &Gesture::wobble)
        .Operation("ShakeIt", &Gesture::ShakeIt);
}

namespace View {

void ShakeThePhone::ShakeIt() {
    if (_shakeCounter >= maxShakeCounter) return;
    // Unlike Gesture::ShakeIt, this neither raises onShakeEventStart nor ends the level. The count
    // goes up first, so OnShakeDone listeners see the shake included.
    _shakeCounter += 1;
    OnShakeDone.Raise();
}

void ShakeThePhone::Register(platform::TypeRegistry& r) {
    r.Type<ShakeThePhone, Gesture>("ShakeThePhone").Field("OnShakeDone", &ShakeThePhone::OnShakeDone);
}

}  // namespace View

void RegisterMotionPieceTypes(platform::TypeRegistry& r) {
    r.Enum<TiltType>("TiltType", {{"None", 0}, {"Berdiri", 1}, {"BerdiriTerbalik", 2}, {"MiringKanan", 3},
                                  {"MiringKiri", 4}, {"Telentang", 5}, {"Tengkurap", 6}});
    // Base types come before the types that name them as base: Accelerometer before its three
    // derived types, and Gesture before ShakeThePhone.
    Accelerometer::Register(r);
    AcceleroMultipleObjects::Register(r);
    PhoneTilting::Register(r);
    RotatePhone::Register(r);
    HiddenObject::Register(r);
    Gesture::Register(r);
    View::ShakeThePhone::Register(r);
}

}  // namespace Orvex::Lumiray::Components
