// Easing curves of the tweening facility: each maps linear progress t in [0, 1] to eased
// progress, 0 at 0 and 1 at 1 (OutBack overshoots in between).
#pragma once

namespace platform {

enum class Ease {
    Linear = 0,
    Smooth = 1,  // the default: slow in, slow out (smoothstep)
    InQuad = 2,
    OutQuad = 3,
    InOutQuad = 4,
    InCubic = 5,
    OutCubic = 6,
    InOutCubic = 7,
    InSine = 8,
    OutSine = 9,
    InOutSine = 10,
    InCirc = 11,
    OutCirc = 12,
    InOutCirc = 13,
    OutBack = 14,
};

// Eased progress; t is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

}  // namespace platform
