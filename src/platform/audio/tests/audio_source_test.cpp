// AudioSource on the silent output: real clip lengths, one-shot overlays, stop, looping,
// pause, volume, missing clips, sources that go away, and the layout fields.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#include "platform/audio/tests/sound_files.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/setup/engine_setup.h"

namespace platform {
namespace {

using testing::OggPage;
using testing::VorbisHead;
using testing::WavBytes;
using testing::WriteFile;
using Clips = std::vector<std::string>;

// Clip lengths come out as whole numbers of frames: 0.5 s is 32, 0.75 s is 48 and 2 s is 128.
constexpr float kStep = 1.f / 64;  // exact in binary, so times add up exactly

// Gives each test a temporary assets folder with three good clips and a broken one, an engine
// holding the modules of the Sound phase, and one AudioSource on a node named Speaker. Time moves
// only when a test runs frames, so the end of a clip can be checked to the frame.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAudioTypes();
        // The resource root is shared by the whole process; it is kept here so that TearDown can
        // put it back for the tests that follow.
        _oldRoot = Resources::Root();
        const auto sounds = _assets.path() / "Sounds";
        // With no rate given WavBytes uses 22050 Hz, so 11025 frames last half a second.
        WriteFile(sounds / "salah.wav", WavBytes(11025));                  // 0.5 s
        WriteFile(sounds / "musik.wav", WavBytes(88200, 44100, 2));       // 2 s, stereo
        // The length comes from the last page's position over the rate in the head: 33075 / 44100
        // = 0.75. The body of that page is a single letter, so this clip is good for measuring but
        // holds no sound to decode.
        WriteFile(sounds / "koin.ogg", OggPage(0, 7, 0, VorbisHead(44100)) + OggPage(33075, 7, 1, "x"));  // 0.75 s
        WriteFile(sounds / "rusak.wav", "RIFF not really a sound");
        Resources::SetRoot(_assets.path());
        _engine = std::make_unique<Engine>();
        AddStandardModules(*_engine, {.phases = {ModulePhase::Sound}});
        _audio = _engine->GetModule<AudioModule>();
        _source = _engine->sceneRoot().CreateChild("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The engine goes first, so its sources and modules are gone before the root changes under
        // them.
        _engine.reset();
        Resources::SetRoot(_oldRoot);
    }
    // Runs the nearest whole number of frames; adding 0.5 before the cast rounds instead of
    // cutting. Advance(0.375 - kStep) gives 23 frames.
    void Advance(double seconds) {
        for (int i = static_cast<int>(seconds / kStep + 0.5); i > 0; --i) _engine->RunFrame(kStep);
    }
    // The clock the play log is stamped with, so a value read here can be compared with a record's
    // start or end.
    double Now() const { return _engine->unscaledTime(); }

    testing::TempFolder _assets;
    std::filesystem::path _oldRoot;
    std::unique_ptr<Engine> _engine;
    AudioModule* _audio = nullptr;
    AudioSource* _source = nullptr;
};

// Goes to the middle of each clip, then to one frame before its end, then over it. For the 0.5 s
// clip that is 16, 15 and 1 frames.
TEST_F(AudioSourceTest, AClipPlaysForExactlyItsLength) {
    for (const auto& [clip, length] : std::vector<std::pair<std::string, double>>{
             {"Sounds/salah", 0.5}, {"Sounds/musik", 2.0}, {"Sounds/koin", 0.75}}) {
        SCOPED_TRACE(clip);
        _source->SetClip(clip);
        const double start = Now();
        _source->Play();
        EXPECT_TRUE(_source->isPlaying());
        EXPECT_DOUBLE_EQ(_source->clipLength(), length);
        Advance(length / 2);
        EXPECT_DOUBLE_EQ(_source->time(), length / 2);
        EXPECT_TRUE(_audio->IsPlaying(clip));
        Advance(length / 2 - kStep);
        EXPECT_TRUE(_source->isPlaying());
        // This frame brings the clock to exactly start + length. A clip is already over at that
        // instant, not one frame later.
        Advance(kStep);
        EXPECT_FALSE(_source->isPlaying());
        EXPECT_FALSE(_audio->IsPlaying(clip));

        const PlayRecord& record = _audio->playLog().back();
        EXPECT_EQ(record.clip, clip);
        EXPECT_EQ(record.source, "Speaker");
        EXPECT_FALSE(record.oneShot);
        EXPECT_DOUBLE_EQ(record.start, start);
        EXPECT_DOUBLE_EQ(record.end, start + length);
    }
    // Voices that ran out are dropped without a call to Stop.
    EXPECT_EQ(_audio->voiceCount(), 0u);
}

// Follows one looping clip and several one-shots on the same source. PlayingClips lists what
// sounds in the order it started, while PlayedClips keeps every start, so a restart adds an entry
// to the second and moves the clip to the end of the first.
TEST_F(AudioSourceTest, OneShotsOverlayTheClipAndOutliveARestart) {
    _source->SetClip("Sounds/musik");
    _source->SetLoop(true);
    _source->Play();
    _source->PlayOneShot("Sounds/salah");
    Advance(0.25);
    _source->PlayOneShot("Sounds/salah");  // the same clip twice at once
    EXPECT_EQ(_audio->PlayingClips(), (Clips{"Sounds/musik", "Sounds/salah", "Sounds/salah"}));
    // Now at 0.5 s: the first one-shot, started at 0, has ended, and the second, started at 0.25,
    // has half its length left.
    Advance(0.25);
    EXPECT_EQ(_audio->PlayingClips(), (Clips{"Sounds/musik", "Sounds/salah"}));

    _source->Play();  // restarts the clip from the beginning; the one-shot goes on
    EXPECT_DOUBLE_EQ(_source->time(), 0);
    EXPECT_EQ(_audio->PlayingClips(), (Clips{"Sounds/salah", "Sounds/musik"}));
    // The second one-shot reaches its end at 0.25 + 0.5 = 0.75 s, which shows that the restart of
    // the clip did not cut it short.
    Advance(0.25);
    EXPECT_EQ(_audio->PlayingClips(), (Clips{"Sounds/musik"}));

    // The restarted clip has been running for 0.25 + 2.0 = 2.25 s, and one pass is 2 s, so its
    // position is 0.25 again.
    Advance(2.0);  // a looping clip goes round
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_DOUBLE_EQ(_source->time(), 0.25);

    _source->PlayOneShot("Sounds/koin");
    // SetClip alone starts nothing, so the new clip appears neither among the playing clips nor in
    // the list of starts below.
    _source->SetClip("Sounds/salah");  // another clip stops the current one, not the one-shots
    EXPECT_EQ(_audio->PlayingClips(), (Clips{"Sounds/koin"}));
    EXPECT_EQ(_audio->PlayedClips(), (Clips{"Sounds/musik", "Sounds/salah", "Sounds/salah", "Sounds/musik",
                                            "Sounds/koin"}));
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    _source->SetClip("Sounds/musik");
    _source->SetLoop(true);
    _source->Play();
    _source->PlayOneShot("Sounds/salah");
    Advance(0.125);
    // Read before Stop, and no frame runs in between, so both records must end at exactly this
    // time. The one-shot would otherwise have ended at 0.5 s.
    const double stoppedAt = Now();
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_EQ(_audio->voiceCount(), 0u);
    for (const PlayRecord& r : _audio->playLog()) EXPECT_DOUBLE_EQ(r.end, stoppedAt) << r.clip;
    // A second more than covers the rest of the one-shot; the looping clip must not come back
    // either.
    Advance(1);
    EXPECT_FALSE(_source->isPlaying());
}

// After 2.5 s the 2 s clip is 0.5 s into its second pass. With looping off, that pass still has
// 1.5 s to go, so the sound ends at 4.0 s after the start and not at once.
TEST_F(AudioSourceTest, SwitchingLoopOffLetsTheCurrentPassFinish) {
    _source->SetClip("Sounds/musik");
    _source->SetLoop(true);
    const double start = Now();
    _source->Play();
    Advance(2.5);
    _source->SetLoop(false);
    Advance(1.5 - kStep);
    EXPECT_TRUE(_source->isPlaying());
    Advance(kStep);
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_DOUBLE_EQ(_audio->playLog().back().end, start + 4.0);
}

// Two pauses are kept apart here: the source's own and the application's. Coming back to the
// foreground lifts only the second, so a source paused by the game in the meantime stays silent
// until its own UnPause.
TEST_F(AudioSourceTest, PauseHoldsThePositionAlsoThroughAnApplicationPause) {
    _source->SetClip("Sounds/salah");
    _source->Play();
    Advance(0.125);
    _source->Pause();
    EXPECT_FALSE(_source->isPlaying());
    Advance(1);
    EXPECT_DOUBLE_EQ(_source->time(), 0.125);
    _source->UnPause();
    EXPECT_TRUE(_source->isPlaying());
    // The clip was held at 0.125 s, so 0.375 s remain; this leaves exactly one frame of it for the
    // end of the test.
    Advance(0.375 - kStep);
    EXPECT_TRUE(_source->isPlaying());

    // The app goes to the background; the game pauses the source meanwhile: it stays paused.
    auto* other = _engine->sceneRoot().CreateChild("Other")->AddComponent<AudioSource>();
    other->PlayOneShot("Sounds/musik");
    _engine->SendAppPause(true);
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    Advance(1);
    _source->Pause();
    _engine->SendAppPause(false);
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(_source->isPlaying());
    _source->UnPause();
    EXPECT_TRUE(_source->isPlaying());
    // The one frame left of the clip. The other source's one-shot plays its first frame during the
    // same step.
    Advance(kStep);
    EXPECT_FALSE(_source->isPlaying());
    // The background second did not count: the 2 s one-shot still has its whole length.
    Advance(2 - 2 * kStep);
    EXPECT_TRUE(other->isPlaying());
    Advance(kStep);
    EXPECT_FALSE(other->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachSoundsAlreadyPlaying) {
    _source->SetVolume(0.5f);
    _source->SetClip("Sounds/musik");
    _source->Play();
    _source->PlayOneShot(ClipPath{"Sounds/salah"}, 0.5f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 0.5f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/salah"), 0.25f);

    _source->SetVolume(3.f);  // clamped
    EXPECT_FLOAT_EQ(_source->volume(), 1.f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 1.f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/salah"), 0.5f);

    _source->SetMute(true);  // muted sounds still play (and end) silently
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 0.f);
    EXPECT_TRUE(_source->isPlaying());
    _source->SetMute(false);
    _audio->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 0.5f);

    _source->SetVolume(-1.f);
    EXPECT_FLOAT_EQ(_source->volume(), 0.f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 0.f);
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/koin"), -1.f);  // not playing
}

// Three attempts to play a bad clip must leave one log line naming it in quotes. The capture is
// made anew for each clip, so the count covers that clip alone.
TEST_F(AudioSourceTest, AMissingOrBrokenClipIsLoggedOnceAndPlaysNothing) {
    for (const std::string clip : {"Sounds/tidak ada", "Sounds/rusak"}) {
        SCOPED_TRACE(clip);
        LogCapture log;
        _source->SetClip(clip);
        _source->Play();
        _source->Play();
        _source->PlayOneShot(clip);
        EXPECT_FALSE(_source->isPlaying());
        EXPECT_EQ(log.Count("\"" + clip + "\""), 1);
        EXPECT_FALSE(_audio->ClipExists(clip));
        // The module answers -1 for a clip it cannot load, while the source reports 0 for the same
        // clip.
        EXPECT_EQ(_audio->ClipLength(clip), -1);
        EXPECT_EQ(_source->clipLength(), 0);
    }
    _source->SetClip("Sounds/salah");  // the source still works
    _source->Play();
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_FALSE(_audio->ClipExists("../outside"));  // no way out of the assets folder
}

TEST_F(AudioSourceTest, ASourceSwitchedOffOrDestroyedGoesSilent) {
    Node* node = _source->nodePtr();
    _source->SetClip("Sounds/musik");
    _source->Play();
    node->SetActive(false);
    // A frame runs before the module is asked, so the test does not require the sound to end
    // inside SetActive itself.
    _engine->RunFrame(kStep);
    EXPECT_FALSE(_audio->IsPlaying("Sounds/musik"));
    EXPECT_TRUE(_audio->playLog().back().ended());

    LogCapture log;
    _source->Play();
    EXPECT_FALSE(_audio->IsPlaying("Sounds/musik"));
    EXPECT_TRUE(log.Contains("is not active"));

    node->SetActive(true);
    _source->PlayOneShot("Sounds/salah");
    // Destruction is only queued here and takes effect in the next frame. After that the component
    // is gone, so the checks ask the module and leave _source alone.
    _engine->QueueDestroy(*node);
    _engine->RunFrame(kStep);
    EXPECT_EQ(_audio->voiceCount(), 0u);
    EXPECT_TRUE(_audio->playLog().back().ended());
}

// Drives the component the way a layout does: fields read from JSON, and operations found by name
// in the type registry and called with an Argument.
TEST_F(AudioSourceTest, LayoutFieldsAndOperations) {
    const auto layout = nlohmann::json::parse(R"({"root": {"name": "Musik", "components": [
        {"type": "AudioSource", "fields": {"clip": "Sounds/musik", "loop": true, "playOnAwake": true,
                                           "volume": 0.4, "mute": false}}]}})");
    LogCapture log;
    const LayoutResult result = Layouts::InstantiateJson(layout, "test", _engine->sceneRoot());
    ASSERT_TRUE(result.ok());
    auto* music = result.root()->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying());  // playOnAwake
    EXPECT_FLOAT_EQ(_audio->PlayingVolume("Sounds/musik"), 0.4f);
    EXPECT_EQ(_audio->playLog().back().source, "Musik");

    const TypeInfo* type = TypeRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    Argument arg;
    arg.kind = ArgKind::String;
    arg.s = "Sounds/salah";
    // Must hold before front() is used below, which is undefined on an empty list.
    ASSERT_EQ(type->FindOperations("PlayOneShot").size(), 1u);
    type->FindOperations("PlayOneShot").front()->call(*music, arg);
    EXPECT_TRUE(_audio->IsPlaying("Sounds/salah"));
    type->FindOperations("Stop").front()->call(*music, {});
    EXPECT_FALSE(music->isPlaying());

    // A copy carries the fields and plays on creation too.
    Node* copy = _engine->Instantiate(*result.root());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip().path, "Sounds/musik");
    EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
    EXPECT_TRUE(copied->isPlaying());
    // The streamed text is evaluated only if the check fails, that is when there is at least one
    // line, so front() is not reached on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// Adds no modules to the engine; AudioModule::Of still finds one that logs the sound. A log of
// size 1 in the second round shows that nothing is carried over from the first engine.
TEST(AudioWithoutModule, AnEngineWithoutAnAudioModuleStillTracksSound) {
    RegisterAudioTypes();
    testing::TempFolder assets;
    WriteFile(assets.path() / "Sounds/salah.wav", WavBytes(11025));
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(assets.path());
    for (int round = 0; round < 2; ++round) {  // a new engine gets a fresh silent module
        Engine engine;
        auto* source = engine.sceneRoot().CreateChild("Speaker")->AddComponent<AudioSource>();
        source->PlayOneShot("Sounds/salah");
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(AudioModule::Of(engine).playLog().size(), 1u);
        // 32 frames of 1/64 s are the 0.5 s of the clip.
        for (int i = 0; i < 32; ++i) engine.RunFrame(kStep);
        EXPECT_FALSE(source->isPlaying());
    }
    Resources::SetRoot(oldRoot);
}

}  // namespace
}  // namespace platform
