// How the campaign scene reaches components of the subsystems built on top of it (in-game
// panels, sound, effects, the main menu, the time-attack scene). Those components implement
// these interfaces next to their own base; the campaign code finds them on the nodes the
// scene names (a dynamic cast, so no build dependency runs the wrong way) or through the
// process-wide slots below, and skips the call with its log line when nothing is there.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "progress/level_package.h"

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

// The falling-particle effect of a panel.
class ParticleRain {
public:
    virtual ~ParticleRain() = default;
    virtual void StartRaining() = 0;
    virtual void StopRaining() {}
};

// The avatar pop-up animation run on wrong moves of levels that ask for it.
class AvatarPopUp {
public:
    virtual ~AvatarPopUp() = default;
    virtual void Move() = 0;
};

// The cue of a wrong answer over the level (a flash, the mascot's giggle).
class WrongAnswerEffect {
public:
    virtual ~WrongAnswerEffect() = default;
    virtual void Play() = 0;
};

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

// The screenshot share of a scene.
class ScreenshotSharer {
public:
    virtual ~ScreenshotSharer() = default;
    // Captures the screen into path and hands it to the share chooser with the two texts.
    virtual void Share(const std::string& path, const std::string& title, const std::string& message) = 0;
    // A share started and not yet handed over: a second press must not start (or pay) again.
    virtual bool isBusy() const { return false; }
};

// The scene-wide owner of the energy popup: the level controller, the main menu or the
// question form. The popup reports its state to whichever owner lives in the scene.
class EnergyPopupOwner {
public:
    virtual ~EnergyPopupOwner() = default;
    // Whether the owner's state says the popup is open (EnergyMenu, EnergyShop, its popup flag).
    virtual bool IsEnergyPopupOpen() const = 0;
    // The popup starts sliding in: the owner records its state and switches to the popup's.
    virtual void OnEnergyPopupOpening() = 0;
    // The popup has slid out: the owner goes back to the state it had before.
    virtual void OnEnergyPopupClosed() = 0;
    // The scene's one sliding flag.
    virtual bool isPopUpTranslating() const = 0;
    virtual void SetIsPopUpTranslating(bool moving) = 0;
    // Whether the button sound plays on a purchase (only the main menu asks for it).
    virtual bool PlaysBuySound() const { return false; }
};

// The scene-wide owner of the coin shop outside the level scene (the main menu): the shop
// reports its opening and closing so that the owner's state follows it. In the level scene
// the shop switches GameControl's state itself; a scene with neither keeps the shop's own
// open flag.
class CoinShopOwner {
public:
    virtual ~CoinShopOwner() = default;
    // Whether the owner's state says the shop is open (ShopMenu).
    virtual bool IsCoinShopOpen() const = 0;
    // The shop starts sliding in: the owner records its state and switches to the shop's.
    virtual void OnCoinShopOpening() = 0;
    // The shop has slid out: the owner goes back to its front state.
    virtual void OnCoinShopClosed() = 0;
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
    // The owner of the energy popup in the current scene (an EnergyPopupOwner).
    static inline platform::Handle<platform::Component> energyPopupOwner;
    // The menu opens on its package list when set (the menu's isGoingToLevelSelect).
    static inline bool isGoingToLevelSelect = false;
    // The challenge pool the menu hands to "Time Attack" (TimeAttackControl.levelPackage);
    // empty until the menu sets it, and the time-attack scene then uses its default pool.
    static inline std::optional<Data::LevelPackage> timeAttackPackage;
    // Share buttons are blocked while the notice banner shows (EnergyShopPopUp.isShareDelay).
    static inline bool isShareDelay = false;

    static CampaignSound* sound() { return dynamic_cast<CampaignSound*>(soundManager.get()); }
    // The one call for a button's sound (skipped while no sound manager lives).
    static void PlayButtonSound() {
        if (CampaignSound* s = sound()) s->PlayButtonSFX();
    }
    static CampaignFanfare* fanfare() { return dynamic_cast<CampaignFanfare*>(fanfareManager.get()); }
    static ScreenshotSharer* sharer() { return dynamic_cast<ScreenshotSharer*>(screenshotSharer.get()); }
    static EnergyPopupOwner* popupOwner() { return dynamic_cast<EnergyPopupOwner*>(energyPopupOwner.get()); }
    // The coin shop's owner: the popup owner or the main menu, when it implements CoinShopOwner.
    static CoinShopOwner* shopOwner() {
        if (auto* owner = dynamic_cast<CoinShopOwner*>(energyPopupOwner.get())) return owner;
        return dynamic_cast<CoinShopOwner*>(mainMenu.get());
    }
};

}  // namespace Orvex::Lumiray
