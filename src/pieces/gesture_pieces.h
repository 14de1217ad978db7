// Gesture pieces: things the player acts on with more than one tap or drag (gestures from
// platform/input/gesture.h).
//   LongPressButton  answers only when held holdSeconds (OnHoldDone); a shorter press is
//                    OnShortPress
//   DoubleTapButton  answers a double tap (OnDoubleTapEvent); a lone tap is OnSingleTap
//   TwoFingerTap     answers two fingers tapping together (OnTwoFingerTapEvent); a one-finger
//                    tap is OnSingleTap
//   PinchScale       pinching or spreading scales its node within minScale…maxScale; rising
//                    past revealScale raises OnReveal, falling to hideScale OnHide
//   TwoFingerTurn    two fingers turn its node; let go within tolerance of targetAngle it
//                    snaps there (OnReachAngle), elsewhere OnMissAngle
//   FlickObject      follows a drag; flicked at minSpeed or faster in its direction it flies
//                    off (OnFlickEvent), the wrong way OnWrongFlick, let go slower it springs back
//                    (OnSlowDrag)
// Each answers once. With willClearLevel (the default) its answer also reports the level's
// success; any list may be bound to the piece's ReportWrong for a wrong move. The view's
// active event comes when a gesture begins on the piece, its end event with the answer.
#pragma once

#include "pieces/component_object.h"
#include "pieces/types.h"
#include "platform/core/callback_list.h"
#include "platform/core/registry.h"
#include "platform/input/gesture.h"
#include "platform/input/pointer.h"

namespace platform {
class Image;
}

namespace Orvex::Lumiray::Components {

// Which threshold of a PinchScale is the level's goal.
enum class PinchGoal { Reveal = 0, Hide = 1 };

// What the gesture pieces share: the answer, once.
class GesturePiece : public ComponentObject {
public:
    bool willClearLevel = true;
    bool isAnswered() const { return _answered; }

protected:
    // Logs the line, raises the view's end event and then list, and reports the success.
    void Answer(const std::string& logLine, platform::Callbacks& list);
    bool _answered = false;
};

class LongPressButton : public GesturePiece, public platform::LongPressHandler, public platform::TapHandler {
public:
    float holdSeconds = 1;  // at least the long press's own half second
    platform::Handle<platform::Image> progress;  // filled while held (its fillAmount)
    platform::Callbacks OnHoldDone;
    platform::Callbacks OnShortPress;

    void OnLongPress(const platform::GestureEvent& e) override;
    void OnTap(const platform::GestureEvent& e) override;

    static void Register(platform::TypeRegistry& r);

private:
    void ShortPress(double seconds);
    void SetProgress(float amount);
};

class DoubleTapButton : public GesturePiece, public platform::DoubleTapHandler, public platform::TapHandler {
public:
    platform::Callbacks OnDoubleTapEvent;
    platform::Callbacks OnSingleTap;

    void OnDoubleTap(const platform::GestureEvent& e) override;
    void OnTap(const platform::GestureEvent& e) override;

    static void Register(platform::TypeRegistry& r);
};

class TwoFingerTap : public GesturePiece,
                     public platform::TwoFingerTapHandler,
                     public platform::TapHandler,
                     public platform::DoubleTapHandler {
public:
    platform::Callbacks OnTwoFingerTapEvent;
    platform::Callbacks OnSingleTap;  // a tap (or a double tap) of one finger

    void OnFirstFrame() override;
    void OnTwoFingerTap(const platform::GestureEvent& e) override;
    void OnTap(const platform::GestureEvent& e) override;
    void OnDoubleTap(const platform::GestureEvent& e) override;

    static void Register(platform::TypeRegistry& r);
};

class PinchScale : public GesturePiece, public platform::PinchHandler {
public:
    platform::Handle<platform::Node> target;  // unset: the piece's own node
    float minScale = 0.5f;
    float maxScale = 3;
    float revealScale = 2;  // 0: none
    float hideScale = 0;    // 0: none
    PinchGoal goal = PinchGoal::Reveal;
    platform::Callbacks OnReveal;
    platform::Callbacks OnHide;

    void OnFirstFrame() override;
    void OnPinch(const platform::GestureEvent& e) override;
    platform::Node& scaled();

    static void Register(platform::TypeRegistry& r);

private:
    float _startScale = 1;
    float _scale = 1;
    platform::Callbacks _none;  // the goal has no list of its own: OnReveal or OnHide
};

class TwoFingerTurn : public GesturePiece, public platform::TurnHandler {
public:
    platform::Handle<platform::Node> target;  // unset: the piece's own node
    float targetAngle = 0;  // degrees, counter-clockwise, as the node's rotation
    float tolerance = 12;
    // Degrees of turning, either way, that answer wherever the node ends (a lid twisted off);
    // the turns add up and are counted whole, so a full turn is 360, not 0. 0: targetAngle.
    float minTurn = 0;
    platform::Callbacks OnReachAngle;
    platform::Callbacks OnMissAngle;

    void OnFirstFrame() override;
    void OnTurn(const platform::GestureEvent& e) override;
    platform::Node& turned();

    static void Register(platform::TypeRegistry& r);

private:
    float _startRotation = 0;
    float _turned = 0;  // the turns before this one, added up
};

class FlickObject : public GesturePiece,
                    public platform::FlickHandler,
                    public platform::BeginDragHandler,
                    public platform::DragHandler,
                    public platform::EndDragHandler {
public:
    float minSpeed = platform::kFlickMinSpeed;  // canvas units per second
    MoveToType direction = MoveToType::None;    // None: any way; the X and Y members only
    float angleTolerance = 45;                  // degrees either side of direction
    float flyDistance = 2400;
    float flyTime = 0.6f;
    platform::Callbacks OnFlickEvent;
    platform::Callbacks OnWrongFlick;
    platform::Callbacks OnSlowDrag;

    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnFlick(const platform::GestureEvent& e) override;
    // A release without a flick that counts is known only once the release's gestures are in.
    void OnFrame() override;

    static void Register(platform::TypeRegistry& r);

private:
    void SpringBack();
    platform::Vec3 _home;
    platform::Vec2 _grab;  // the node's offset from the finger
    bool _dragging = false;
    bool _released = false;
    bool _flickTaken = false;
};

void RegisterGesturePieceTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray::Components
