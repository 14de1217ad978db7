/*
 * Undoes the headroom taken from the voices and holds the summed mix under the ceiling, one
 * interleaved block at a time. The gain carries over from block to block, dropping at once for a
 * loud frame and creeping back afterwards. Counts are gathered in locals and published once per
 * block through relaxed atomics, so stats() can read from another thread but may combine numbers
 * of two neighbouring blocks.
 */
#include "platform/audio/mix_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kFull = 32767.f;
}  // namespace

// The step closes about 63% of the remaining gap in kReleaseSeconds: at 44100 Hz that is 5292
// frames, a step of about 0.00019.
MixLimiter::MixLimiter(int frequency, int channels)
    : _channels(std::max(1, channels)),
      _release(1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(1, frequency))))) {}

void MixLimiter::Process(std::int16_t* samples, std::size_t count) {
    std::uint64_t clippedIn = 0, clippedOut = 0, limited = 0;
    float peak = _peak.load(std::memory_order_relaxed);
    const std::size_t channels = static_cast<std::size_t>(_channels);
    // An incomplete frame at the end of the block is neither changed nor counted.
    for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
        // One gain for all channels of a frame keeps the stereo image.
        float framePeak = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            const std::int16_t s = samples[frame + c];
            if (s >= 32767 || s <= -32768) ++clippedIn;
            framePeak = std::max(framePeak, std::fabs(static_cast<float>(s)) / kFull / kHeadroom);
        }
        // A sample of 32767 gives a framePeak of 2, so the gain becomes 0.4455 and the output
        // about 29195, which is 0.891 of full scale.
        const float wanted = framePeak > kCeiling ? kCeiling / framePeak : 1.f;
        if (wanted < _gain) {
            _gain = wanted;
        } else {
            // The step is a fraction of the gap, so the gain never overshoots what this frame
            // allows.
            _gain += (wanted - _gain) * _release;
        }
        if (_gain < 1.f) limited += channels;
        for (std::size_t c = 0; c < channels; ++c) {
            float out = static_cast<float>(samples[frame + c]) / kHeadroom * _gain;
            out = std::clamp(out, -kFull, kFull);
            const float level = std::fabs(out) / kFull;
            if (level >= 1.f) ++clippedOut;
            peak = std::max(peak, level);
            samples[frame + c] = static_cast<std::int16_t>(std::lround(out));
        }
    }
    _samples.fetch_add(count - count % channels, std::memory_order_relaxed);
    _clippedInMix.fetch_add(clippedIn, std::memory_order_relaxed);
    _clippedOut.fetch_add(clippedOut, std::memory_order_relaxed);
    _limited.fetch_add(limited, std::memory_order_relaxed);
    _peak.store(peak, std::memory_order_relaxed);
}

MixStats MixLimiter::stats() const {
    MixStats s;
    s.samples = _samples.load(std::memory_order_relaxed);
    s.clippedInMix = _clippedInMix.load(std::memory_order_relaxed);
    s.clippedOut = _clippedOut.load(std::memory_order_relaxed);
    s.limited = _limited.load(std::memory_order_relaxed);
    s.peak = _peak.load(std::memory_order_relaxed);
    return s;
}

// Only the counters restart; _gain stays, so the sound does not jump.
void MixLimiter::ResetStats() {
    _samples = 0;
    _clippedInMix = 0;
    _clippedOut = 0;
    _limited = 0;
    _peak = 0;
}

}  // namespace platform
