// The sound manager and the fanfare manager on the silent output, which keeps real clip
// lengths on the virtual clock: what plays, the two switches, and the one kept instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <thread>

#include "app/game_setup.h"
#include "audio/effect_random.h"
#include "audio/fanfare_manager.h"
#include "audio/register.h"
#include "audio/sound_manager.h"
#include "links/sound.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_backend.h"
#include "platform/audio/register.h"
#include "platform/core/data_dir.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/store/settings.h"
#include "platform/testing/temp_folder.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "progress/stored_keys.h"
#include "platform/setup/engine_setup.h"

namespace {

using namespace Orvex::Lumiray;
using platform::Settings;

// Each test gets its own settings folder, a virtual clock and a fresh host with a silent output,
// so switches, timing and played clips start from the same point. AddSoundManager and AddFanfare
// put the two managers into the scene, and the audio module's log and playing list tell what was
// heard.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::Layouts::ClearCache();
        platform::SetDataDir(dir.path());
        // Reopened after the data folder is set, so the store reads this test's empty folder and
        // the switches start from their defaults.
        Settings::Reopen();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        platform::RegisterEngineTypes();
        RegisterAudioComponents();
        // Clears process-wide state before a host exists, so that a manager of an earlier test is
        // not taken for the live one.
        lumiray::ResetProcessState();
        MakeHost();
    }
    void TearDown() override {
        host.reset();
        lumiray::ResetProcessState();
        platform::Clock::UseSystem();
    }
    // The silent output is the default; the device output is for the test that measures the real
    // mix. Only the tween and sound phases are requested, which cover the fades and the clips.
    void MakeHost(platform::AudioOutput output = platform::AudioOutput::Silent) {
        host = std::make_unique<platform::HeadlessHost>([output](platform::Engine& e) {
            platform::AddStandardModules(e, {.phases = {platform::ModulePhase::Tweens, platform::ModulePhase::Sound},
                                             .headless = output == platform::AudioOutput::Silent});
        });
    }
    platform::Engine& engine() { return host->engine(); }
    platform::AudioModule& audio() { return platform::AudioModule::Of(engine()); }

    // Returns the live manager, not necessarily the copy just made: while an earlier one lives,
    // the new copy removes itself and the earlier one comes back.
    SoundManager* AddSoundManager() {
        platform::LayoutResult r = platform::Layouts::Instantiate("Templates/Sound Manager", engine().sceneRoot());
        host->Frame();
        return SoundManager::Find();
    }
    FanfareManager* AddFanfare() {
        auto n = std::make_unique<platform::Node>("Fanfare Manager");
        n->AddComponent<platform::AudioSource>();
        auto* f = n->AddComponent<FanfareManager>();
        // _winFanfare is left empty on purpose, so that OnCreate has to look it up; the lists are
        // never looked up and must be filled here.
        f->levelCompleteFanfare = {{"Sounds/fanfare Paket Komplit"}, {"Sounds/fanfare Paket Komplit 2"}};
        f->gameOverFanfare = {{"Sounds/fanfare game over"}, {"Sounds/fanfare game over 3"}};
        engine().sceneRoot().AddChild(std::move(n));  // created here, with its fields set
        // The scene root owns the node after the move, so this pointer is good only as long as the
        // scene keeps it.
        return f;
    }
    bool Played(const std::string& clip) {
        auto log = audio().PlayedClips();
        return std::find(log.begin(), log.end(), clip) != log.end();
    }

    platform::testing::TempFolder dir{"sound"};
    std::unique_ptr<platform::HeadlessHost> host;
};

TEST_F(SoundTest, FirstRunPlaysMusicAndEffectsAndLooksUpTheMissingClips) {
    SoundManager* sound = AddSoundManager();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(SoundLinks::sound(), sound);
    EXPECT_TRUE(sound->isPlayingMusic());
    EXPECT_TRUE(sound->isPlayingSFX());
    EXPECT_EQ(sound->sfxButton.path, "Sounds/button sfx");
    EXPECT_EQ(sound->wrongMove.path, "Sounds/salah");
    EXPECT_EQ(sound->coinCringing.path, "Sounds/free-coin");
    EXPECT_EQ(sound->randomClick.path, "Sounds/random click");
    EXPECT_EQ(sound->_sfxGameOver.path, "Sounds/fanfare game over");
    EXPECT_EQ(sound->_sfxLevelComplete.path, "Sounds/fanfare Paket Komplit");

    sound->PlayMusic(MusicType::MAIN_MENU, true);
    EXPECT_EQ(sound->musicType(), MusicType::MAIN_MENU);
    EXPECT_TRUE(sound->IsHasSameClip(MusicType::MAIN_MENU));
    EXPECT_FALSE(sound->IsHasSameClip(MusicType::GAME_SCENE));
    // A sting type has no music clip to compare with, so the answer is false whatever the channel
    // holds.
    EXPECT_FALSE(sound->IsHasSameClip(MusicType::LEVEL_FAIL));
    EXPECT_TRUE(audio().IsPlaying("Sounds/Lumiray - Main Menu Pendek"));

    // Effects ride over the music; a clip plays for its real length on the virtual clock.
    sound->OnWrongAnswerSound();
    EXPECT_TRUE(audio().IsPlaying("Sounds/salah"));
    // The extra 0.05 s carries the clock just past the end of the clip.
    host->Advance(audio().ClipLength("Sounds/salah") + 0.05);
    EXPECT_FALSE(audio().IsPlaying("Sounds/salah"));
    EXPECT_TRUE(audio().IsPlaying("Sounds/Lumiray - Main Menu Pendek"));

    // A sting replaces the music.
    sound->StopChannel();
    sound->GameOver();
    EXPECT_EQ(sound->musicType(), MusicType::LEVEL_FAIL);
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare game over"));
    EXPECT_FALSE(audio().IsPlaying("Sounds/Lumiray - Main Menu Pendek"));
}

TEST_F(SoundTest, TheSwitchesAreStoredAndSilenceTheirSounds) {
    SoundManager* sound = AddSoundManager();
    sound->PlayMusic(MusicType::GAME_SCENE, true);
    sound->SetIsPlayingSFX(false);
    sound->SetIsPlayingMusic(false);
    sound->Save();
    // The fallback is 1, so a switch that was never written would read as 1 and fail the check.
    EXPECT_EQ(Settings::Plain().GetInt(Data::StoredKeys::music, 1), 0);
    EXPECT_EQ(Settings::Plain().GetInt(Data::StoredKeys::sfx, 1), 0);

    // Drops the music start from the log, so that an empty log afterwards means no effect got
    // through.
    audio().ClearLog();
    // Covers both routes, the one-shots through Effect and the two stings through Sting, since
    // each checks the switch for itself.
    for (auto effect : {&SoundManager::PlayButtonSFX, &SoundManager::CoinSound, &SoundManager::OnWrongAnswerSound,
                        &SoundManager::RandomClickSound, &SoundManager::Giggle, &SoundManager::GameOver,
                        &SoundManager::LevelComplete})
        (sound->*effect)();
    EXPECT_TRUE(audio().PlayedClips().empty());
    // The sting does not take the music's place on the channel.
    EXPECT_TRUE(sound->IsHasSameClip(MusicType::GAME_SCENE));

    // Asks for music while its switch is off: the channel is stopped instead and the type falls
    // back to NONE.
    sound->PlayMusic(MusicType::GAME_SCENE, true);
    EXPECT_EQ(sound->musicType(), MusicType::NONE);
    EXPECT_FALSE(sound->isPlayingBGMusic());
    // Restarting "the channel" must not bring the switched-off music back.
    sound->PlayChannel();
    EXPECT_FALSE(sound->isPlayingBGMusic());

    // A new run reads the stored switches.
    host.reset();
    // Order matters: the old host is gone before the state is cleared, and the new host comes
    // last. The settings folder stays the same, so the new manager's OnCreate reads the zeros
    // saved above.
    lumiray::ResetProcessState();
    MakeHost();
    sound = AddSoundManager();
    EXPECT_FALSE(sound->isPlayingMusic());
    EXPECT_FALSE(sound->isPlayingSFX());
}

TEST_F(SoundTest, OneSoundManagerLivesAcrossSceneLoads) {
    SoundManager* first = AddSoundManager();
    first->PlayMusic(MusicType::MAIN_MENU, true);
    // Loading a scene replaces the scene's nodes; the manager survives because OnCreate asked for
    // its node to be kept.
    ASSERT_TRUE(engine().LoadSceneNow("Demo"));
    host->Frame();
    EXPECT_EQ(SoundManager::Find(), first);
    EXPECT_TRUE(audio().IsPlaying("Sounds/Lumiray - Main Menu Pendek"));  // the music goes on

    // The next scene's copy gives way to the live one.
    AddSoundManager();
    host->Frame();
    EXPECT_EQ(SoundManager::Find(), first);
    // Counts the direct children of both roots, since the kept node and a scene's own copy need
    // not hang under the same one.
    int managers = 0;
    for (platform::Node* root : {&engine().sceneRoot(), &engine().persistentRoot()})
        for (const auto& child : root->children()) managers += child->GetComponent<SoundManager>() ? 1 : 0;
    EXPECT_EQ(managers, 1);
}

TEST_F(SoundTest, AMissingClipIsOneLogLineAndSilence) {
    // The capture has to exist before AddChild, because the missing clips are reported while the
    // node is being created.
    platform::LogCapture log;
    auto n = std::make_unique<platform::Node>("Sound Manager");
    n->AddComponent<platform::AudioSource>();
    auto* sound = n->AddComponent<SoundManager>();
    // Built by hand and not from the template, so all effect clips start out empty and are looked
    // up below this folder, which must be set before the node joins the scene.
    sound->directoryPath = "Sounds/missing/";
    engine().sceneRoot().AddChild(std::move(n));
    EXPECT_EQ(log.Count("Sounds/missing/salah"), 1);
    // One call for each route: Effect drops an empty clip, while Sting sets it on the channel, and
    // neither may sound.
    sound->OnWrongAnswerSound();
    sound->GameOver();
    host->Frame();
    EXPECT_TRUE(audio().PlayingClips().empty());
}

TEST_F(SoundTest, FanfaresFollowTheEffectsSwitchAndComeBackAfterAFadeOut) {
    SoundManager* sound = AddSoundManager();
    FanfareManager* fanfare = AddFanfare();
    EXPECT_EQ(fanfare->_winFanfare.path, "Sounds/fanfare jawaban benar");
    platform::AudioSource* channel = fanfare->source();

    fanfare->PlayWinSound();
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare jawaban benar"));
    fanfare->StopAllSound();
    // Runs 0.1 s past the 0.65 s fade, so that its completion has stopped the channel.
    host->Advance(FanfareManager::kFadeSeconds + 0.1);
    EXPECT_FALSE(channel->isPlaying());
    // The finished fade leaves the volume at 0, which makes the 0.9 checked below proof that the
    // next fanfare raised it.
    EXPECT_FLOAT_EQ(channel->volume(), 0);

    // Every draw comes from the scene's list, at the fanfare volume.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        // The seeds only vary the draw; the check is that a clip comes from the list, not that
        // each clip gets its turn.
        EffectRandom::Seed(seed);
        fanfare->LevelCompleteSound();
        const std::string clip = channel->clip().path;
        EXPECT_TRUE(clip == "Sounds/fanfare Paket Komplit" || clip == "Sounds/fanfare Paket Komplit 2") << clip;
        EXPECT_FLOAT_EQ(channel->volume(), FanfareManager::kFanfareVolume);
    }
    channel->SetVolume(1);
    fanfare->GameOverSound();
    EXPECT_FLOAT_EQ(channel->volume(), 1);  // a louder channel stays as it is

    // Silences the channel and empties the log, so that a clip logged after this could only come
    // from the three calls below.
    channel->Stop();
    sound->SetIsPlayingSFX(false);
    audio().ClearLog();
    fanfare->PlayWinSound();
    fanfare->LevelCompleteSound();
    fanfare->GameOverSound();
    EXPECT_TRUE(audio().PlayedClips().empty());
}

}  // namespace

namespace {

TEST_F(SoundTest, AJingleLowersTheMusicWhileItSoundsAndTheMusicComesBack) {
    SoundManager* sound = AddSoundManager();
    FanfareManager* fanfare = AddFanfare();
    host->Frame();
    sound->PlayMusic(MusicType::GAME_SCENE, true);
    const std::string music = "Sounds/Lumiray - In Game";
    // Taken before the jingle starts, as the measure for both the lowered and the restored volume.
    const float full = audio().PlayingVolume(music);
    EXPECT_GT(full, 0.9f);

    fanfare->PlayWinSound();
    // Gives the ducking time to come down fully before the volume is compared with the duck gain.
    host->Advance(0.3);
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare jawaban benar"));
    EXPECT_NEAR(audio().PlayingVolume(music), full * platform::AudioModule::kDuckGain, 0.01f);
    // Effects on the sound manager's channel are not lowered: only the looping music is.
    sound->OnWrongAnswerSound();
    EXPECT_GT(audio().PlayingVolume("Sounds/salah"), 0.9f);

    // The jingle has already run for 0.3 s, so this wait ends 0.3 s after the music should be back
    // at full volume.
    host->Advance(audio().ClipLength("Sounds/fanfare jawaban benar") + platform::AudioModule::kDuckUpSeconds);
    EXPECT_FALSE(audio().IsPlaying("Sounds/fanfare jawaban benar"));
    EXPECT_NEAR(audio().PlayingVolume(music), full, 0.01f);
}

TEST_F(SoundTest, ACorrectStepPlaysItsSoftSoundOnlyWithEffectsOn) {
    SoundManager* sound = AddSoundManager();
    ASSERT_EQ(sound->correctMove.path, "Sounds/langkah benar");
    sound->CorrectMoveSound();
    EXPECT_TRUE(audio().IsPlaying("Sounds/langkah benar"));
    // Moves past the first sound before the switch goes off, and the cleared log then shows only
    // what the second call does.
    host->Advance(1);
    sound->SetIsPlayingSFX(false);
    audio().ClearLog();
    sound->CorrectMoveSound();
    EXPECT_TRUE(audio().PlayedClips().empty());
}

// A recorded session on SDL's dummy device (which consumes sound in real time): the music,
// the wrong-answer cue, the win jingle, the coin and the package-complete jingle all at once
// — the stack that used to clip — and the final mix holds no clipped sample.
TEST_F(SoundTest, TheStackedSoundsOfASessionNeverClipOnTheDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The silent host from SetUp is taken down before one with a device is made; the driver
    // variable is set first, because it is read when the device is opened.
    host.reset();
    MakeHost(platform::AudioOutput::Device);
    auto* mixer = dynamic_cast<platform::MixerBackend*>(&audio().backend());
    // The cast gives null when the backend is not the mixer, and the test stops here since there
    // would be no mix to measure.
    ASSERT_NE(mixer, nullptr) << "the dummy audio device did not open";
    ASSERT_TRUE(mixer->limiting());
    SoundManager* sound = AddSoundManager();
    FanfareManager* fanfare = AddFanfare();
    // With a single entry the draw is Range(0, 1), which gives 0, so the same jingle joins the
    // stack on every run.
    fanfare->levelCompleteFanfare = {{"Sounds/fanfare Paket Komplit"}};
    host->Frame();

    // The frames follow real time so that the ducking runs as in the game.
    auto run = [&](double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            // About one frame at 60 a second. The device takes sound in real time, so running the
            // frames without a pause would leave it almost nothing to mix.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            host->Frame();
        }
    };
    // The four runs add up to 3.05 s, and the calls between them start new sounds while the
    // looping music goes on, so the levels add up in the mix.
    sound->PlayMusic(MusicType::GAME_SCENE, true);
    run(0.4);
    sound->OnWrongAnswerSound();
    fanfare->PlayWinSound();
    sound->CoinSound();
    run(0.25);
    sound->OnWrongAnswerSound();
    sound->CorrectMoveSound();
    run(0.8);
    fanfare->LevelCompleteSound();
    sound->CoinSound();
    sound->OnWrongAnswerSound();
    run(1.6);

    const platform::MixStats stats = mixer->mixStats();
    // The floor of 1e-5 keeps the logarithm away from zero, so full silence prints as -100 dBFS.
    std::printf("recorded session: %llu samples, %llu clipped in the mix, %llu clipped out, %llu limited, "
                "peak %.2f dBFS\n",
                static_cast<unsigned long long>(stats.samples), static_cast<unsigned long long>(stats.clippedInMix),
                static_cast<unsigned long long>(stats.clippedOut), static_cast<unsigned long long>(stats.limited),
                20 * std::log10(std::max(stats.peak, 1e-5f)));
    EXPECT_GT(stats.samples, 44100u * 2u * 2u);  // the device really mixed the session
    EXPECT_GT(stats.peak, 0.1f);                 // and it was not silence
    // Two separate counts: samples beyond full scale while the sounds are added up, and samples
    // beyond it in the output. Both must be zero.
    EXPECT_EQ(stats.clippedInMix, 0u);
    EXPECT_EQ(stats.clippedOut, 0u);
    // A peak of 0.9 is about -0.9 dBFS, so the check asks for some room below full scale and not
    // just for the absence of clipping.
    EXPECT_LT(stats.peak, 0.9f);
}

}  // namespace
