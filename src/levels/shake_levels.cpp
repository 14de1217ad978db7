/*
 * Connects shake detectors to what a level shows and to its win. In OnFirstFrame() the three
 * levels subscribe to onShakeEventStart, and from then on the detector drives them.
 * SequenceShakeManager first finds its move views and writes an end point into them, because
 * SequenceAction() later just raises the view's OnEndEvent and relies on that set-up. Its progress
 * is the detector's shakeCounter(), not a count of its own. AnimationShake wins through
 * ClearLevel(), which comes in by way of the ShakeClearedLevel interface.
 */
#include "levels/shake_levels.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray {

using Components::ComponentObject;
using Components::Gesture;
using Components::View::MoveObject;
using platform::Log;

// ---------------------------------------------------------------- ShakeManager

void ShakeManager::OnFirstFrame() {
    LevelParent::OnFirstFrame();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
    Gesture* g = _gesture.get();
    if (!g) {
        Log::Info("Gesture of " + levelName + " is null!");
        return;
    }
    // The target's own callback list is added to the detector's, so a shake raises whatever is
    // bound to the response without code in between.
    for (const auto& h : targetList)
        if (ComponentObject* t = h.get()) g->onShakeEventStart.Add(t->OnResponseCall);
}

void ShakeManager::Register(platform::TypeRegistry& r) {
    r.Type<ShakeManager, LevelParent>("ShakeManager").Field("_gesture", &ShakeManager::_gesture);
}

// ---------------------------------------------------------------- SequenceShakeManager

void SequenceShakeManager::OnCreate() {
    SequenceManager::OnCreate();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
    // Taken from the level's own node; unlike ShakeManager, this type registers no _gesture field
    // for the layout to fill.
    _gesture.Reset(node().GetComponent<Gesture>());
}

void SequenceShakeManager::FindTargets() {
    // Worked out before the first frame, not at creation: a piece created after the level
    // finds the view on its own object only in its own creation step.
    targets.clear();
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        ComponentObject* piece = targetList[i].get();
        // Asks the piece for its view and keeps it if it is a MoveObject; anything else becomes an
        // empty handle, which the loops in OnFirstFrame() skip.
        auto* move = piece ? dynamic_cast<MoveObject*>(piece->viewPtr()) : nullptr;
        if (!move)
            Log::Warning(platform::Format("MoveObject {0} at index {1}", piece ? piece->node().name() : std::string("null"), i));
        targets.emplace_back(move);
    }
}

void SequenceShakeManager::OnFirstFrame() {
    SequenceManager::OnFirstFrame();
    // Layout values a move cannot use: logged, and the defaults taken.
    if (!(speed >= 0) || !std::isfinite(speed)) {
        // The negated test also catches NaN, for which a comparison with >= is false; a speed of 0
        // passes.
        Log::Warning(platform::Format("Level {0}: speed {1} is not a duration; using 2", levelName, speed));
        speed = 2;
    }
    if (!std::isfinite(dropTo)) {
        Log::Warning(platform::Format("Level {0}: dropTo is not a number; using 300", levelName));
        dropTo = 300;
    }
    FindTargets();
    Gesture* g = _gesture.get();
    if (g) g->onShakeEventStart.Add(this, &SequenceShakeManager::SequenceAction);
    else Log::Info("Gesture of " + levelName + " is null!");
    const platform::Engine* e = node().engine();
    // Without an engine a 1080 by 1920 canvas is assumed, so the fractions below still give usable
    // numbers.
    const platform::Vec2 screen = e ? e->canvasSize() : platform::Vec2{1080, 1920};
    if (!isFixedDistance) {
        if (moveType != TranslateType::Vertical && moveType != TranslateType::Horizontal) return;
        // A fraction of the screen along the move's axis, turned into each target's end point
        // here (the view's own fraction would be of the screen height whatever the axis).
        const bool vertical = moveType == TranslateType::Vertical;
        // With dropTo 0.25 on a 1080 by 1920 canvas, a vertical move covers 0.25 * 1920 = 480; a
        // minus direction makes it -480, so a target at y 100 ends at y -380.
        const float distance = dropTo * (vertical ? screen.y : screen.x) * (IsMinusDirection(moveToType) ? -1.f : 1.f);
        for (const auto& h : targets) {
            MoveObject* m = h.get();
            if (!m) continue;
            const platform::Vec2 at = m->rect() ? m->rect()->anchoredPosition() : platform::Vec2{0, 0};
            m->speed = speed;
            m->moveDistance = dropTo * (vertical ? screen.y : screen.x);
            m->isFixedDistance = true;
            m->moveType = moveType;
            m->moveToType = moveToType;
            m->moveTo = vertical ? platform::Vec2{at.x, at.y + distance} : platform::Vec2{at.x + distance, at.y};
        }
        return;
    }
    const MoveObject* first = targets.empty() ? nullptr : targets.front().get();
    // In the fixed case the targets end on one line, measured from the first one: with it at y 500
    // and dropTo 300 they end at y 200 and keep their own x. Without a first view the line is
    // measured from 0.
    const float y0 = first && first->rect() ? first->rect()->anchoredPosition().y : 0.f;
    for (const auto& h : targets) {
        MoveObject* m = h.get();
        if (!m) continue;
        m->speed = speed;
        m->moveDistance = dropTo;
        m->moveType = moveType;
        m->moveToType = moveToType;
        const float x = m->rect() ? m->rect()->anchoredPosition().x : 0.f;
        m->moveTo = {x, y0 - dropTo};
    }
}

// The shake count is the index of the target to move. With 3 targets, counts 0 and 1 move one and
// stop, count 2 moves the last and goes on to the win, and 3 or more go straight to the win check.
// An empty target list therefore reaches that check on the first shake with no view moved.
void SequenceShakeManager::SequenceAction() {
    const int n = _gesture ? _gesture->shakeCounter() : 0;
    const int count = static_cast<int>(targetList.size());
    if (n < 0) {  // the detector refuses such a count; kept out of the list all the same
        Log::Warning(platform::Format("Level {0}: shake count {1} is below 0", levelName, n));
        return;
    }
    if (n < count) {
        ComponentObject* piece = targetList[static_cast<std::size_t>(n)].get();
        if (auto* view = piece ? piece->viewPtr() : nullptr) view->OnEndEvent.Raise();
        // The shake that moves the last target is the one that wins (no extra shake after it).
        if (n < count - 1) return;
    }
    // Cleared, or the success already on its way: a further shake adds nothing.
    if (isClear() || wrongMovesHeld()) return;
    DelayedResultHandler();
}

void SequenceShakeManager::Register(platform::TypeRegistry& r) {
    r.Type<SequenceShakeManager, SequenceManager>("SequenceShakeManager")
        .Field("isFixedDistance", &SequenceShakeManager::isFixedDistance)
        .Field("speed", &SequenceShakeManager::speed)
        .Field("dropTo", &SequenceShakeManager::dropTo)
        .Field("moveTo", &SequenceShakeManager::moveTo)
        .Field("moveType", &SequenceShakeManager::moveType)
        .Field("moveToType", &SequenceShakeManager::moveToType);
}

// ---------------------------------------------------------------- AnimationShake

void AnimationShake::OnCreate() {
    LevelParent::OnCreate();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
    targets.clear();
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        auto* g = dynamic_cast<Gesture*>(targetList[i].get());
        if (!g) {
            const ComponentObject* c = targetList[i].get();
            Log::Warning((c ? c->node().name() : std::string("null")) + " in index " + std::to_string(i) + " is null!");
        }
        targets.emplace_back(g);
    }
}

void AnimationShake::OnFirstFrame() {
    LevelParent::OnFirstFrame();
    _timeElapsed = 0;
    _energyWasted = 0;
    for (const auto& h : targets)
        if (Gesture* g = h.get()) g->onShakeEventStart.Add(this, &AnimationShake::PlayAnimation);
}

void AnimationShake::PlayAnimation() {
    if (platform::Animator* a = animatorTarget.get()) a->SetTrigger("shake");
    else Log::Info("Animator is null!");
}

void AnimationShake::ClearLevel() {
    // The win is requested first, so it does not depend on an animator being present.
    DelayedResultHandler();
    if (platform::Animator* a = animatorTarget.get()) {
        // Set before the trigger, so the flag is already true when the animator acts on the last
        // shake.
        a->SetBool("isClear", true);
        a->SetTrigger("shake");
    } else {
        Log::Info("Animator is null!");
    }
}

void AnimationShake::CallShakeEventResult() {
    for (const auto& h : targets) {
        Gesture* g = h.get();
        if (!g) continue;
        Log::Info(g->node().name());
        g->shakeEventResult.Raise();
        Log::Info("Selesai!");
    }
}

void AnimationShake::Register(platform::TypeRegistry& r) {
    r.Type<AnimationShake, LevelParent>("AnimationShake")
        .Field("animatorTarget", &AnimationShake::animatorTarget)
        .Operation("PlayAnimation", &AnimationShake::PlayAnimation)
        .Operation("ClearLevel", &AnimationShake::ClearLevel)
        .Operation("CallShakeEventResult", &AnimationShake::CallShakeEventResult);
}

void RegisterShakeLevelTypes(platform::TypeRegistry& r) {
    ShakeManager::Register(r);
    SequenceShakeManager::Register(r);
    AnimationShake::Register(r);
}

}  // namespace Orvex::Lumiray
