/*
 * Sends the draws of the pieces to their own random stream, so seeding that stream makes them
 * repeatable.
 */
#include "pieces/random.h"

#include "platform/core/random.h"

namespace Orvex::Lumiray::Components {

namespace {
std::mt19937& Generator() { return platform::Random::Generator(platform::RandomStream::Pieces); }
}  // namespace

void PieceRandom::Seed(std::uint32_t seed) { platform::Random::SeedStream(platform::RandomStream::Pieces, seed); }

void PieceRandom::SeedFromClock() { platform::Random::SeedFromClock(); }

double PieceRandom::Value() { return std::uniform_real_distribution<double>(0.0, 1.0)(Generator()); }

int PieceRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

}  // namespace Orvex::Lumiray::Components
