// The views: responders that move, animate, rotate, scale, recolour, swap the picture or
// the text of a piece when it raises its start, active or end event.
//
//   view             active event                        end event
//   SwitchPosition   jump to the next position            —
//   MoveObject       —                                    move, then report success, OnComplete
//   AnimateObject    fire the trigger / set the bool key  —
//   RotateObject     rotate                               —
//   ScaleObject      scale                                —
//   SwitchColor      tint                                 —
//   SwitchSprite     alternate two pictures               —
//   SwitchText       switched text; hidden answer found   —
//   CoinCounterView  —                                    add counterValue to its counter
//   LookingAt        (turns towards a target every frame)
// No view acts on the start event.
#pragma once

#include <string>
#include <vector>

#include "pieces/transform_view.h"
#include "pieces/types.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/tween/ease.h"

namespace platform {
class Animator;
class Image;
class Text;
}  // namespace platform

namespace Orvex::Lumiray {
class CoinCounter;
}

namespace Orvex::Lumiray::Components {

// Cycles the object's anchored position through positionList: activations show entry 1,
// 2, …, and entry 0 again after a full cycle.
class SwitchPosition : public View::TransformView {
public:
    std::vector<platform::Vec2> positionList;
    int counter = 0;

    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}

    static void Register(platform::TypeRegistry& r);
};

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray::Components::View {

// Whether a level is a sequence shake level (its views' moves report nothing).
bool IsSequenceShakeLevel(const LevelParent* level);

class MoveObject : public TransformView {
public:
    bool isFixedDistance = true;
    float moveDistance = 150;
    platform::Vec2 moveTo{0, 0};
    float speed = 2;
    TranslateType moveType = TranslateType::None;
    MoveToType moveToType = MoveToType::None;
    platform::Callbacks OnComplete;

    void OnFirstFrame() override;
    void OnStart() override {}
    void WhenActive() override {}
    void OnEnd() override;

    // Whether the view's level (as it is now) is a sequence shake level.
    bool isSequenceShakeLevel();

    static void Register(platform::TypeRegistry& r);

protected:
    platform::Handle<LevelParent> _sequenceParent;

private:
    void MoveDone();
};

class AnimateObject : public MoveObject {
public:
    std::string key;
    bool isTrigger = false;
    bool isNeedLevelClearDelay = true;
    platform::Callbacks OnAnimationEnd;

    void OnCreate() override;
    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}

    // Fires the trigger key.
    void PlayAnimation(std::string triggerKey);
    // Sets the boolean key to a.
    void PlayAnimation(std::string boolKey, bool a);
    // Called by an event at the end of the animation clip; only the first call counts.
    void OnAnimationFinish();
    bool isFinish() const { return _isFinish; }

    static void Register(platform::TypeRegistry& r);

private:
    void ReportNow();
    platform::Animator* animator();
    platform::Handle<platform::Animator> _anim;
    bool _isFinish = false;
};

class RotateObject : public TransformView {
public:
    float speed = 1;
    float angle = 45;
    bool clockwise = true;

    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}
    void Rotate() { WhenActive(); }

    static void Register(platform::TypeRegistry& r);
};

class ScaleObject : public TransformView {
public:
    float speed = 1;
    float scale = 0.5f;
    bool rescaleX = false;
    bool rescaleY = false;

    // Neither axis set would scale nothing: logged, and both are scaled.
    std::string LayoutProblem() const override;
    void OnCreate() override;
    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}

    static void Register(platform::TypeRegistry& r);
};

class SwitchColor : public TransformView {
public:
    float duration = 0.8f;
    platform::Color defaultColor = platform::Color::White();
    platform::Color SwitchedColor = platform::Color::White();
    platform::Ease easeType = platform::Ease::InCirc;

    void OnFirstFrame() override;
    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}
    void ChangeColor() { WhenActive(); }

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Image> _image;
};

// Alternates two pictures, starting with the default one.
class SwitchSprite : public TransformView {
public:
    platform::SpritePath defaultSprite;
    platform::SpritePath switchedSprite;
    bool _isDefault = true;

    void OnCreate() override;
    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Image> _image;
};

class SwitchText : public TransformView {
public:
    std::string defaultString;
    std::string switchedString;

    void OnCreate() override;
    void OnStart() override {}
    void WhenActive() override;
    void OnEnd() override {}
    void ChangeText() { WhenActive(); }

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Text> _textUI;
};

class CoinCounterView : public TransformView {
public:
    int counterValue = 0;
    platform::Handle<CoinCounter> counterParent;

    void OnStart() override {}
    void WhenActive() override {}
    void OnEnd() override;

    static void Register(platform::TypeRegistry& r);
};

// Turns towards lookingTo every frame: rotation = 2 × direction angle − konstanta degrees.
class LookingAt : public TransformView {
public:
    platform::Handle<platform::Node> lookingTo;
    float konstanta = 0;

    void OnFrame() override;
    void OnStart() override {}
    void WhenActive() override {}
    void OnEnd() override {}

    static void Register(platform::TypeRegistry& r);
};

void RegisterViewTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray::Components::View
