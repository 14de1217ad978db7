/*
 * Tap, choice, timing, sequence and number-entry levels, with the buttons and timers that feed
 * them. A click enters through an operation registered by name or a handler added in code, updates
 * the progress kept by the level or piece, and leaves as a correct move, a failure or a win. The
 * pieces in Components reach back through level() and a dynamic_cast, so CounterButton needs a
 * TapGame and SequenceButton a SequenceButtonsManager. DontTouchMe and WaitingComponent advance on
 * physics steps instead of clicks. RandomClick stands apart: it shows a ring at the pointer and
 * asks for a sound.
 */
#include "levels/tap_levels.h"

#include <algorithm>
#include <utility>

#include "links/sound.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_control.h"

namespace Orvex::Lumiray {

using Components::ComponentObject;
using platform::Log;

namespace {

// Null has two causes: an index out of range, which is logged, and an empty slot, which is not.
// Callers must test the result before use.
ComponentObject* TargetAt(const LevelParent& level, int index) {
    if (index < 0 || index >= level.targetCount()) {
        Log::Warning(platform::Format("Level {0} has no target at index {1}", level.levelName, index));
        return nullptr;
    }
    return level.targetList[static_cast<std::size_t>(index)].get();
}

// The text of a node's first child, if it has children.
platform::Text* FirstChildText(const platform::Node& n) {
    if (n.childCount() == 0) return nullptr;
    return n.child(0)->GetComponentInChildren<platform::Text>(true);
}

// Drops the click handlers code attached to a button; the layout's own bindings stay.
void RemoveCodeListeners(platform::Button& b) {
    auto& entries = b.onClick.mutableEntries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return !e.binding(); }),
                  entries.end());
}

}  // namespace

// ---------------------------------------------------------------- TapGame

void TapGame::OnCreate() {
    LevelParent::OnCreate();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
}

// With a limit of 3, taps 1 and 2 raise the first target's response and report a correct move; tap
// 3 raises the response, then the end response, then the win. With isChangeAtEndEvent set, the
// response is held back until tap 3. Taps after that are dropped by the first test, so the win is
// raised once.
void TapGame::OnButtonClick() {
    if (tapCounter >= tapCounterLimit) return;
    tapCounter += 1;
    ComponentObject* first = TargetAt(*this, 0);
    if (!isChangeAtEndEvent && first) first->OnResponseCall.Raise();
    if (tapCounter < tapCounterLimit) return OnCorrectMove();
    if (isChangeAtEndEvent && first) first->OnResponseCall.Raise();
    if (first) first->OnEndResponse.Raise();
    ResultHandler.Raise();
}

// Counts towards the same limit as the overload above, whichever target is tapped, and a bad index
// also uses up a tap. The end response goes to the target tapped last, not to the first in the
// list.
void TapGame::OnButtonClick(int index) {
    if (tapCounter >= tapCounterLimit) return;
    tapCounter += 1;
    ComponentObject* target = TargetAt(*this, index);
    if (!isChangeAtEndEvent && target) target->OnResponseCall.Raise();
    if (tapCounter < tapCounterLimit) return OnCorrectMove();
    if (!isChangeAtEndEvent)
        if (ComponentObject* first = TargetAt(*this, 0)) first->OnResponseCall.Raise();
    if (target) target->OnEndResponse.Raise();
    ResultHandler.Raise();
}

void TapGame::Register(platform::TypeRegistry& r) {
    r.Type<TapGame, LevelParent>("TapGame")
        .Field("isChangeAtEndEvent", &TapGame::isChangeAtEndEvent)
        .Field("tapCounterLimit", &TapGame::tapCounterLimit)
        .Field("tapCounter", &TapGame::tapCounter)
        .Operation("OnButtonClick", static_cast<void (TapGame::*)()>(&TapGame::OnButtonClick))
        .Operation("OnButtonClick", static_cast<void (TapGame::*)(int)>(&TapGame::OnButtonClick));
}

// ---------------------------------------------------------------- TapItAll

void TapItAll::OnCreate() {
    LevelParent::OnCreate();
    isTapList.assign(targetList.size(), false);
}

bool TapItAll::isTappedAll() const {
    // True for an empty list as well, but in that case TapButton() rejects the index before it
    // asks.
    return std::all_of(isTapList.begin(), isTapList.end(), [](bool b) { return b; });
}

// Tapping a target twice sets the same flag again and brings the end no closer: with 3 targets,
// taps 0, 2, 0 are three correct moves and tap 1 then wins.
void TapItAll::TapButton(int index) {
    Log::Info("index " + std::to_string(index) + " has clicked.");
    if (index < 0 || index >= static_cast<int>(isTapList.size())) {
        Log::Warning(platform::Format("Level {0} has no target at index {1}", levelName, index));
        return;
    }
    isTapList[static_cast<std::size_t>(index)] = true;
    if (isTappedAll()) DelayedResultHandler();
    else OnCorrectMove();
}

void TapItAll::Register(platform::TypeRegistry& r) {
    r.Type<TapItAll, LevelParent>("TapItAll")
        .Operation("TapButton", &TapItAll::TapButton)
        .Operation("OnWrongButton", &TapItAll::OnWrongButton);
}

// ---------------------------------------------------------------- MultipleChoice

void MultipleChoice::CallTargetEventHandler(int index) {
    if (_isCorrectButtonClicked) return;
    // Set before the response is raised, so a handler that leads back here finds the choice
    // already made.
    _isCorrectButtonClicked = true;
    if (ComponentObject* t = TargetAt(*this, index)) t->OnResponseCall.Raise();
}

void MultipleChoice::Register(platform::TypeRegistry& r) {
    r.Type<MultipleChoice, LevelParent>("MultipleChoice")
        .Field("choiceParent", &MultipleChoice::choiceParent)
        .Field("_isCorrectButtonClicked", &MultipleChoice::_isCorrectButtonClicked)
        .Operation("OnButtonClick", &MultipleChoice::OnButtonClick)
        .Operation("OnWrongMove", &MultipleChoice::OnWrongMove)
        .Operation("CallTargetEventHandler", static_cast<void (MultipleChoice::*)()>(&MultipleChoice::CallTargetEventHandler))
        .Operation("CallTargetEventHandler",
                   static_cast<void (MultipleChoice::*)(int)>(&MultipleChoice::CallTargetEventHandler));
}

// ---------------------------------------------------------------- DontTouchMe

bool DontTouchMe::IsInGame() {
    // The time-attack scene has no campaign controller: its levels count as in game.
    GameControl* control = GameControl::instance();
    return !control || control->gameState() == GameState::InGame;
}

// Subscribes the sprites to FailedHandler, so the failure OnClick() raises changes all of them at
// once; OnPhysicsStep() later changes them back.
void DontTouchMe::OnFirstFrame() {
    LevelParent::OnFirstFrame();
    targets.clear();
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        auto* sprite = dynamic_cast<Components::SwitchSprite*>(targetList[i].get());
        if (!sprite) Log::Info("Switch target at index " + std::to_string(i) + " is null!");
        targets.emplace_back(sprite);
    }
    _stopWatch = timer;
    for (auto& t : targets)
        if (Components::SwitchSprite* s = t.get()) FailedHandler.Add(s, &Components::SwitchSprite::ChangeSprite);
}

// Runs one countdown with a pause for mistakes. With timer 5 and a touch after 3 seconds, the win
// is held back until _waitTime runs out; then the sprites change back and the full 5 seconds start
// again. Steps taken while IsInGame() is false count for nothing.
void DontTouchMe::OnPhysicsStep() {
    if (!IsInGame()) return;
    const float dt = platform::Time::fixedDeltaTime();
    _stopWatch -= dt;
    if (isClear()) return;
    if (_wrongMove) {
        _waitTime -= dt;
        // _stopWatch keeps falling during the wait and may pass 0; returning here keeps that from
        // counting as a win.
        if (_waitTime > 0) return;
        _wrongMove = false;
        _waitTime = 2;
        _stopWatch = timer;
        for (auto& t : targets)
            if (Components::SwitchSprite* s = t.get()) s->ChangeBack();
        return;
    }
    if (_stopWatch <= 0) ResultHandler.Raise();
}

void DontTouchMe::OnClick() {
    // After the countdown has run out, a touch can no longer turn the result into a failure.
    if (_stopWatch <= 0) return;
    _wrongMove = true;
    FailedHandler.Raise();
}

void DontTouchMe::Register(platform::TypeRegistry& r) {
    r.Type<DontTouchMe, LevelParent>("DontTouchMe")
        .Field("timer", &DontTouchMe::timer)
        .Field("_stopWatch", &DontTouchMe::_stopWatch)
        .Field("_wrongMove", &DontTouchMe::_wrongMove)
        .Field("_waitTime", &DontTouchMe::_waitTime)
        .Field("targets", &DontTouchMe::targets)
        .Operation("OnClick", &DontTouchMe::OnClick);
}

// ---------------------------------------------------------------- sequences

void SequenceManager::Register(platform::TypeRegistry& r) {
    // SequenceAction is virtual, so the operation registered here also reaches an override such as
    // the one in SequenceShakeManager.
    r.Type<SequenceManager, LevelParent>("SequenceManager")
        .Field("OnShakeSequenceEvent", &SequenceManager::OnShakeSequenceEvent)
        .Operation("SequenceAction", &SequenceManager::SequenceAction);
}

// Marks the target at index and moves the sequence on by one. The last step reports no correct
// move here, because CheckDone() raises the win for it.
void SequenceButtonsManager::Correct(int index) {
    if (shouldInstructionVanish)
        if (platform::Text* t = instructionText.get()) t->SetText(disappearedText);
    if (auto* b = dynamic_cast<Components::SequenceButton*>(TargetAt(*this, index))) b->ChangeColor();
    _sequenceCounter += 1;
    if (_sequenceCounter < targetCount()) OnCorrectMove();
}

// One wrong press restarts the whole sequence: after 3 right presses out of 5, the next one
// expected is the first again. Listeners of FailedHandler run before the counter is cleared and
// still see the old value.
void SequenceButtonsManager::Wrong() {
    FailedHandler.Raise();
    _sequenceCounter = 0;
    for (auto& t : targetList)
        if (auto* b = dynamic_cast<Components::SequenceButton*>(t.get())) b->ResetColor();
}

void SequenceButtonsManager::CheckDone() {
    if (_sequenceCounter >= targetCount()) ResultHandler.Raise();
}

// Compares names at the current position: for targets named A, B, A, either A button is right as
// the first and as the third press.
void SequenceButtonsManager::OnButtonClick(Components::SequenceButton* obj) {
    if (!obj) return;
    // Also keeps the index below within targetList once the sequence is done, and covers an empty
    // list, where 0 >= 0.
    if (_sequenceCounter >= targetCount()) {
        Log::Info("Sequence already complete");
        return;
    }
    ComponentObject* expected = targetList[static_cast<std::size_t>(_sequenceCounter)].get();
    // Equally named buttons are interchangeable.
    if (expected && expected->node().name() == obj->node().name()) Correct(_sequenceCounter);
    else Wrong();
    CheckDone();
}

void SequenceButtonsManager::OnButtonClick(int i) {
    if (_sequenceCounter >= targetCount()) {
        Log::Info("Sequence already complete");
        return;
    }
    if (i == _sequenceCounter) {
        // The button grows to 1.25 and stays so until SequenceButton::ResetColor() sets the scale
        // back after a wrong press.
        if (ComponentObject* t = TargetAt(*this, i)) platform::Tweens::Scale(t->node(), {1.25f, 1.25f, 1}, 0.35f);
        Correct(i);
    } else {
        Wrong();
    }
    CheckDone();
}

void SequenceButtonsManager::Register(platform::TypeRegistry& r) {
    r.Type<SequenceButtonsManager, SequenceManager>("SequenceButtonsManager")
        .Field("disappearedText", &SequenceButtonsManager::disappearedText)
        .Field("shouldInstructionVanish", &SequenceButtonsManager::shouldInstructionVanish)
        .Field("_sequenceCounter", &SequenceButtonsManager::_sequenceCounter)
        .Operation("OnButtonClick",
                   static_cast<void (SequenceButtonsManager::*)(Components::SequenceButton*)>(&SequenceButtonsManager::OnButtonClick))
        .Operation("OnButtonClick", static_cast<void (SequenceButtonsManager::*)(int)>(&SequenceButtonsManager::OnButtonClick));
}

// ---------------------------------------------------------------- PlusMinusNumber

void PlusMinusNumber::OnCreate() {
    LevelParent::OnCreate();
    Show();
}

void PlusMinusNumber::OnFirstFrame() {
    LevelParent::OnFirstFrame();
    const std::pair<platform::Handle<platform::Button>*, void (PlusMinusNumber::*)()> bindings[] = {
        {&plusButton, &PlusMinusNumber::OnPlusButtonClick},
        {&minusButton, &PlusMinusNumber::OnMinusButtonClick},
        {&submitButton, &PlusMinusNumber::OnSubmitButtonClick}};
    for (const auto& [button, click] : bindings)
        if (platform::Button* b = button->get()) {
            // Clearing the earlier code handlers first keeps one press from counting twice if a
            // button was already bound in code.
            RemoveCodeListeners(*b);
            b->onClick.Add(this, click);
        }
}

void PlusMinusNumber::Show() {
    if (platform::Text* t = answerText.get()) t->SetText(std::to_string(_inputAnswer));
}

void PlusMinusNumber::OnPlusButtonClick() {
    // std::clamp needs a low bound that does not exceed the high one, which std::max ensures:
    // minAnswer 5 with maxAnswer 3 pins the value at 5. A start value outside the range jumps
    // inside on the first press, so 0 with a range of 3 to 9 becomes 3.
    _inputAnswer = std::clamp(_inputAnswer + 1, minAnswer, std::max(minAnswer, maxAnswer));
    Show();
}

void PlusMinusNumber::OnMinusButtonClick() {
    _inputAnswer = std::clamp(_inputAnswer - 1, minAnswer, std::max(minAnswer, maxAnswer));
    Show();
}

void PlusMinusNumber::OnSubmitButtonClick() {
    if (_inputAnswer == _correctAnswer) ResultHandler.Raise();
    else FailedHandler.Raise();
}

void PlusMinusNumber::Register(platform::TypeRegistry& r) {
    r.Type<PlusMinusNumber, LevelParent>("PlusMinusNumber")
        .Field("minAnswer", &PlusMinusNumber::minAnswer)
        .Field("maxAnswer", &PlusMinusNumber::maxAnswer)
        .Field("plusButton", &PlusMinusNumber::plusButton)
        .Field("minusButton", &PlusMinusNumber::minusButton)
        .Field("submitButton", &PlusMinusNumber::submitButton)
        .Field("answerText", &PlusMinusNumber::answerText)
        .Field("_correctAnswer", &PlusMinusNumber::_correctAnswer)
        .Field("_inputAnswer", &PlusMinusNumber::_inputAnswer)
        .Operation("OnPlusButtonClick", &PlusMinusNumber::OnPlusButtonClick)
        .Operation("OnMinusButtonClick", &PlusMinusNumber::OnMinusButtonClick)
        .Operation("OnSubmitButtonClick", &PlusMinusNumber::OnSubmitButtonClick);
}

// ---------------------------------------------------------------- RandomClick

void RandomClick::OnFirstFrame() {
    if (!_soundManager) _soundManager = SoundLinks::soundManager;
}

// Keeps a pool of rings: the first inactive one is reused, and a clone is made when all are
// showing. With rings 0 to 2 all active, the next click adds one named Ring 3, so the list grows
// with the number of rings shown at once.
void RandomClick::OnPointerClick(const platform::PointerEvent& e) {
    platform::Node* ring = nullptr;
    int index = -1;
    for (std::size_t i = 0; i < ringList.size(); ++i) {
        platform::Node* n = ringList[i].get();
        if (n && !n->activeSelf()) {
            ring = n;
            index = static_cast<int>(i);
            break;
        }
    }
    if (!ring) {
        platform::Image* clone = lightRingClone.get();
        platform::Engine* eng = node().engine();
        if (!clone || !eng) {
            Log::Info("Light ring clone is null!");
            return;
        }
        ring = eng->Instantiate(clone->node(), nodePtr());
        ringList.emplace_back(ring);
        index = static_cast<int>(ringList.size()) - 1;
    }
    // A reused ring may still have a tween from its last use, which would go on changing its scale
    // or hide it midway.
    platform::Tweens::Kill(*ring);
    ring->SetActive(true);
    ring->SetName("Ring " + std::to_string(index));
    if (ring->parent() != nodePtr()) ring->SetParent(nodePtr());
    ring->SetPosition({e.position.x, e.position.y, 0});
    ring->SetLocalScale({1, 1, 1});
    platform::Image* img = ring->GetComponent<platform::Image>();
    if (img) {
        img->SetColor(platform::Color::White());
        img->raycastTarget = false;  // a growing ring never hides the controls below it
    }
    platform::Tweens::Scale(*ring, {animationScale, animationScale, 1}, animationDuration).Ease(platform::Ease::OutCirc);
    if (img) {
        // The callback may run after the ring is gone, so it holds a handle and tests it rather
        // than a bare pointer. Turning the ring inactive is what returns it to the pool.
        platform::Handle<platform::Node> h(ring);
        platform::Tweens::Tint(*img, {1, 1, 1, 0}, animationDuration).Ease(platform::Ease::OutCirc).OnComplete([h] {
            if (platform::Node* n = h.get()) n->SetActive(false);
        });
    }
    // The authored sound manager, else the live one.
    auto* sound = dynamic_cast<CampaignSound*>(_soundManager.get());
    if (!sound) sound = SoundLinks::sound();
    if (sound) sound->RandomClickSound();
}

void RandomClick::Register(platform::TypeRegistry& r) {
    r.Type<RandomClick>("RandomClick")
        .Field("animationScale", &RandomClick::animationScale)
        .Field("animationDuration", &RandomClick::animationDuration)
        .Field("lightRingClone", &RandomClick::lightRingClone)
        .Field("ringList", &RandomClick::ringList)
        .Field("_soundManager", &RandomClick::_soundManager);
}

}  // namespace Orvex::Lumiray

namespace Orvex::Lumiray::Components {

// ---------------------------------------------------------------- CounterButton

void CounterButton::OnCreate() {
    ComponentObject::OnCreate();
    auto* game = dynamic_cast<TapGame*>(level());
    if (!game) {
        Log::Warning("Counter button " + node().name() + " needs a TapGame level");
        return;
    }
    // The level's limit replaces the authored one. A negative maxCounter is kept, and with the
    // counter at 0 it makes CounterClick() return at once.
    if (maxCounter >= 0) maxCounter = game->tapCounterLimit;
}

// Counts on the button and copies the count into TapGame::tapCounter, so that the level's own
// limit test agrees with it. With a limit of 3, clicks 1 and 2 are correct moves, click 3 reports
// success and later ones are ignored.
void CounterButton::CounterClick() {
    if (_counter >= maxCounter) return;
    RaiseViewActive();
    _counter += 1;
    if (auto* game = dynamic_cast<TapGame*>(level())) game->tapCounter = _counter;
    if (_counter >= maxCounter) ReportSuccess();
    else if (LevelParent* l = level()) l->OnCorrectMove();
}

void CounterButton::Register(platform::TypeRegistry& r) {
    r.Type<CounterButton, ComponentObject>("CounterButton")
        .Field("maxCounter", &CounterButton::maxCounter)
        .Field("_counter", &CounterButton::_counter)
        .Operation("CounterClick", &CounterButton::CounterClick);
}

// ---------------------------------------------------------------- WaitingComponent

void WaitingComponent::OnFirstFrame() {
    if (isNeedToResetTimer)
        if (LevelParent* l = level()) l->FailedHandler.Add(this, &WaitingComponent::ResetTimer);
    if (platform::Node* t = progressTarget.get()) {
        // The starting scale is kept because ShowProgress() multiplies from it; using the current
        // scale would compound the growth step by step.
        _progressStart = t->localScale();
        _hasProgressScale = true;
    }
}

void WaitingComponent::ShowProgress() {
    platform::Node* t = progressTarget.get();
    if (!t || !_hasProgressScale) return;
    // With duration 4 and progressScale 3, a timer at 1 gives f = 0.25 and k = 1 + 2 * 0.25 = 1.5.
    // A duration of 0 counts as finished, which avoids the division.
    const float f = duration > 0 ? std::clamp(_timer / duration, 0.f, 1.f) : 1.f;
    const float k = 1.f + (progressScale - 1.f) * f;
    t->SetLocalScale({_progressStart.x * k, _progressStart.y * k, _progressStart.z});
}

void WaitingComponent::OnPhysicsStep() {
    if (_timer <= duration) {
        _timer += platform::Time::fixedDeltaTime();
        ShowProgress();
    }
    if (_timer > duration && !_raised) {
        _raised = true;
        WhenTimeUpEvent.Raise();
    }
}

void WaitingComponent::Register(platform::TypeRegistry& r) {
    r.Type<WaitingComponent, ComponentObject>("WaitingComponent")
        .Field("isNeedToResetTimer", &WaitingComponent::isNeedToResetTimer)
        .Field("duration", &WaitingComponent::duration)
        .Field("WhenTimeUpEvent", &WaitingComponent::WhenTimeUpEvent)
        .Field("_timer", &WaitingComponent::_timer)
        .Field("progressTarget", &WaitingComponent::progressTarget)
        .Field("progressScale", &WaitingComponent::progressScale)
        .Operation("ResetTimer", &WaitingComponent::ResetTimer);
}

// ---------------------------------------------------------------- SequenceButton

void SequenceButton::OnCreate() {
    // Replaces the piece's creation step: parent is authored.
    _button.Reset(node().GetComponent<platform::Button>());
    _buttonText.Reset(FirstChildText(node()));
}

// Prefers the graphic the button itself uses; without a button, or when that graphic is no Image,
// the node's own Image is taken, which may be null.
platform::Image* SequenceButton::image() const {
    if (platform::Button* b = _button.get())
        if (auto* img = dynamic_cast<platform::Image*>(b->target())) return img;
    return node().GetComponent<platform::Image>();
}

// Passes itself rather than buttonIndex, because the level compares node names.
void SequenceButton::OnButtonClick() {
    if (auto* manager = dynamic_cast<SequenceButtonsManager*>(level())) manager->OnButtonClick(this);
    else Log::Warning("Sequence button " + node().name() + " needs a SequenceButtonsManager parent");
}

void SequenceButton::ChangeColor() {
    if (platform::Image* img = image()) img->SetColor(tappedColor);
}

void SequenceButton::ResetColor() {
    // The tween is stopped before the scale is set, or a growth still running would overwrite it.
    platform::Tweens::Kill(node());
    node().SetLocalScale({1, 1, 1});
    if (platform::Image* img = image()) img->SetColor(defaultColor);
}

void SequenceButton::Register(platform::TypeRegistry& r) {
    r.Type<SequenceButton, ComponentObject>("SequenceButton")
        .Field("buttonIndex", &SequenceButton::buttonIndex)
        .Field("defaultColor", &SequenceButton::defaultColor)
        .Field("tappedColor", &SequenceButton::tappedColor)
        .Operation("OnButtonClick", &SequenceButton::OnButtonClick)
        .Operation("ChangeColor", &SequenceButton::ChangeColor)
        .Operation("ResetColor", &SequenceButton::ResetColor);
}

// ---------------------------------------------------------------- Calculator

void Calculator::OnCreate() {
    // Replaces the piece's creation step: parent and view are authored.
    _answer.clear();
    // The position in numberList is the digit, so an empty slot is skipped without shifting the
    // others: slot 7 is still 7.
    for (std::size_t i = 0; i < numberList.size(); ++i) {
        platform::Button* b = numberList[i].get();
        if (!b) continue;
        const int digit = static_cast<int>(i);
        // The digit is copied into the handler because the loop's variable is gone by the time of
        // a click; the handle covers a calculator that has gone by then.
        b->onClick.Add([h = platform::Handle<Calculator>(this), digit] {
            if (Calculator* self = h.get()) self->OnNumberButtonClick(digit);
        });
        if (platform::Text* t = FirstChildText(b->node())) t->SetText(std::to_string(digit));
    }
}

void Calculator::Show() {
    if (platform::Text* t = numberText.get()) t->SetText(_answer);
}

void Calculator::OnNumberButtonClick(int i) {
    _answer += std::to_string(i);
    Show();
    RaiseViewActive();
}

void Calculator::OnClearButtonClick() {
    _answer.clear();
    Show();
}

void Calculator::OnOkButtonClick() {
    // Compared as text: 07 is not 7.
    if (_answer == _typedAnswer) {
        RaiseViewEnd();
        ReportSuccess();
    } else {
        // The typed digits stay after a wrong answer until OnClearButtonClick() removes them.
        ReportWrong();
    }
}

void Calculator::Register(platform::TypeRegistry& r) {
    r.Type<Calculator, ComponentObject>("Calculator")
        .Field("numberText", &Calculator::numberText)
        .Field("numberList", &Calculator::numberList)
        .Field("_typedAnswer", &Calculator::_typedAnswer)
        .Field("_answer", &Calculator::_answer)
        .Operation("OnNumberButtonClick", &Calculator::OnNumberButtonClick)
        .Operation("OnOkButtonClick", &Calculator::OnOkButtonClick)
        .Operation("OnClearButtonClick", &Calculator::OnClearButtonClick);
}

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray {

// SequenceManager is registered ahead of SequenceButtonsManager, which names it as its base.
void RegisterTapLevelTypes(platform::TypeRegistry& r) {
    TapGame::Register(r);
    Components::CounterButton::Register(r);
    TapItAll::Register(r);
    MultipleChoice::Register(r);
    DontTouchMe::Register(r);
    Components::WaitingComponent::Register(r);
    SequenceManager::Register(r);
    SequenceButtonsManager::Register(r);
    Components::SequenceButton::Register(r);
    PlusMinusNumber::Register(r);
    Components::Calculator::Register(r);
    RandomClick::Register(r);
}

}  // namespace Orvex::Lumiray
