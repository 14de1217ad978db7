/*
 * Makes the Ease enumerators known to the type registry by name, once per process.
 */
#include "platform/tween/register.h"

#include "platform/core/registry.h"
#include "platform/tween/ease.h"

namespace platform {

void RegisterTweenTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // These pairs repeat the numbers in ease.h by hand, so a new or renumbered curve has to be
    // changed in both places.
    TypeRegistry::Instance().Enum<Ease>(
        "Ease", {{"Linear", 0}, {"Smooth", 1}, {"InQuad", 2}, {"OutQuad", 3}, {"InOutQuad", 4},
                 {"InCubic", 5}, {"OutCubic", 6}, {"InOutCubic", 7}, {"InSine", 8}, {"OutSine", 9},
                 {"InOutSine", 10}, {"InCirc", 11}, {"OutCirc", 12}, {"InOutCirc", 13}, {"OutBack", 14}});
}

}  // namespace platform
