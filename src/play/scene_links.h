// How the campaign scene reaches components of the subsystems built on top of it (in-game
// panels, sound, effects, the main menu, the time-attack scene). Those components implement
// these interfaces next to their own base; the campaign code finds them on the nodes the
// scene names (a dynamic cast, so no build dependency runs the wrong way) or through the
// process-wide slots below, and skips the call with its log line when nothing is there.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Orvex::Lumiray {

class GameControl;

// The pause panel (child 0 of the pause holder).
class PauseMenuPanel {
public:
    virtual ~PauseMenuPanel() = default;
    virtual void CallPauseMenu() = 0;  // opens the panel
    virtual void CheckActive() = 0;    // switches the panel on while the state is PauseMenu
};

// The level-failed / package-complete panel driver (on the level-failed holder).
class LevelFailedPanel {
public:
    virtual ~LevelFailedPanel() = default;
    virtual bool isOpen() const = 0;
    virtual void SetIsOpen(bool open) = 0;
    virtual GameControl* gameControl() const = 0;
    virtual void SetGameControl(GameControl* control) = 0;
};

// The energy popup's driver (child 0 of the energy popup holder).
class EnergyShopPanel {
public:
    virtual ~EnergyShopPanel() = default;
    virtual void CheckActive() = 0;
};

// The falling-particle effect of a panel.
class ParticleRain {
public:
    virtual ~ParticleRain() = default;
    virtual void StartRaining() = 0;
};

// The avatar pop-up animation run on wrong moves of levels that ask for it.
class AvatarPopUp {
public:
    virtual ~AvatarPopUp() = default;
    virtual void Move() = 0;
};

// What the level scenes ask of the sound manager (kept across scenes).
class CampaignSound {
public:
    virtual ~CampaignSound() = default;
    virtual bool isPlayingMusic() const = 0;  // the music setting
    virtual void PlayGameMusic() = 0;         // PlayMusic with GAME_SCENE and true
    virtual void CoinSound() = 0;
    virtual void OnWrongAnswerSound() = 0;
    virtual void PlayButtonSFX() = 0;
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

// The screenshot share of a scene.
class ScreenshotSharer {
public:
    virtual ~ScreenshotSharer() = default;
    // Captures the screen into path and hands it to the share chooser with the two texts.
    virtual void Share(const std::string& path, const std::string& title, const std::string& message) = 0;
};

// Process-wide slots: each component puts itself in its slot when created; a handle, so a
// destroyed component reads as absent.
struct SceneLinks {
    static inline platform::Handle<platform::Component> soundManager;     // a CampaignSound
    static inline platform::Handle<platform::Component> fanfareManager;   // a CampaignFanfare
    static inline platform::Handle<platform::Component> screenshotSharer; // a ScreenshotSharer
    // Present while the main menu's controller lives (the energy icons then follow the energy).
    static inline platform::Handle<platform::Component> mainMenu;
    // Present while the time-attack controller lives.
    static inline platform::Handle<platform::Component> timeAttackControl;
    // The menu opens on its package list when set (the menu's isGoingToLevelSelect).
    static inline bool isGoingToLevelSelect = false;

    static CampaignSound* sound() { return dynamic_cast<CampaignSound*>(soundManager.get()); }
    static CampaignFanfare* fanfare() { return dynamic_cast<CampaignFanfare*>(fanfareManager.get()); }
    static ScreenshotSharer* sharer() { return dynamic_cast<ScreenshotSharer*>(screenshotSharer.get()); }
};

}  // namespace Orvex::Lumiray
