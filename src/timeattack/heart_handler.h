// HeartHandler: the three hearts of a time-attack run and their display. A wrong answer or a
// countdown that runs out takes one (MinusOne); the lost heart fades and drops away
// (WrongAnswer); a paid continue brings all three back (ResetHeart). Hearts belong to the
// run only and are never stored.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/store/protected_value.h"

namespace platform {
class Image;
}

namespace Orvex::Lumiray::TimeAttack {

class TimeAttackControl;

class HeartHandler : public platform::Component {
public:
    static constexpr int maxHeart = 3;

    // ---- authored fields
    platform::Handle<platform::Node> heartHUD;  // its children are the heart images
    std::vector<platform::Handle<platform::Image>> hearts;  // index 0 first; filled from heartHUD when empty

    // The scene's hearts, or null after logging "Time Attack is null!".
    static HeartHandler* instance();

    int totalHeart() const { return _totalHeart; }
    // Heart images whose objects are shown.
    int activeHeart() const;

    // One heart less, never below 0. The lost heart stays shown until WrongAnswer plays its
    // fall; the others follow at the next frame.
    void MinusOne();
    // Animates the heart just lost (the image at index totalHeart, so MinusOne comes first);
    // when no heart is left, onCompleteCallBack runs at the end of the animation (at once
    // when no lost heart is waiting for its fall).
    void WrongAnswer(std::function<void()> onCompleteCallBack = {});
    // Shows image i exactly when i < totalHeart, opaque white (a heart being animated away
    // is left to its animation).
    void CheckHeart();
    // Three hearts again, shown in their places.
    void ResetHeart();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void Register(platform::TypeRegistry& registry);

private:
    bool IsAnimating(std::size_t index) const;

    static inline platform::Handle<HeartHandler> _instance;

    platform::ProtectedInt _totalHeart{maxHeart};
    platform::Handle<TimeAttackControl> _control;
    std::vector<platform::Vec3> _homePositions;  // each heart's local position at the start
    std::vector<bool> _held;                     // a lost heart still shown, waiting for its fall
    std::vector<bool> _animating;                // a lost heart playing its fall
};

}  // namespace Orvex::Lumiray::TimeAttack
