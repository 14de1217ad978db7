// AvatarHandler: drives the mascot's skeletal animation on a panel. A level-complete or
// level-failed avatar plays its intro when its panel comes into view and hands over to the
// looping animation when the intro completes; a correct-answer avatar cheers once each
// time its panel (the win panel) comes into view.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace platform {
class SkeletonView;
}

namespace Orvex::Lumiray {

enum class AvatarAnimationType { CorrectAnswer = 0, LevelComplete = 1, LevelFailed = 2 };

class AvatarHandler : public platform::Component {
public:
    AvatarAnimationType animationType = AvatarAnimationType::CorrectAnswer;
    // [0] level-failed loop, [1] level-failed intro, [2] level-complete loop,
    // [3] level-complete intro, [4] correct-answer cheer.
    std::vector<std::string> animationName;

    void Complete();
    void Fail();
    void Correct();
    // The intro of the avatar's panel (the cheer for a correct-answer avatar).
    void PlayIntro();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    const std::string& Name(std::size_t index) const;
    void OnAnimationComplete();
    void Subscribe();
    void Unsubscribe();
    platform::Routine Play(std::string name, bool loop);
    bool InView() const;

    platform::Handle<platform::SkeletonView> _graphic;
    bool _subscribed = false;
    bool _wasInView = false;
};

}  // namespace Orvex::Lumiray
