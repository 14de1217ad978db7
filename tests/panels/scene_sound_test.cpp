// What "Game Scene" plays, on the silent output that keeps real clip lengths on the virtual
// clock: a correct answer, a wrong answer and a package clear, and the effects switch.
#include <algorithm>

#include "audio/sound_manager.h"
#include "platform/audio/audio_module.h"
#include "tests/panels/panels_fixture.h"

namespace panels_test {
namespace {

// Played and PlayedPrefix ask whether a clip was started since the last ClearLog, even if it has
// ended by now. IsPlaying asks whether it still sounds.
class SceneSoundTest : public PanelsTest {
protected:
    platform::AudioModule& audio() { return platform::AudioModule::Of(engine()); }
    bool Played(const std::string& clip) {
        const auto clips = audio().PlayedClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    bool PlayedPrefix(const std::string& prefix) {
        // rfind with position 0 can match at the very start alone, so this is a starts-with test.
        for (const auto& clip : audio().PlayedClips())
            if (clip.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(SceneSoundTest, CorrectWrongAndPackageClearEachSoundTheirClips) {
    StartScene(1);
    EXPECT_TRUE(audio().IsPlaying("Sounds/Lumiray - In Game"));

    audio().ClearLog();
    Tap(LevelPath("Uji Satu") + "/Wrong");
    EXPECT_TRUE(audio().IsPlaying("Sounds/salah"));
    EXPECT_FALSE(Played("Sounds/free-coin"));
    // The effect ends after its own length; the music goes on.
    host->Advance(audio().ClipLength("Sounds/salah") + 0.1);
    EXPECT_FALSE(audio().IsPlaying("Sounds/salah"));
    EXPECT_TRUE(audio().IsPlaying("Sounds/Lumiray - In Game"));

    // Drops the wrong answer's entry. With it still in the log, the check below that
    // "Sounds/salah" was not played would fail.
    audio().ClearLog();
    Tap(LevelPath("Uji Satu") + "/Right");
    EXPECT_TRUE(audio().IsPlaying("Sounds/free-coin"));
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare jawaban benar"));
    EXPECT_FALSE(Played("Sounds/salah"));
    // The next tap names "Uji Dua", so the move on from the cleared level has to be over first.
    host->Advance(4.2);

    Tap(LevelPath("Uji Dua") + "/Right");
    host->Advance(4.2);
    // The two earlier clears logged "fanfare jawaban benar". They must be gone before the last
    // check can show that the package clear leaves that clip out.
    audio().ClearLog();
    Tap(LevelPath("Uji Tiga") + "/Right");
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare Paket Komplit"));  // the sting replaces the music
    EXPECT_FALSE(audio().IsPlaying("Sounds/Lumiray - In Game"));
    EXPECT_EQ(SoundManager::Find()->musicType(), MusicType::LEVEL_COMPLETE);
    EXPECT_TRUE(PlayedPrefix("Sounds/fanfare Paket Komplit"));
    EXPECT_FALSE(Played("Sounds/fanfare jawaban benar"));
}

TEST_F(SceneSoundTest, TheEnergyRunningOutPlaysTheGameOverSting) {
    StartScene(1);
    audio().ClearLog();
    WrongUntilEnergy(0);
    EXPECT_TRUE(audio().IsPlaying("Sounds/fanfare game over"));
    EXPECT_TRUE(PlayedPrefix("Sounds/fanfare game over"));

}

TEST_F(SceneSoundTest, WithTheEffectsSwitchedOffOnlyTheMusicPlays) {
    StartScene(1);
    // Switched off after the scene has started, so the music is already playing and the taps below
    // are what could add an effect.
    SoundManager::Find()->SetIsPlayingSFX(false);
    audio().ClearLog();
    Tap(LevelPath("Uji Satu") + "/Wrong");
    Tap(LevelPath("Uji Satu") + "/Right");
    host->Advance(4.2);
    Tap(LevelPath("Uji Dua") + "/Right");
    host->Advance(4.2);
    Tap(LevelPath("Uji Tiga") + "/Right");
    // Here rfind gives 0 for a clip that begins with the music's prefix and npos for another one,
    // so "not npos" means the clip is music.
    for (const auto& clip : audio().PlayedClips())
        EXPECT_NE(clip.rfind("Sounds/Lumiray", 0), std::string::npos) << clip << " played with the effects off";
}

}  // namespace
}  // namespace panels_test
