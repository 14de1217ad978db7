// WrongAnswerCue: what a wrong answer shows over the level besides the shake and the lost
// energy: a short coral flash of the screen and the mascot popping up from the bottom with
// a giggle. Levels that run the avatar pop-up of their own get the flash only.
#pragma once

#include "links/effects.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class Image;
class SkeletonView;
}  // namespace platform

namespace Orvex::Lumiray {

class WrongAnswerCue : public platform::Component, public WrongAnswerEffect {
public:
    platform::Handle<platform::Image> flash;   // full-screen tint, alpha 0 at rest
    platform::Handle<platform::Node> mascot;   // carries a SkeletonView with a "giggle" animation
    float flashAlpha = 0.35f;
    float flashSeconds = 0.45f;
    float mascotSeconds = 1.3f;
    float mascotRise = 380;                    // how far the mascot rises into view

    void Play() override;
    void OnFirstFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    bool LevelShowsItsOwnAvatar() const;
    float _mascotY = 0;
};

}  // namespace Orvex::Lumiray
