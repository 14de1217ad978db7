/*
 * Registers the animation components in the shared type registry, with a static flag that turns
 * repeat calls into no-ops.
 */
#include "platform/anim/register.h"

#include "platform/anim/animator.h"
#include "platform/anim/skeleton_view.h"
#include "platform/core/registry.h"

namespace platform {

void RegisterAnimTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry& r = TypeRegistry::Instance();
    Animator::Register(r);
    SkeletonView::Register(r);
}

}  // namespace platform
