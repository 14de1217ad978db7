/*
 * Draws random numbers from one generator shared by the whole process, seeded from the clock on
 * first use and restarted by Seed for a repeatable sequence.
 */
#include "audio/effect_random.h"

#include <chrono>
#include <random>

namespace Orvex::Lumiray {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}
}  // namespace

void EffectRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

int EffectRandom::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the lower bound without using up a draw: Range(3, 3)
    // gives 3, while Range(0, 3) gives 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float EffectRandom::Range(float minInclusive, float maxInclusive) {
    // Written as a negated comparison so that a NaN bound also returns early.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Generator());
}

}  // namespace Orvex::Lumiray
