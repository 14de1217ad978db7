/*
 * Works out how far a panel is parked, parks it, and tweens it to a given place, all on the
 * holder's anchored x.
 */
#include "sliding/slide.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"

namespace Orvex::Lumiray::Panels {

float SlideDistance(const platform::Component& component) {
    const platform::Engine* engine = component.node().engine();
    return 2.0f * (engine ? engine->canvasSize().x : 1080.0f);
}

// Adds to the current x, so a second call would shift it again: with a 1080 canvas, 40 becomes
// 2200, then 4360.
float Park(platform::Node& holder, float distance) {
    platform::Vec2 at = holder.anchoredPosition();
    at.x += distance;
    holder.SetAnchoredPosition(at);
    return at.x;
}

platform::TweenHandle SlideX(platform::Node& holder, float x, float seconds, platform::Ease ease,
                             platform::Component& owner, std::function<void()> done) {
    // An earlier slide of the same holder would otherwise keep pulling x towards its own target.
    platform::Tweens::Kill(holder);
    // Here done runs before the call returns, so callers need their state ready first.
    if (seconds <= 0) {
        holder.SetAnchoredPosition({x, holder.anchoredPosition().y});
        if (done) done();
        return {};
    }
    platform::TweenHandle tween = platform::Tweens::MoveAnchoredX(holder, x, seconds).Ease(ease).Owner(owner);
    if (done) tween.OnComplete(std::move(done));
    return tween;
}

}  // namespace Orvex::Lumiray::Panels
