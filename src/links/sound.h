// The sound manager and the jingles as every scene reaches them: the contract the audio folder
// implements and the slot its long-lived manager fills.
#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Orvex::Lumiray {

// What the music channel of the sound manager is playing.
enum class MusicType { NONE = 0, MAIN_MENU = 1, GAME_SCENE = 2, LEVEL_COMPLETE = 3, LEVEL_FAIL = 4 };

// What every scene asks of the sound manager (kept across scenes).
class CampaignSound {
public:
    virtual ~CampaignSound() = default;
    virtual bool isPlayingMusic() const = 0;  // the music setting
    virtual bool isPlayingSFX() const = 0;    // the sound-effects setting
    virtual void SetIsPlayingMusic(bool on) = 0;
    virtual void SetIsPlayingSFX(bool on) = 0;
    virtual void Save() = 0;                  // stores both settings
    virtual void PlayMusic(MusicType type, bool playing) = 0;
    virtual bool IsHasSameClip(MusicType type) const = 0;
    virtual void PlayGameMusic() = 0;         // PlayMusic with GAME_SCENE and true
    virtual void RandomClickSound() = 0;
    virtual void Giggle() = 0;
    virtual void CoinSound() = 0;
    virtual void OnWrongAnswerSound() = 0;
    virtual void PlayButtonSFX() = 0;
    // The soft sound of a correct step that does not end the level.
    virtual void CorrectMoveSound() {}
    virtual void GameOver() = 0;              // the game-over sting on the music channel
    virtual void LevelComplete() = 0;         // the level-complete sting on the music channel
    virtual void StopChannel() = 0;
    virtual void PlayChannel() = 0;
    virtual bool isPlayingBGMusic() const = 0;
};

// The jingles of the level scenes.
class CampaignFanfare {
public:
    virtual ~CampaignFanfare() = default;
    virtual void PlayWinSound() = 0;
    virtual void LevelCompleteSound() = 0;
    virtual void GameOverSound() = 0;
    virtual void StopAllSound() = 0;
};

// The slots: each manager puts itself in its slot when created; a handle, so a destroyed
// one reads as absent.
struct SoundLinks {
    static inline platform::Handle<platform::Component> soundManager;    // a CampaignSound
    static inline platform::Handle<platform::Component> fanfareManager;  // a CampaignFanfare

    static CampaignSound* sound() { return dynamic_cast<CampaignSound*>(soundManager.get()); }
    static CampaignFanfare* fanfare() { return dynamic_cast<CampaignFanfare*>(fanfareManager.get()); }
    // The one call for a button's sound (skipped while no sound manager lives).
    static void PlayButtonSound() {
        if (CampaignSound* s = sound()) s->PlayButtonSFX();
    }
};

}  // namespace Orvex::Lumiray
