/*
 * Gives pieces their visible reactions: moving, animating, turning, scaling, tinting, and swapping
 * pictures or texts. An event of the piece reaches a view's WhenActive or OnEnd, which starts a
 * tween or sets a value on the view's own object. MoveObject and AnimateObject also listen to the
 * piece's OnResponseCall and pass success on to the level: the first once its move has ended, the
 * second at the response itself or through the level's delayed handler. LookingAt takes no event
 * and works every frame instead.
 */
#include "pieces/views/views.h"

#include <cmath>

#include "pieces/component_object.h"
#include "pieces/responders.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray::Components {

using platform::Log;

// ---------------------------------------------------------------- SwitchPosition

void SwitchPosition::WhenActive() {
    // Counting comes before the lookup, so with three positions and counter at 0 the first call
    // goes to position 1, then 2, then 0 again. Entry 0 is thus reached last, which suits a list
    // whose first entry is where the object already stands. The count rises even when the list is
    // empty.
    counter += 1;
    // An empty list must stop here, as the remainder below would divide by zero.
    if (positionList.empty()) return;
    const int n = static_cast<int>(positionList.size());
    if (platform::Node* r = rect()) r->SetAnchoredPosition(positionList[static_cast<std::size_t>(counter % n)]);
}

void SwitchPosition::Register(platform::TypeRegistry& r) {
    r.Type<SwitchPosition, View::TransformView>("SwitchPosition")
        .Field("positionList", &SwitchPosition::positionList)
        .Field("counter", &SwitchPosition::counter);
}

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray::Components::View {

// Finds the level type by its registered name, so the views need not include its header. The
// answer is false without a level, and also while no type of that name is registered. Types
// derived from it count as well.
bool IsSequenceShakeLevel(const LevelParent* level) {
    if (!level) return false;
    const platform::TypeInfo* wanted = platform::TypeRegistry::Instance().Find("SequenceShakeManager");
    const platform::TypeInfo* type = level->type();
    return wanted && type && type->IsA(wanted);
}

// ---------------------------------------------------------------- MoveObject

bool MoveObject::isSequenceShakeLevel() {
    // Worked out when asked: the level may be handed over after this view was created.
    _sequenceParent.Reset(IsSequenceShakeLevel(level()) ? level() : nullptr);
    // The handle serves as the answer: it is set only when the level is of that type.
    return _sequenceParent.get() != nullptr;
}

void MoveObject::OnFirstFrame() {
    // The piece's response moves the object.
    if (ComponentObject* p = piece()) p->OnResponseCall.Add(this, &MoveObject::OnEnd);
}

// Works out the target from where the object stands now, starts the move that fits moveType, and
// leaves the report to MoveDone when the tween completes.
void MoveObject::OnEnd() {
    platform::Node* n = rect();
    if (!n) return;
    if (IsMinusDirection(moveToType)) moveDistance = -moveDistance;
    const platform::Vec2 at = n->anchoredPosition();
    // Without a fixed distance, moveDistance is a share of the canvas height, for horizontal moves
    // too. On a canvas 1920 high, 0.25 means 480 units, so an object at {100, 200} moves
    // horizontally to {580, 200}. The result overwrites moveTo. A Free move has no single axis to
    // measure along and keeps the moveTo it was given.
    if (!isFixedDistance) {
        const float screenHeight = n->engine() ? n->engine()->canvasSize().y : 1920.f;
        if (moveType == TranslateType::Horizontal) moveTo = {at.x + moveDistance * screenHeight, at.y};
        else if (moveType == TranslateType::Vertical) moveTo = {at.x, at.y + moveDistance * screenHeight};
    }
    // A moveTo of {0, 0} counts as not set. Vertical and Horizontal then hand moveDistance itself,
    // not a share of the height, to the tween of their one axis. Free has no such fallback and
    // moves to {0, 0}.
    const bool noTarget = moveTo == platform::Vec2{0, 0};
    platform::TweenHandle move;
    switch (moveType) {
        case TranslateType::None:
            // No tween is started, so MoveDone does not follow: neither the level nor OnComplete
            // hears of this call.
            return;
        case TranslateType::Free:
            move = platform::Tweens::MoveAnchored(*n, moveTo, speed);
            break;
        case TranslateType::Vertical:
            move = noTarget ? platform::Tweens::MoveAnchoredY(*n, moveDistance, speed)
                            : platform::Tweens::MoveAnchored(*n, moveTo, speed);
            break;
        case TranslateType::Horizontal:
            move = noTarget ? platform::Tweens::MoveAnchoredX(*n, moveDistance, speed)
                            : platform::Tweens::MoveAnchored(*n, moveTo, speed);
            break;
    }
    // The view may be destroyed before the tween ends, so the callback goes through a handle.
    move.Owner(*this).OnComplete([h = platform::Handle<MoveObject>(this)] {
        if (MoveObject* self = h.get()) self->MoveDone();
    });
}

// In a sequence shake level the end of one move is not reported as success; only OnComplete is
// raised. Elsewhere the level's ResultHandler runs first and OnComplete after it.
void MoveObject::MoveDone() {
    if (!isSequenceShakeLevel())
        if (LevelParent* l = level()) l->ResultHandler.Raise();
    OnComplete.Raise();
}

void MoveObject::Register(platform::TypeRegistry& r) {
    r.Enum<TranslateType>("TranslateType", {{"None", 0}, {"Free", 1}, {"Horizontal", 2}, {"Vertical", 3}});
    r.Enum<MoveToType>("MoveToType", {{"None", 0}, {"X_Minus", 1}, {"X_Plus", 2}, {"Y_Minus", 3}, {"Y_Plus", 4},
                                      {"Z_Minus", 5}, {"Z_Plus", 6}});
    r.Type<MoveObject, TransformView>("MoveObject")
        .Field("isFixedDistance", &MoveObject::isFixedDistance)
        .Field("moveDistance", &MoveObject::moveDistance)
        .Field("moveTo", &MoveObject::moveTo)
        .Field("speed", &MoveObject::speed)
        .Field("moveType", &MoveObject::moveType)
        .Field("moveToType", &MoveObject::moveToType)
        .Field("OnComplete", &MoveObject::OnComplete);
}

// ---------------------------------------------------------------- AnimateObject

void AnimateObject::OnCreate() {
    // The base step must come first, because it sets the piece that is asked for below.
    MoveObject::OnCreate();
    animator();
    ComponentObject* p = piece();
    // Without a piece there is no response to listen to, so neither the report nor the animation
    // is hooked up.
    if (!p) return;
    // Exactly one of the two reports is added, so a response does not tell the level both at once
    // and after the delay.
    if (isNeedLevelClearDelay) {
        p->OnResponseCall.Add([h = platform::Handle<AnimateObject>(this)] {
            if (AnimateObject* self = h.get())
                if (LevelParent* l = self->level()) l->DelayedResultHandler();
        });
    } else {
        // Raised live, so the handlers a level controller adds after creation are reached too
        // (a copy of the list taken now would hold only the level's own handler).
        p->OnResponseCall.Add(this, &AnimateObject::ReportNow);
    }
    // Added after the report, in both cases.
    p->OnResponseCall.Add(this, &AnimateObject::WhenActive);
}

void AnimateObject::ReportNow() {
    if (LevelParent* l = level()) l->ResultHandler.Raise();
}

// Looks the animator up on first use and again whenever the handle is empty, so one that is added
// to the node later is still found.
platform::Animator* AnimateObject::animator() {
    if (!_anim) _anim.Reset(node().GetComponent<platform::Animator>());
    return _anim.get();
}

// A trigger is fired anew by each response. The bool is set to true and nothing here sets it back,
// so a repeated response leaves it as it was.
void AnimateObject::WhenActive() {
    Log::Info(key);
    if (isTrigger) PlayAnimation(key);
    else PlayAnimation(key, true);
}

void AnimateObject::PlayAnimation(std::string triggerKey) {
    if (platform::Animator* a = animator()) a->SetTrigger(std::move(triggerKey));
    else Log::Info("Animator is null!");
}

void AnimateObject::PlayAnimation(std::string boolKey, bool a) {
    if (platform::Animator* anim = animator()) anim->SetBool(boolKey, a);
    else Log::Info("Animator is null!");
}

// Raises OnAnimationEnd once in the view's life: _isFinish is not cleared here, so a clip that
// plays again and calls this at its end has no further effect.
void AnimateObject::OnAnimationFinish() {
    if (_isFinish) return;
    _isFinish = true;
    OnAnimationEnd.Raise();
}

void AnimateObject::Register(platform::TypeRegistry& r) {
    // PlayAnimation has two overloads; the cast registers the one that takes only a trigger key.
    r.Type<AnimateObject, MoveObject>("AnimateObject")
        .Field("key", &AnimateObject::key)
        .Field("isTrigger", &AnimateObject::isTrigger)
        .Field("isNeedLevelClearDelay", &AnimateObject::isNeedLevelClearDelay)
        .Field("OnAnimationEnd", &AnimateObject::OnAnimationEnd)
        .Operation("PlayAnimation", static_cast<void (AnimateObject::*)(std::string)>(&AnimateObject::PlayAnimation))
        .Operation("OnAnimationFinish", &AnimateObject::OnAnimationFinish);
}

// ---------------------------------------------------------------- RotateObject

void RotateObject::WhenActive() {
    if (!clockwise) angle = -angle;
    if (platform::Node* n = rect()) platform::Tweens::Rotate(*n, angle, speed);
}

void RotateObject::Register(platform::TypeRegistry& r) {
    r.Type<RotateObject, TransformView>("RotateObject")
        .Field("speed", &RotateObject::speed)
        .Field("angle", &RotateObject::angle)
        .Field("clockwise", &RotateObject::clockwise)
        .Operation("Rotate", &RotateObject::Rotate);
}

// ---------------------------------------------------------------- ScaleObject

std::string ScaleObject::LayoutProblem() const {
    // An empty text means the layout is fine. Otherwise the text continues a sentence that
    // OnCreate begins with the object's name.
    if (rescaleX || rescaleY) return {};
    return "scales neither axis (set rescaleX and/or rescaleY); both are scaled";
}

void ScaleObject::OnCreate() {
    TransformView::OnCreate();
    if (const std::string problem = LayoutProblem(); !problem.empty()) {
        Log::Warning("ScaleObject on " + node().name() + " " + problem);
        // Setting both here means WhenActive does not meet the case where neither axis scales.
        rescaleX = rescaleY = true;
    }
}

// Scales to absolute values, and an axis that is not rescaled goes to 1 rather than keeping its
// present scale. With scale 1.5 and only rescaleX set, the target is {1.5, 1, 1}.
void ScaleObject::WhenActive() {
    if (platform::Node* n = rect())
        platform::Tweens::Scale(*n, {rescaleX ? scale : 1.f, rescaleY ? scale : 1.f, 1.f}, speed);
}

void ScaleObject::Register(platform::TypeRegistry& r) {
    r.Type<ScaleObject, TransformView>("ScaleObject")
        .Field("speed", &ScaleObject::speed)
        .Field("scale", &ScaleObject::scale)
        .Field("rescaleX", &ScaleObject::rescaleX)
        .Field("rescaleY", &ScaleObject::rescaleY);
}

// ---------------------------------------------------------------- SwitchColor

void SwitchColor::OnFirstFrame() {
    // The layout's own tint is replaced by defaultColor on the first frame.
    _image.Reset(node().GetComponent<platform::Image>());
    if (platform::Image* img = _image.get()) img->SetColor(defaultColor);
}

void SwitchColor::WhenActive() {
    // A response may come before the first frame has looked the image up.
    if (!_image) _image.Reset(node().GetComponent<platform::Image>());
    if (platform::Image* img = _image.get()) platform::Tweens::Tint(*img, SwitchedColor, duration).Ease(easeType);
    else Log::Info("Image of " + node().name() + " is null!");
}

void SwitchColor::Register(platform::TypeRegistry& r) {
    r.Type<SwitchColor, TransformView>("SwitchColor")
        .Field("duration", &SwitchColor::duration)
        .Field("defaultColor", &SwitchColor::defaultColor)
        .Field("SwitchedColor", &SwitchColor::SwitchedColor)
        .Field("easeType", &SwitchColor::easeType)
        .Operation("ChangeColor", &SwitchColor::ChangeColor);
}

// ---------------------------------------------------------------- SwitchSprite (view)

void SwitchSprite::OnCreate() {
    TransformView::OnCreate();
    _image.Reset(node().GetComponent<platform::Image>());
}

// The flag tells which picture this call shows: true shows defaultSprite and becomes false, so the
// next call shows switchedSprite, and so on in turn. It flips even when there is no image to
// change.
void SwitchSprite::WhenActive() {
    const bool wasDefault = _isDefault;
    _isDefault = !_isDefault;
    if (platform::Image* img = _image.get()) img->SetSprite(wasDefault ? defaultSprite.path : switchedSprite.path);
    else Log::Info("Image of " + node().name() + " is null!");
}

void SwitchSprite::Register(platform::TypeRegistry& r) {
    // The piece of the same name owns "SwitchSprite"; layouts name this view "View.SwitchSprite".
    r.Type<SwitchSprite, TransformView>("View.SwitchSprite")
        .Field("defaultSprite", &SwitchSprite::defaultSprite)
        .Field("switchedSprite", &SwitchSprite::switchedSprite)
        .Field("_isDefault", &SwitchSprite::_isDefault);
}

// ---------------------------------------------------------------- SwitchText

void SwitchText::OnCreate() {
    TransformView::OnCreate();
    _textUI.Reset(node().GetComponent<platform::Text>());
    // Replaces whatever text the node was laid out with, already at creation.
    if (platform::Text* t = _textUI.get()) t->SetText(defaultString);
}

void SwitchText::WhenActive() {
    if (platform::Text* t = _textUI.get()) t->SetText(switchedString);
    // Marks the hidden answer as checked for the level, even when the node has no text to switch.
    if (LevelParent* l = level()) l->hiddenAnswerChecked = true;
}

void SwitchText::Register(platform::TypeRegistry& r) {
    r.Type<SwitchText, TransformView>("SwitchText")
        .Field("defaultString", &SwitchText::defaultString)
        .Field("switchedString", &SwitchText::switchedString)
        .Operation("ChangeText", &SwitchText::ChangeText);
}

// ---------------------------------------------------------------- CoinCounterView

void CoinCounterView::OnEnd() {
    // The counter sits on another object, linked through counterParent, and redraws itself in
    // AddCounter. An unset link is logged and the amount is not counted.
    if (CoinCounter* c = counterParent.get()) c->AddCounter(counterValue);
    else Log::Info("Coin counter of " + node().name() + " is null!");
}

void CoinCounterView::Register(platform::TypeRegistry& r) {
    r.Type<CoinCounterView, TransformView>("CoinCounterView")
        .Field("counterValue", &CoinCounterView::counterValue)
        .Field("counterParent", &CoinCounterView::counterParent);
}

// ---------------------------------------------------------------- LookingAt

void LookingAt::OnFrame() {
    platform::Node* target = lookingTo.get();
    platform::Node* self = rect();
    // If either object is gone, the last rotation stays.
    if (!target || !self) return;
    platform::Vec3 d = target->position() - self->position();
    // The factor 57.29578 turns radians into degrees, so konstanta is an offset in degrees.
    self->SetRotation(2.f * std::atan2(d.y, d.x) * 57.29578f - konstanta);
}

void LookingAt::Register(platform::TypeRegistry& r) {
    r.Type<LookingAt, TransformView>("LookingAt")
        .Field("lookingTo", &LookingAt::lookingTo)
        .Field("konstanta", &LookingAt::konstanta);
}

// MoveObject comes before AnimateObject, which names it as its base type.
void RegisterViewTypes(platform::TypeRegistry& r) {
    SwitchPosition::Register(r);
    MoveObject::Register(r);
    AnimateObject::Register(r);
    RotateObject::Register(r);
    ScaleObject::Register(r);
    SwitchColor::Register(r);
    SwitchSprite::Register(r);
    SwitchText::Register(r);
    CoinCounterView::Register(r);
    LookingAt::Register(r);
}

}  // namespace Orvex::Lumiray::Components::View
