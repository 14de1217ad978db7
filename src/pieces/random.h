// The draws of every shuffle and random filler of the pieces and level types, from the
// pieces' stream of platform::Random; tests seed it to get the same tiles on every run.
#pragma once

#include <cstdint>

namespace Orvex::Lumiray::Components {

class PieceRandom {
public:
    static void Seed(std::uint32_t seed);
    // Back to a clock seed.
    static void SeedFromClock();
    // Uniform in [0, 1).
    static double Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
};

}  // namespace Orvex::Lumiray::Components
