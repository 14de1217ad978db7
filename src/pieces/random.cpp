/*
 * Draws every number from one generator, built on first use and shared by all callers, so seeding
 * it restarts the sequence for everyone.
 */
#include "pieces/random.h"

#include <chrono>
#include <random>

namespace Orvex::Lumiray::Components {

namespace {
std::mt19937& Generator() {
    static std::mt19937 g(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}
}  // namespace

void PieceRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

void PieceRandom::SeedFromClock() {
    Generator().seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double PieceRandom::Value() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

int PieceRandom::Range(int minInclusive, int maxExclusive) {
    // Returns before drawing, so an empty range does not advance the sequence.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The standard distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

}  // namespace Orvex::Lumiray::Components
