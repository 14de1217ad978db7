// MixLimiter: the last stage of the device's mix. Every voice reaches the mixer with
// kHeadroom of its volume, so several loud sounds at once still add up inside the 16-bit
// mix instead of being cut off there; the limiter then brings the sum back up by the same
// factor and, where that would pass kCeiling, turns the gain down at once and lets it come
// back smoothly (a peak limiter), so the output never reaches full scale.
// Counts what it saw, for the log line at the end of a session and for tests.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace platform {

struct MixStats {
    std::uint64_t samples = 0;       // samples that left the limiter
    std::uint64_t clippedInMix = 0;  // samples the mixer had already cut at full scale
    std::uint64_t clippedOut = 0;    // samples at full scale after the limiter
    std::uint64_t limited = 0;       // samples whose gain the limiter turned down
    float peak = 0;                  // largest output sample, 0..1
};

class MixLimiter {
public:
    static constexpr float kHeadroom = 0.5f;   // -6 dB for every voice before the mix
    static constexpr float kCeiling = 0.891f;  // -1 dBFS
    static constexpr float kReleaseSeconds = 0.12f;

    explicit MixLimiter(int frequency = 44100, int channels = 2);

    // Limits interleaved 16-bit samples in place (count samples, channels interleaved).
    void Process(std::int16_t* samples, std::size_t count);

    MixStats stats() const;
    void ResetStats();

private:
    int _channels;
    float _release;  // per-frame step of the gain back towards 1
    float _gain = 1;
    // Written on the audio thread, read on the main thread.
    std::atomic<std::uint64_t> _samples{0}, _clippedInMix{0}, _clippedOut{0}, _limited{0};
    std::atomic<float> _peak{0};
};

}  // namespace platform
