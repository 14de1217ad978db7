// How the campaign's level scene reaches its pause and level-failed panels.
#pragma once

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

}  // namespace Orvex::Lumiray
