/*
 * Keeps one Mersenne Twister per stream in a function-local array, built from a clock seed on
 * first use. Seeding overwrites the generators in place, so a reference obtained from Generator
 * stays valid and continues from the new state.
 */
#include "platform/core/random.h"

#include <array>
#include <chrono>

namespace platform {

namespace {

constexpr std::size_t kStreams = static_cast<std::size_t>(RandomStream::Count);

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower 32 bits before the cast drops it.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

std::mt19937 Derived(std::uint32_t seed, std::size_t stream) {
    if (stream == 0) return std::mt19937(seed);
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(stream)};
    return std::mt19937(sequence);
}

std::array<std::mt19937, kStreams>& Streams() {
    static std::array<std::mt19937, kStreams> streams = [] {
        std::array<std::mt19937, kStreams> made;
        const std::uint32_t seed = ClockSeed();
        for (std::size_t i = 0; i < kStreams; ++i) made[i] = Derived(seed, i);
        return made;
    }();
    return streams;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    for (std::size_t i = 0; i < kStreams; ++i) Streams()[i] = Derived(seed, i);
}

void Random::SeedFromClock() { Seed(ClockSeed()); }

// The seed goes in unmixed, so for streams other than 0 the draws differ from those after Seed
// with the same number.
void Random::SeedStream(RandomStream stream, std::uint32_t seed) {
    Streams()[static_cast<std::size_t>(stream)].seed(seed);
}

std::mt19937& Random::Generator(RandomStream stream) { return Streams()[static_cast<std::size_t>(stream)]; }

}  // namespace platform
