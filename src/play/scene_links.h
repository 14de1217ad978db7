// How the campaign scene reaches its panels (pause, level failed), and what one scene hands
// the next. The contracts of the other concerns live below play, one header each in links/
// (sound, share, popup owners, effects); SceneLinks keeps their slots under its old names.
// Components implement these interfaces next to their own base; callers find them by a
// dynamic cast or a slot, and skip the call with its log line when nothing is there.
#pragma once

#include <optional>
#include <string>

#include "links/effects.h"
#include "links/popups.h"
#include "links/share.h"
#include "links/sound.h"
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

// What one scene hands the next, and the per-concern slots under the names the scenes have
// long used (each is the slot of its contract in links/).
struct SceneLinks {
    static inline platform::Handle<platform::Component>& soundManager = SoundLinks::soundManager;
    static inline platform::Handle<platform::Component>& fanfareManager = SoundLinks::fanfareManager;
    static inline platform::Handle<platform::Component>& screenshotSharer = ShareLinks::screenshotSharer;
    // Present while the main menu's controller lives (the energy icons then follow the energy).
    static inline platform::Handle<platform::Component>& mainMenu = PopupLinks::mainMenu;
    // Present while the time-attack controller lives.
    static inline platform::Handle<platform::Component> timeAttackControl;
    static inline platform::Handle<platform::Component>& energyPopupOwner = PopupLinks::energyPopupOwner;
    // The menu opens on its package list when set (the menu's isGoingToLevelSelect).
    static inline bool isGoingToLevelSelect = false;
    // The challenge pool the menu hands to "Time Attack" (TimeAttackControl.levelPackage);
    // empty until the menu sets it, and the time-attack scene then uses its default pool.
    static inline std::optional<Data::LevelPackage> timeAttackPackage;
    static inline bool& isShareDelay = ShareLinks::isShareDelay;

    static CampaignSound* sound() { return SoundLinks::sound(); }
    static CampaignFanfare* fanfare() { return SoundLinks::fanfare(); }
    static void PlayButtonSound() { SoundLinks::PlayButtonSound(); }
    static ScreenshotSharer* sharer() { return ShareLinks::sharer(); }
    static EnergyPopupOwner* popupOwner() { return PopupLinks::popupOwner(); }
    static CoinShopOwner* shopOwner() { return PopupLinks::shopOwner(); }
};

}  // namespace Orvex::Lumiray
