// The draws of the random fanfare and the falling particles, from the effects' stream of
// platform::Random; tests seed it to get the same draw on every run.
#pragma once

#include <cstdint>

namespace Orvex::Lumiray {

class EffectRandom {
public:
    static void Seed(std::uint32_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace Orvex::Lumiray
