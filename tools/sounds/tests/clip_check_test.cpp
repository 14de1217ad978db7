// Decodes every clip under assets/Sounds with the game's own decoder (SDL_mixer) and checks
// what a player would hear: the clip exists under the name the game loads, has the length
// it should, is neither clipping nor silent (a jingle peaks at -3 dBFS at most), starts at once and ends without a click; a
// music loop is a whole number of beats and flows from its last sample into its first.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kSounds = std::filesystem::path(LUMIRAY_ASSETS_DIR) / "Sounds";
constexpr int kRate = 44100;

struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
    int loopBpm;  // 0: a one-shot effect
};

const Expected kClips[] = {
    {"button sfx", 0.05, 0.4, 0},
    {"random click", 0.03, 0.3, 0},
    {"salah", 0.3, 1.2, 0},
    {"langkah benar", 0.15, 0.8, 0},
    {"free-coin", 0.3, 1.2, 0},
    {"giggle", 0.5, 1.6, 0},
    {"fanfare jawaban benar", 0.8, 2.5, 0},
    {"fanfare Paket Komplit", 1.5, 4.5, 0},
    {"fanfare Paket Komplit 2", 1.5, 4.5, 0},
    {"fanfare Paket Komplit 3", 1.5, 4.5, 0},
    {"fanfare game over", 1.5, 4.0, 0},
    {"fanfare game over 2", 1.5, 4.0, 0},
    {"fanfare game over 3", 1.5, 4.0, 0},
    {"Lumiray - Main Menu Pendek", 10, 40, 112},
    {"Lumiray - In Game", 20, 90, 98},
};

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// One clip decoded to 44.1 kHz stereo, as separate channels scaled to -1..1.
struct Decoded {
    std::vector<float> ch[2];
    size_t frames() const { return ch[0].size(); }
    double seconds() const { return double(frames()) / kRate; }
};

class ClipCheck : public ::testing::Test {
protected:
    // The mixer opens once for the whole program, on the dummy driver: no sound device.
    void SetUp() override {
        static const bool opened = [] {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
        }();
        ASSERT_TRUE(opened) << SDL_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(channels, 2);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }

    static bool Decode(const std::filesystem::path& file, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) return false;
        const auto* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t frames = chunk->alen / 4;
        for (auto& c : out.ch) c.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            out.ch[0][i] = s[2 * i] / 32768.0f;
            out.ch[1][i] = s[2 * i + 1] / 32768.0f;
        }
        Mix_FreeChunk(chunk);
        return true;
    }
};

double Peak(const Decoded& d) {
    double p = 0;
    for (const auto& c : d.ch)
        for (float v : c) p = std::max(p, double(std::fabs(v)));
    return p;
}

double Rms(const Decoded& d, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    for (const auto& c : d.ch)
        for (size_t i = from; i < std::min(c.size(), from + count); ++i, ++n) sum += double(c[i]) * c[i];
    return n ? std::sqrt(sum / n) : 0;
}

TEST_F(ClipCheck, EveryClipTheGameLoadsIsThereAndNothingElse) {
    std::set<std::string> expected, present;
    for (const auto& e : kClips) expected.insert(e.name);
    for (const auto& f : std::filesystem::directory_iterator(kSounds))
        if (f.path().extension() == ".ogg") present.insert(f.path().stem().string());
    for (const auto& n : expected) EXPECT_TRUE(present.count(n)) << "missing: Sounds/" << n << ".ogg";
    for (const auto& n : present) EXPECT_TRUE(expected.count(n)) << "unchecked clip: Sounds/" << n << ".ogg";
}

TEST_F(ClipCheck, EveryClipDecodesWithItsLengthAndAHealthyLevel) {
    for (const auto& e : kClips) {
        SCOPED_TRACE(e.name);
        Decoded d;
        ASSERT_TRUE(Decode(kSounds / (std::string(e.name) + ".ogg"), d)) << Mix_GetError();
        const double peak = Peak(d), rms = Rms(d, 0, d.frames());
        std::printf("clip %-28s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", e.name, d.seconds(), Db(peak), Db(rms));
        EXPECT_GE(d.seconds(), e.minSeconds);
        EXPECT_LE(d.seconds(), e.maxSeconds);
        EXPECT_LE(Db(peak), -0.1) << "clips at full scale";
        // A jingle sounds over the music and often over an effect: it leaves them room.
        if (std::string(e.name).rfind("fanfare", 0) == 0) {
            EXPECT_LE(Db(peak), -3.0) << "a jingle at full level";
        }
        EXPECT_GE(Db(peak), -9.0) << "too quiet beside the other clips";
        EXPECT_GE(Db(rms), -30.0) << "mostly silent";
    }
}

TEST_F(ClipCheck, EffectsStartAtOnceAndEndWithoutAClick) {
    for (const auto& e : kClips) {
        if (e.loopBpm) continue;
        SCOPED_TRACE(e.name);
        Decoded d;
        ASSERT_TRUE(Decode(kSounds / (std::string(e.name) + ".ogg"), d));
        size_t first = 0;
        while (first < d.frames() && std::fabs(d.ch[0][first]) < 0.01f && std::fabs(d.ch[1][first]) < 0.01f) ++first;
        EXPECT_LE(double(first) / kRate, 0.03) << "the sound starts late";
        const size_t tail = kRate * 5 / 1000;
        EXPECT_LE(Db(Rms(d, d.frames() - tail, tail)), -45.0) << "the clip is cut off while sounding";
    }
}

TEST_F(ClipCheck, LoopsAreWholeBeatsAndSeamless) {
    for (const auto& e : kClips) {
        if (!e.loopBpm) continue;
        SCOPED_TRACE(e.name);
        Decoded d;
        ASSERT_TRUE(Decode(kSounds / (std::string(e.name) + ".ogg"), d));
        const double beats = double(d.frames()) * e.loopBpm / 60.0 / kRate;
        EXPECT_NEAR(beats, std::round(beats), 1e-3) << d.frames() << " frames";
        EXPECT_EQ(int(std::round(beats)) % 4, 0) << "not whole bars";

        // A click is a kink: the first sample far from where the last two were heading.
        // At a continuous seam that kink is as small as at most samples of the music, so
        // it must stay within what nine in ten samples show.
        for (const auto& c : d.ch) {
            const size_t n = c.size();
            std::vector<float> kinks(n - 2);
            for (size_t i = 1; i + 1 < n; ++i) kinks[i - 1] = std::fabs(c[i + 1] - 2 * c[i] + c[i - 1]);
            std::nth_element(kinks.begin(), kinks.begin() + kinks.size() * 9 / 10, kinks.end());
            const float usual = kinks[kinks.size() * 9 / 10];
            const float seam = std::fabs(c[0] - 2 * c[n - 1] + c[n - 2]);
            EXPECT_LE(seam, usual) << "kink at the seam " << seam << ", nine in ten samples below " << usual;
        }
        // No fade-out into the repeat: the last half second is as loud as the loop.
        const size_t half = kRate / 2;
        EXPECT_GE(Db(Rms(d, d.frames() - half, half)), Db(Rms(d, 0, d.frames())) - 12.0) << "the loop fades at its end";
    }
}

TEST_F(ClipCheck, ABrokenFileIsReportedNotDecoded) {
    const auto file = std::filesystem::temp_directory_path() / "lumiray-broken-clip.ogg";
    FILE* fh = std::fopen(file.string().c_str(), "wb");
    ASSERT_TRUE(fh);
    std::fputs("OggS but not really", fh);
    std::fclose(fh);
    Decoded d;
    EXPECT_FALSE(Decode(file, d));
    std::filesystem::remove(file);
}

}  // namespace
