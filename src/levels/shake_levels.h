// Shake levels, each built on one shake detector (Gesture):
//   ShakeManager          every counted shake makes every target respond
//   SequenceShakeManager  each shake moves the next target's move view (drop or slide)
//   AnimationShake        each shake plays the "shake" animation; the last one clears
#pragma once

#include <vector>

#include "levels/tap_levels.h"
#include "platform/ui/image.h"
#include "pieces/motion_pieces.h"
#include "pieces/views/views.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "play/puzzle_level.h"

namespace platform {
class Animator;
}

namespace Orvex::Lumiray {

class ShakeManager : public LevelParent {
public:
    platform::Handle<Components::Gesture> _gesture;

    void OnFirstFrame() override;

    static void Register(platform::TypeRegistry& r);
};

class SequenceShakeManager : public SequenceManager {
public:
    bool isFixedDistance = true;
    float speed = 2;
    float dropTo = 300;
    platform::Vec2 moveTo{0, 0};  // not read: each view gets its own target point
    TranslateType moveType = TranslateType::Vertical;
    MoveToType moveToType = MoveToType::Y_Minus;
    platform::Handle<Components::Gesture> _gesture;
    std::vector<platform::Handle<Components::View::MoveObject>> targets;

    void OnCreate() override;
    void OnFirstFrame() override;
    void SequenceAction() override;

    static void Register(platform::TypeRegistry& r);

private:
    void FindTargets();
};

class AnimationShake : public LevelParent, public Components::ShakeClearedLevel {
public:
    platform::Handle<platform::Animator> animatorTarget;
    std::vector<platform::Handle<Components::Gesture>> targets;

    void OnCreate() override;
    void OnFirstFrame() override;
    void PlayAnimation();
    void ClearLevel() override;
    void CallShakeEventResult();

    static void Register(platform::TypeRegistry& r);
};

void RegisterShakeLevelTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray
