// Device-motion pieces: driven by the phone's accelerometer (gravity in device axes, in g,
// read once per physics step; the hidden object once per frame).
//   Accelerometer           rolls testObject along a track towards larger x or y
//   AcceleroMultipleObjects slides a group of objects towards a limit; OnReachLimit there
//   PhoneTilting            waits for an attitude, then responds once
//   RotatePhone             reports success while the phone is held in an attitude
//   HiddenObject            slides into view while the phone is held the right way
//   Gesture                 the shake detector and its counter; ShakeThePhone counts only
// A reading that is not a number is ignored (the last good one stays), and each axis is
// kept within ±8 g, the most a phone's sensor reports.
// Each of them tells SensorDemand (play/sensor_hint.h), once before its first frame, that the
// level needs the phone's attitude or a shake (the level scene's sensor hint listens).
#pragma once

#include <string>
#include <vector>

#include "pieces/component_object.h"
#include "pieces/types.h"
#include "platform/core/callback_list.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "play/sensor_hint.h"

namespace Orvex::Lumiray::Components {

// The device reading, made safe to compute with (see above).
platform::Vec3 SafeAcceleration(platform::Vec3 reading, platform::Vec3 last);

class Accelerometer : public ComponentObject {
public:
    float speedMove = 5.75f;
    float acceleroLimit = 85;
    platform::Handle<platform::Node> testObject;
    TiltType tiltType = TiltType::None;
    TranslateType moveType = TranslateType::None;
    TiltType _phoneTilt = TiltType::None;

    platform::Vec3 initialPosition() const { return _initialPosition; }
    platform::Vec3 acceleration() const { return _acceleration; }
    platform::Vec3 nextPosition() const { return _nextPosition; }
    TiltType phoneTilt() const { return _phoneTilt; }

    // Takes the start attitude: the reading the phone gave before the level's first frame,
    // so a move in that frame already counts as a change.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    virtual void MoveTheObject();
    void DetectPhoneTilt() { _phoneTilt = ClassifyTilt(_acceleration, _phoneTilt); }

    static void Register(platform::TypeRegistry& r);

    // How the phone was held when the level began (the reading at creation), and whether the
    // player has changed that since: a piece never answers the attitude the level began in.
    TiltType startTilt() const { return _startTilt; }
    bool leftStartTilt() const { return _leftStartTilt; }
    bool movedFromStart() const { return _movedFromStart; }

protected:
    void ReadAcceleration();
    // Reads, classifies and follows the change from the start attitude.
    void ReadAndTrack();
    // The movement of this physics step, per axis.
    platform::Vec3 Step() const;
    platform::Vec3 _initialPosition{0, 0, 0};
    platform::Vec3 _acceleration{0, -1, 0};
    platform::Vec3 _nextPosition{0, 0, 0};

private:
    TiltType _startTilt = TiltType::None;
    platform::Vec3 _startReading{0, -1, 0};
    bool _leftStartTilt = false;
    bool _movedFromStart = false;
};

class AcceleroMultipleObjects : public Accelerometer {
public:
    platform::Handle<platform::Node> positionLimit;
    std::vector<platform::Handle<platform::Node>> objectList;
    platform::Callbacks OnReachLimit;

    void OnCreate() override;
    void MoveTheObject() override;

    static void Register(platform::TypeRegistry& r);
};

class PhoneTilting : public Accelerometer {
public:
    platform::Handle<ComponentObject> target;
    std::string animationKey;
    bool isClear = false;
    // For a tilt to the side: the lean in degrees that reaches it (0: the attitude bands), so
    // that a picture leaning 30° is set straight by a 30° tilt.
    float minTiltAngle = 0;

    // Whether a reading reaches the attitude (tiltType, or the side lean of minTiltAngle).
    bool Reaches(platform::Vec3 g) const;

    void OnCreate() override;
    void OnPhysicsStep() override;

    static void Register(platform::TypeRegistry& r);

private:
    bool _armed = false;  // the phone has been out of the attitude since the level began
};

// Reports success on entering its attitude (never the attitude the level began in), once per
// stay and at most once per reportCooldown seconds: a success the level turns into a wrong
// move costs one energy per deliberate turn, not one per physics step.
class RotatePhone : public Accelerometer {
public:
    float reportCooldown = 1;

    void OnCreate() override;
    void OnPhysicsStep() override;

    static void Register(platform::TypeRegistry& r);

private:
    bool _armed = false;
    bool _reportedThisStay = false;
    float _sinceReport = 1e9f;
};

class HiddenObject : public ComponentObject {
public:
    bool isFixedDistance = false;  // not read
    float duration = 1;
    platform::Vec3 initialPosition{0, 0, 0};
    TranslateType moveType = TranslateType::None;
    TiltType tiltType = TiltType::None;
    TiltType _tiltStatus = TiltType::None;
    platform::Vec3 _acceleration{0, -1, 0};
    platform::Vec3 _finishPosition{0, 0, 0};
    bool _isObjectMove = false;
    bool _isFinishMove = false;
    float _moveDuration = 0;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static void Register(platform::TypeRegistry& r);
};

// A level that a finished shake clears itself (AnimationShake).
class ShakeClearedLevel {
public:
    virtual ~ShakeClearedLevel() = default;
    virtual void ClearLevel() = 0;
};

class Gesture : public ComponentObject {
public:
    int maxShakeCounter = 5;
    float shakeDelay = 0.75f;
    int _shakeCounter = 0;
    bool _hasShake = false;
    float _lastShakeTime = 0;
    float _acceleroUpdateInterval = 0;
    float _lowPassKernelWidthInSecond = 1;
    float _shakeDetectionThreshold = 3.15f;
    float _lowPassFilterFactor = 0;
    platform::Vec3 _acceleration{0, -1, 0};
    platform::Vec3 _lowPassValue{0, 0, 0};
    platform::Vec3 _deltaAcceleration{0, 0, 0};
    platform::Callbacks onShakeEventStart;
    platform::Callbacks shakeEventResult;
    // Optional: an object that wobbles on every counted shake, so each shake shows.
    platform::Handle<platform::Node> wobble;

    int shakeCounter() const { return _shakeCounter; }
    // A layout value below 0 is refused (logged; 0 is used).
    void SetShakeCounter(int v);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    virtual void ShakeIt();

    static void Register(platform::TypeRegistry& r);

protected:
    void Shake();

private:
    void Wobble();
    bool _hasWobbleRest = false;
    float _wobbleRest = 0;
};

void RegisterMotionPieceTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray::Components::View {

// Counts shakes and raises OnShakeDone for each; reports nothing to the level.
class ShakeThePhone : public Gesture {
public:
    platform::Callbacks OnShakeDone;

    void ShakeIt() override;

    static void Register(platform::TypeRegistry& r);
};

}  // namespace Orvex::Lumiray::Components::View
