/*
 * Draws the effects' random numbers from one seeded stream, giving empty ranges a defined result.
 */
#include "audio/effect_random.h"

#include "platform/core/random.h"

namespace Orvex::Lumiray {

namespace {
std::mt19937& Generator() { return platform::Random::Generator(platform::RandomStream::Effects); }
}  // namespace

void EffectRandom::Seed(std::uint32_t seed) { platform::Random::SeedStream(platform::RandomStream::Effects, seed); }

int EffectRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float EffectRandom::Range(float minInclusive, float maxInclusive) {
    // Written as a negation so that a NaN bound also returns here and never reaches the
    // distribution, which needs ordered bounds.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

}  // namespace Orvex::Lumiray
