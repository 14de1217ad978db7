// Clip lengths from file headers, as the silent output and the clip cache read them.
#include "platform/audio/clip_length.h"

#include <gtest/gtest.h>

#include "platform/audio/tests/sound_files.h"

namespace platform {
namespace {

using namespace testing;

// An empty seconds means that no length can be read at all, which is a different outcome from a
// length of 0.0.
struct LengthCase {
    const char* name;
    std::string bytes;
    std::optional<double> seconds;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure, not the
// binary contents of bytes.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class ClipLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ClipLengthTest, ReadsTheLengthFromTheHeader) {
    const auto length = ClipLengthFromBytes(GetParam().bytes);
    // Asserting that both sides agree ends the test early on a mismatch, so the two dereferences
    // below are reached only when both hold a value.
    ASSERT_EQ(length.has_value(), GetParam().seconds.has_value());
    if (length) {
        EXPECT_DOUBLE_EQ(*length, *GetParam().seconds);
    }
}

std::string Truncated(std::string bytes, std::size_t keep) { return bytes.substr(0, keep); }

const std::string kVorbis = OggPage(0, 7, 0, VorbisHead(44100));

// The Vorbis cases divide the last counted granule by the rate, 66150 / 44100 = 1.5, passing over
// the page whose granule is all ones. Opus takes off the pre-skip first: (96312 - 312) / 48000 =
// 2.0. WavBytes writes 56 bytes before the samples, so WavTruncated keeps 11025 two-byte frames at
// 22050 Hz, while a cut at 44 falls inside the format chunk.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipLengthTest,
    ::testing::Values(
        LengthCase{"WavMono16", WavBytes(22050, 22050), 1.0},
        LengthCase{"WavStereo16", WavBytes(66150, 44100, 2), 1.5},
        LengthCase{"WavMono8", WavBytes(4000, 8000, 1, 8), 0.5},
        LengthCase{"WavFloat", WavBytes(12000, 48000, 2, 32, 3), 0.25},
        // A file cut short plays what it holds, not what its header claims.
        LengthCase{"WavTruncated", Truncated(WavBytes(22050, 22050), 56 + 11025 * 2), 0.5},
        LengthCase{"WavCutInTheHeader", Truncated(WavBytes(100), 44), std::nullopt},
        LengthCase{"Vorbis", kVorbis + OggPage(~0ull, 7, 1, "no packet ends here") + OggPage(66150, 7, 2, "x"), 1.5},
        // The last page of another stream in the same file does not count.
        LengthCase{"VorbisMultiplexed", kVorbis + OggPage(44100, 7, 1, "x") + OggPage(999999, 8, 0, "y"), 1.0},
        LengthCase{"OpusPreSkip", OggPage(0, 3, 0, OpusHead(312)) + OggPage(96312, 3, 1, "x"), 2.0},
        LengthCase{"OggWithoutEnd", kVorbis, 0.0},
        LengthCase{"OggUnknownCodec", OggPage(0, 1, 0, "\x01theora stuff") + OggPage(10, 1, 1, "x"), std::nullopt},
        LengthCase{"Garbage", "ID3 an mp3 perhaps", std::nullopt},
        LengthCase{"Empty", "", std::nullopt},
        LengthCase{"RiffNotWave", "RIFF\x10\0\0\0AVI LIST", std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ClipLengthFile, AMissingFileHasNoLength) {
    EXPECT_FALSE(ReadClipLength("/nonexistent/lumiray/clip.wav"));
}

}  // namespace
}  // namespace platform
