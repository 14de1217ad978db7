#include "platform/store/protected_value.h"

#include <random>

namespace platform::protected_detail {

namespace {

// splitmix64: fast and well mixed; the masks only need to be unpredictable to a memory scan.
std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t NextMask() {
    thread_local std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    std::uint64_t mask = 0;
    // Neither 32-bit half may be zero, or an int would sit in memory as it is.
    while (static_cast<std::uint32_t>(mask) == 0 || (mask >> 32) == 0) mask = SplitMix(state);
    return mask;
}

void Scramble(std::string& text, std::uint64_t seed) {
    std::uint64_t state = seed;
    std::uint64_t block = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i % 8 == 0) block = SplitMix(state);
        text[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ static_cast<unsigned char>(block >> (8 * (i % 8))));
    }
}

}  // namespace platform::protected_detail
