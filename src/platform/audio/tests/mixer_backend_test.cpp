// The SDL_mixer output on SDL's dummy audio driver, which consumes sound in real time:
// effects and music play for their length, the music stream is shared, and a module
// without a usable device falls back to the silent output with a warning.
#include "platform/audio/mixer_backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/register.h"
#include "platform/audio/tests/sound_files.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

using testing::TempFolder;
using testing::WavBytes;
using testing::WriteFile;

// These tests are about SDL's dummy device; they never touch a real one.
void UseDummyDevice() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

// Seconds since the first call. The backend gets the time as an argument, so calls on one voice
// must use the same clock, and a steady one does not jump when the system time is set.
double Seconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Polls until the voice finishes; gives up after a generous limit so a stuck voice fails.
double WaitUntilFinished(AudioBackend& b, VoiceId voice, double limit = 5) {
    // Returns the time spent waiting whether the voice finished or the limit ran out, so the
    // caller has to compare the result with the limit to tell the two apart.
    const double start = Seconds();
    while (b.State(voice, Seconds()) != VoiceState::Finished && Seconds() - start < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Seconds() - start;
}

// Opens a real mixer backend on the dummy driver for each test and closes it with the fixture,
// which frees the one audio device for the next test.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before Open, since SDL reads the variable when it starts its audio.
        UseDummyDevice();
        WriteFile(_folder.path() / "klik.wav", WavBytes(6615));                   // 0.3 s
        WriteFile(_folder.path() / "lagu.wav", WavBytes(44100, 22050, 2));        // 2 s
        // The low rate keeps 25 s down to 200000 frames.
        WriteFile(_folder.path() / "panjang.wav", WavBytes(25 * 8000, 8000, 1, 8));  // 25 s
        std::string error;
        _backend = MixerBackend::Open(error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // _backend without checking it.
        ASSERT_NE(_backend, nullptr) << "the dummy audio device did not open: " << error;
    }
    std::unique_ptr<AudioClip> Load(const std::string& name) {
        return _backend->Load("Sounds/" + name, _folder.path() / (name + ".wav"));
    }
    TempFolder _folder;
    // Declared after the folder and so destroyed before it: the backend closes while the files it
    // may stream from still exist.
    std::unique_ptr<MixerBackend> _backend;
};

TEST_F(MixerTest, AnEffectPlaysForItsLengthInRealTime) {
    auto clip = Load("klik");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->length, 0.3);
    const double start = Seconds();
    const VoiceId voice = _backend->Start(*clip, VoiceKind::Effect, false, 0.5f, start);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(_backend->State(voice, Seconds()), VoiceState::Playing);
    // SDL_mixer keeps volumes as whole steps up to 128, so a volume read back may differ slightly
    // from the one set.
    EXPECT_NEAR(_backend->Volume(voice), 0.5f, 0.01f);
    const double took = WaitUntilFinished(*_backend, voice);
    // Wide bounds, because this runs in real time: the lower one shows that the voice did not end
    // at once, the upper one that the wait did not hit its limit.
    EXPECT_GE(took, 0.2);  // the device really consumed the sound
    EXPECT_LT(took, 5.0);
    // The end is reported as no later than start + length, even though polling every 5 ms notices
    // it afterwards. The 1e-9 only allows for rounding.
    EXPECT_LE(_backend->FinishedAt(voice), start + 0.3 + 1e-9);
    _backend->Forget(voice);
}

// One stream serves the first music voice; a second one falls back to a mixer channel and must
// loop there as well. Stopping the first frees the stream for the next music voice.
TEST_F(MixerTest, LoopingClipsShareOneMusicStream) {
    auto song = Load("lagu");
    auto click = Load("klik");
    ASSERT_TRUE(song && click);
    const VoiceId music = _backend->Start(*song, VoiceKind::Music, true, 0.8f, Seconds());
    ASSERT_NE(music, 0u);
    EXPECT_EQ(_backend->musicVoice(), music);
    EXPECT_NEAR(_backend->Volume(music), 0.8f, 0.01f);

    // A second music while the stream is busy plays as an effect.
    const VoiceId second = _backend->Start(*click, VoiceKind::Music, true, 1.f, Seconds());
    ASSERT_NE(second, 0u);
    EXPECT_EQ(_backend->musicVoice(), music);
    // Longer than the 0.3 s clip, so the voice can only still be playing if it has started over.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(_backend->State(second, Seconds()), VoiceState::Playing);  // looped past its 0.3 s

    _backend->Pause(music, Seconds());
    EXPECT_EQ(_backend->State(music, Seconds()), VoiceState::Paused);
    _backend->Resume(music, Seconds());
    _backend->Stop(music, Seconds());
    _backend->Stop(second, Seconds());
    EXPECT_EQ(_backend->State(music, Seconds()), VoiceState::Finished);
    EXPECT_EQ(_backend->State(second, Seconds()), VoiceState::Finished);
    EXPECT_EQ(_backend->musicVoice(), 0u);

    const VoiceId again = _backend->Start(*click, VoiceKind::Music, true, 1.f, Seconds());
    EXPECT_EQ(_backend->musicVoice(), again);  // the stream is free again
    // A voice holds a plain pointer to its clip, so the voices are dropped before song and click
    // go out of scope.
    _backend->Forget(music);
    _backend->Forget(second);
    _backend->Forget(again);
}

// Plays the same 25 s clip as music and as an effect at once. Its length is known right after
// loading, and the effect's Start is where the whole clip has to be decoded.
TEST_F(MixerTest, LongClipsStreamAndDecodeOnlyWhenAnEffectNeedsThem) {
    auto clip = Load("panjang");
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->length, 25.0);
    const VoiceId music = _backend->Start(*clip, VoiceKind::Music, true, 1.f, Seconds());
    EXPECT_EQ(_backend->musicVoice(), music);
    const VoiceId effect = _backend->Start(*clip, VoiceKind::Effect, false, 1.f, Seconds());
    ASSERT_NE(effect, 0u);
    EXPECT_EQ(_backend->State(effect, Seconds()), VoiceState::Playing);
    _backend->Stop(music, Seconds());
    _backend->Stop(effect, Seconds());
    _backend->Forget(music);
    _backend->Forget(effect);
}

TEST_F(MixerTest, AnUndecodableClipIsRefusedWithALogLine) {
    // Starts with the marks of a WAV file but has no valid format or sound data after them, so
    // Load has to return null and name the clip in the log.
    WriteFile(_folder.path() / "rusak.wav", "RIFF....WAVEjunk");
    LogCapture log;
    EXPECT_EQ(Load("rusak"), nullptr);
    EXPECT_TRUE(log.Contains("\"Sounds/rusak\""));
}

TEST(AudioModuleDevice, SourcesPlayOnTheDevice) {
    UseDummyDevice();
    RegisterAudioTypes();
    TempFolder assets;
    WriteFile(assets.path() / "Sounds/klik.wav", WavBytes(6615));
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(assets.path());
    {
        // The inner scope destroys the engine, and with it the device, before the resource root is
        // put back.
        Engine engine;
        // Headless off makes the module try the device; the check on silent() below shows that it
        // did not fall back.
        AddStandardModules(engine, {.phases = {ModulePhase::Sound}, .headless = false});
        auto* audio = engine.GetModule<AudioModule>();
        ASSERT_FALSE(audio->silent());
        auto* source = engine.sceneRoot().CreateChild("Speaker")->AddComponent<AudioSource>();
        source->SetClip("Sounds/klik");
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(audio->PlayingClips(), std::vector<std::string>{"Sounds/klik"});
        source->Stop();
        EXPECT_FALSE(source->isPlaying());
    }
    Resources::SetRoot(oldRoot);
}

TEST(AudioModuleDevice, WithoutADeviceTheModuleRunsSilentWithAWarning) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid after setenv. Whether it was
    // null is kept apart from the text, so that a variable that was not set is removed again at
    // the end instead of being left empty.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        LogCapture log;
        // Built directly, without an engine: the fallback happens in the constructor, so the
        // warning is already in the log when it returns.
        AudioModule audio(AudioOutput::Device);
        EXPECT_TRUE(audio.silent());
        EXPECT_TRUE(log.Contains("no sound device"));
    }
    if (before) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace platform
