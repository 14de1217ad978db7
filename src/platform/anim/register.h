// Registers the components of the animation library: Animator and SkeletonView.
#pragma once

namespace platform {

// Safe to call more than once; later calls do nothing.
void RegisterAnimTypes();

}  // namespace platform
