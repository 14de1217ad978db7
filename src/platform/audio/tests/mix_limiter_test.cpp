// The limiter on the device's final mix: quiet sound comes out at its own level, a sum that
// would pass full scale is held under the ceiling without a clipped sample, and the gain
// comes back after the loud part.
#include "platform/audio/mix_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// Interleaved stereo: a sine of amplitude (0..1 of full scale, before the mixer's headroom)
// as the mixer hands it over, that is scaled by kHeadroom and cut at 16 bits.
std::vector<std::int16_t> MixedSine(double amplitude, int frames, double hz = 440) {
    std::vector<std::int16_t> out;
    for (int i = 0; i < frames; ++i) {
        const double v = amplitude * MixLimiter::kHeadroom * std::sin(2 * M_PI * hz * i / 44100.0) * 32767;
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        out.push_back(s);
        out.push_back(s);
    }
    return out;
}

float Peak(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    float p = 0;
    for (std::size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i] / 32767.f));
    return p;
}

TEST(MixLimiterTest, LevelsUpToTheCeilingPassUnchangedAndLouderSumsStayUnderIt) {
    struct Case {
        double amplitude;  // the sum of the voices, in full scales
        float expectedPeak;
        bool limited;
    } cases[] = {
        {0.25, 0.25f, false},
        {0.85, 0.85f, false},
        {1.3, MixLimiter::kCeiling, true},   // music + an effect + a jingle
        {1.95, MixLimiter::kCeiling, true},  // nearly the most the headroom holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amplitude);
        MixLimiter limiter;
        auto samples = MixedSine(c.amplitude, 4410);
        limiter.Process(samples.data(), samples.size());
        const MixStats s = limiter.stats();
        EXPECT_EQ(s.samples, samples.size());
        EXPECT_EQ(s.clippedInMix, 0u);
        EXPECT_EQ(s.clippedOut, 0u);
        EXPECT_NEAR(s.peak, c.expectedPeak, 0.01f);
        EXPECT_LE(Peak(samples), MixLimiter::kCeiling + 1e-4f);
        EXPECT_EQ(s.limited > 0, c.limited);
    }
}

TEST(MixLimiterTest, TheGainComesBackAfterALoudPassage) {
    MixLimiter limiter;
    auto loud = MixedSine(1.8, 2205);
    limiter.Process(loud.data(), loud.size());
    auto quiet = MixedSine(0.4, 44100);
    limiter.Process(quiet.data(), quiet.size());
    // Right after the loud part the quiet one is still held down; a second later it is whole.
    EXPECT_LT(Peak(std::vector<std::int16_t>(quiet.begin(), quiet.begin() + 400)), 0.4f * 0.7f);
    EXPECT_NEAR(Peak(quiet, quiet.size() - 4410), 0.4f, 0.01f);
}

TEST(MixLimiterTest, ASampleTheMixerAlreadyCutIsCounted) {
    MixLimiter limiter;
    std::vector<std::int16_t> samples = {32767, -32768, 1000, 1000};
    limiter.Process(samples.data(), samples.size());
    EXPECT_EQ(limiter.stats().clippedInMix, 2u);
    EXPECT_EQ(limiter.stats().clippedOut, 0u);
    limiter.ResetStats();
    EXPECT_EQ(limiter.stats().samples, 0u);
}

}  // namespace
}  // namespace platform
