// Random: every random draw of the game comes from here. One seed (--seed, else the clock at
// start) sets all the streams, so two runs with one seed play the same. Each stream is its own
// generator: draws in one (particles, whose number follows the frame rate in a window) never
// shift another (the level order, the pieces' shuffles). Main thread only.
#pragma once

#include <cstdint>
#include <random>

namespace platform {

enum class RandomStream { Pieces, LevelOrder, Effects, Menu, Count };

class Random {
public:
    // Sets every stream from one seed: the pieces' stream takes it as it is, the others a
    // value derived from it and their own number.
    static void Seed(std::uint32_t seed);
    // Every stream back to a fresh clock seed.
    static void SeedFromClock();
    // Sets one stream only (tests that replay one kind of draw).
    static void SeedStream(RandomStream stream, std::uint32_t seed);
    static std::mt19937& Generator(RandomStream stream);
};

}  // namespace platform
