// How the sliding panels of every scene move: each panel's holder is parked two screen
// widths to the right of where it was authored and slides horizontally (its anchored x)
// between that parked place and the authored one.
#pragma once

#include <functional>

#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace platform {
class Component;
class Node;
}  // namespace platform

namespace Orvex::Lumiray::Panels {

// Twice the canvas width of the component's engine (2 x 1080 without an engine).
float SlideDistance(const platform::Component& component);

// Moves holder right by distance; gives the parked anchored x.
float Park(platform::Node& holder, float distance);

// Slides holder's anchored x to x over seconds; the tween dies with owner, so done never
// reaches a destroyed panel. A non-positive duration jumps at once (done runs now).
platform::TweenHandle SlideX(platform::Node& holder, float x, float seconds, platform::Ease ease,
                             platform::Component& owner, std::function<void()> done);

}  // namespace Orvex::Lumiray::Panels
