// SoundManager: the one audio player that lives for the whole run. Its one channel plays
// the looping music of the menu and of the level scenes and, as one-shots on top, the
// short effects (button, wrong answer, correct step, coin, random click, giggle); the game-over and
// package-complete stings replace the music on that channel. It owns the two player
// switches, music and sound effects, stored as "lumiray music" / "lumiray sfx".
//
// Every scene instantiates Templates/Sound Manager: the first copy keeps its node across
// scene loads and puts itself in SoundLinks::soundManager; a later copy destroys itself
// while one lives.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "links/sound.h"

namespace platform {
class AudioSource;
}

namespace Orvex::Lumiray {

// clip when set; otherwise folder + name when that resource exists; otherwise empty (one
// log line: the effect then stays silent).
void LookUpClip(platform::ClipPath& clip, const std::string& folder, const char* name);

class SoundManager : public platform::Component, public CampaignSound {
public:
    // The live sound manager; logs "Sound manager singleton is null!" and gives null when none.
    static SoundManager* instance();
    // The live one without the log line (for code that only asks whether there is one).
    static SoundManager* Find() { return _instance.get(); }

    // ---- set with the template (an empty effect clip is looked up below directoryPath)
    platform::ClipPath inGameMusic;
    platform::ClipPath mainMenuMusic;
    platform::ClipPath sfxButton, coinCringing, wrongMove, randomClick;
    platform::ClipPath correctMove;  // a correct step that does not end the level
    platform::ClipPath giggle;  // never looked up
    std::string directoryPath = "Sounds/";
    platform::ClipPath _sfxGameOver, _sfxLevelComplete;

    MusicType musicType() const { return _musicType; }
    platform::AudioSource* source() const { return _source.get(); }

    // ---- CampaignSound
    bool isPlayingMusic() const override { return _isPlayingMusic; }
    bool isPlayingSFX() const override { return _isPlayingSFX; }
    void SetIsPlayingMusic(bool on) override { _isPlayingMusic = on; }
    void SetIsPlayingSFX(bool on) override { _isPlayingSFX = on; }
    void Save() override;
    void PlayMusic(MusicType type, bool playing) override;
    bool IsHasSameClip(MusicType type) const override;
    void PlayGameMusic() override { PlayMusic(MusicType::GAME_SCENE, true); }
    void RandomClickSound() override { Effect(randomClick); }
    void Giggle() override { Effect(giggle); }
    void CoinSound() override { Effect(coinCringing); }
    void OnWrongAnswerSound() override { Effect(wrongMove); }
    void PlayButtonSFX() override { Effect(sfxButton); }
    void CorrectMoveSound() override { Effect(correctMove); }
    void GameOver() override { Sting(_sfxGameOver, MusicType::LEVEL_FAIL); }
    void LevelComplete() override { Sting(_sfxLevelComplete, MusicType::LEVEL_COMPLETE); }
    void StopChannel() override;
    // Starts the channel's clip again; a music loop only while the music switch is on.
    void PlayChannel() override;
    bool isPlayingBGMusic() const override;

    // ---- lifecycle
    void OnCreate() override;
    void OnDestroy() override;

    // A clean process state for tests that start several runs in one process.
    static void ResetProcessState() { _instance.Reset(); }
    static void Register(platform::TypeRegistry& registry);

private:
    void Effect(const platform::ClipPath& clip);
    void Sting(const platform::ClipPath& clip, MusicType type);
    bool IsMusicClip(const platform::ClipPath& clip) const;

    static inline platform::Handle<SoundManager> _instance;

    bool _isPlayingMusic = true;
    bool _isPlayingSFX = true;
    MusicType _musicType = MusicType::NONE;
    bool _isDuplicate = false;
    platform::Handle<platform::AudioSource> _source;
};

}  // namespace Orvex::Lumiray
