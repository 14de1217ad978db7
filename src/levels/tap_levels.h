// Tap, timing and sequence levels and the small pieces they are built from:
//   TapGame / CounterButton   count taps up to a limit
//   TapItAll                  tap every target at least once
//   MultipleChoice            the right choice wins, a wrong one costs
//   DontTouchMe               keep off for `timer` seconds
//   WaitingComponent          something happens after `duration` seconds
//   SequenceButtonsManager    press the targets in list order
//   PlusMinusNumber           set a number with plus and minus, then submit
//   Calculator                type digits on a keypad, then OK
//   RandomClick               a ring at every tap on the background
#pragma once

#include <string>
#include <vector>

#include "pieces/component_object.h"
#include "pieces/responders.h"
#include "platform/core/callback_list.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/input/pointer.h"
#include "play/puzzle_level.h"

namespace platform {
class Button;
class Text;
class Image;
}  // namespace platform

namespace Orvex::Lumiray::Components {
class SequenceButton;
}

namespace Orvex::Lumiray {

class TapGame : public LevelParent {
public:
    bool isChangeAtEndEvent = false;
    int tapCounterLimit = 5;
    int tapCounter = 0;

    void OnCreate() override;
    void OnButtonClick();
    void OnButtonClick(int index);

    static void Register(platform::TypeRegistry& r);
};

class TapItAll : public LevelParent {
public:
    std::vector<bool> isTapList;
    bool isTappedAll() const;

    void OnCreate() override;
    virtual void TapButton(int index);
    void OnWrongButton() { FailedHandler.Raise(); }

    static void Register(platform::TypeRegistry& r);
};

class MultipleChoice : public LevelParent {
public:
    platform::Handle<platform::Node> choiceParent;  // not read; where the layout keeps its choices
    bool _isCorrectButtonClicked = false;

    void OnButtonClick() { ResultHandler.Raise(); }
    void OnWrongMove() { FailedHandler.Raise(); }
    void CallTargetEventHandler() { CallTargetEventHandler(0); }
    void CallTargetEventHandler(int index);

    static void Register(platform::TypeRegistry& r);
};

// Wins when `timer` seconds of in-game time pass without a touch; a touch costs a wrong
// move, shows the targets' responded pictures for 2 s, and the count starts over.
class DontTouchMe : public LevelParent {
public:
    float timer = 30;
    float _stopWatch = 0;
    bool _wrongMove = false;
    float _waitTime = 2;
    std::vector<platform::Handle<Components::SwitchSprite>> targets;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnClick();

    static void Register(platform::TypeRegistry& r);

private:
    // The campaign controller's state is InGame, or there is no campaign controller.
    static bool IsInGame();
};

class SequenceManager : public LevelParent {
public:
    platform::Callbacks OnShakeSequenceEvent;  // nothing raises it here
    int totalChild() const { return targetCount(); }
    virtual void SequenceAction() {}

    static void Register(platform::TypeRegistry& r);
};

class SequenceButtonsManager : public SequenceManager {
public:
    std::string disappearedText = "Lho? Soalnya kok hilang?";
    bool shouldInstructionVanish = false;
    int _sequenceCounter = 0;

    void OnButtonClick(Components::SequenceButton* obj);
    void OnButtonClick(int i);

    static void Register(platform::TypeRegistry& r);

private:
    void Correct(int index);
    void Wrong();
    void CheckDone();
};

}  // namespace Orvex::Lumiray

namespace Orvex::Lumiray::Components {

// Counts taps for a TapGame up to its tapCounterLimit; a negative maxCounter never counts.
class CounterButton : public ComponentObject {
public:
    int maxCounter = -1;
    int _counter = 0;

    void OnCreate() override;
    void CounterClick();

    static void Register(platform::TypeRegistry& r);
};

// Raises WhenTimeUpEvent once `duration` seconds have passed. It is raised once per run of
// the timer: a success bound to it is reported once, not on every later physics step;
// ResetTimer (appended to the level's wrong moves with isNeedToResetTimer) starts a new run.
class WaitingComponent : public ComponentObject {
public:
    bool isNeedToResetTimer = false;
    float duration = 10;
    platform::Callbacks WhenTimeUpEvent;
    float _timer = 0;
    // Optional: an object that shows the wait going by (ice melting in the sun): its scale
    // goes from where the layout put it to progressScale times that, and back on a reset.
    platform::Handle<platform::Node> progressTarget;
    float progressScale = 0.5f;

    // Its own first-frame step: no start event for the view.
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void ResetTimer() {
        _timer = 0;
        _raised = false;
        ShowProgress();
    }
    bool isTimeUp() const { return _timer > duration; }

private:
    void ShowProgress();
    bool _raised = false;
    bool _hasProgressScale = false;
    platform::Vec3 _progressStart{1, 1, 1};

public:

    static void Register(platform::TypeRegistry& r);
};

// One button of a SequenceButtonsManager (its parent, authored).
class SequenceButton : public ComponentObject {
public:
    int buttonIndex = 0;  // not read
    platform::Color defaultColor = platform::Color::White();
    platform::Color tappedColor{1, 1, 0.4f, 1};

    void OnCreate() override;
    void OnButtonClick();
    void ChangeColor();
    void ResetColor();
    platform::Button* button() const { return _button.get(); }
    platform::Text* buttonText() const { return _buttonText.get(); }
    void SetButtonText(platform::Text* t) { _buttonText.Reset(t); }

    static void Register(platform::TypeRegistry& r);

private:
    platform::Image* image() const;
    platform::Handle<platform::Button> _button;
    platform::Handle<platform::Text> _buttonText;
};

// A keypad: digit button i types i; OK compares the typed digits with _typedAnswer as text.
class Calculator : public ComponentObject {
public:
    platform::Handle<platform::Text> numberText;
    std::vector<platform::Handle<platform::Button>> numberList;
    std::string _typedAnswer;
    std::string _answer;

    void OnCreate() override;
    void OnNumberButtonClick(int i);
    void OnOkButtonClick();
    void OnClearButtonClick();

    static void Register(platform::TypeRegistry& r);

private:
    void Show();
};

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray {

class PlusMinusNumber : public LevelParent {
public:
    int minAnswer = 0;
    int maxAnswer = 10;
    platform::Handle<platform::Button> plusButton, minusButton, submitButton;
    platform::Handle<platform::Text> answerText;
    int _correctAnswer = 0;
    int _inputAnswer = 0;

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnPlusButtonClick();
    void OnMinusButtonClick();
    void OnSubmitButtonClick();

    static void Register(platform::TypeRegistry& r);

private:
    void Show();
};

// A ring grows and fades at every tap on the effect's object; rings are pooled.
class RandomClick : public platform::Component, public platform::PointerClickHandler {
public:
    float animationScale = 3;
    float animationDuration = 2;
    platform::Handle<platform::Image> lightRingClone;
    std::vector<platform::Handle<platform::Node>> ringList;
    // The sound manager; when not authored, the scene's sound manager before the first frame.
    platform::Handle<platform::Component> _soundManager;

    void OnFirstFrame() override;
    void OnPointerClick(const platform::PointerEvent& e) override;

    static void Register(platform::TypeRegistry& r);
};

void RegisterTapLevelTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray
