// Keyframe curves shared by animation clips and skeleton animations: scalar keys at times,
// each key's ease shaping the segment that leaves it (a step key holds its value).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tween/ease.h"

namespace platform {

struct CurveKey {
    float t = 0;
    float v = 0;
    platform::Ease ease = platform::Ease::Linear;
    bool step = false;  // hold v until the next key
};

struct Curve {
    std::vector<CurveKey> keys;  // sorted by time
    bool empty() const { return keys.empty(); }
    float endTime() const { return keys.empty() ? 0 : keys.back().t; }
    // Before the first key: the first value; after the last: the last value.
    float Evaluate(float t) const;
    // Stable-sorts keys by time (authored order breaks ties).
    void Sort();
};

// Ease names in animation files: every Ease member ("Linear", "InCirc", "OutBack", …),
// case-insensitive, plus "step", and the short forms "in", "out", "inOut" (quadratic).
// nullopt for an unknown name; step is reported through isStep.
std::optional<platform::Ease> ParseEaseName(std::string_view name, bool& isStep);

}  // namespace platform
