// LevelHud: how a level makes the level scene's HUD part of its puzzle. Before a HUD control
// does its normal action, the scene asks the current level whether one of its pieces claims
// that control (LevelHud::Answer); a claiming piece answers (a win, a wrong move, a call of
// its bindings) and the normal action is skipped unless the piece keeps it.
//
//   control        the scene asks from                   normal action
//   Pause          PauseMenuPopUp::CallPauseMenu          the pause panel (button or back key)
//   Hint, Skip     HintPanel::CallHintPanel               the hint / skip face of the hint panel
//   LevelCounter   a tap on the counter pill              none
//   Coins          a tap on the coin counter              none
//   CoinDrag       a coin dragged out of the coin counter none (the balance never changes)
//   Energy         a tap on the energy pill               none
//
// The counter, coin and energy pills take no taps in the scene (a tap passes through to the
// level below). A claiming piece asks LevelHud::Watch for its control: the control's node then
// gets a catcher: a pill takes taps only while the current level claims it, and a claimed
// control dragged out of the HUD and let go over the level is used as a tap would use it.
#pragma once

#include "platform/core/math.h"

namespace platform {
class Node;
}

namespace Orvex::Lumiray {

class LevelParent;

enum class HudControl { None = 0, LevelCounter = 1, Coins = 2, CoinDrag = 3, Energy = 4, Pause = 5, Hint = 6, Skip = 7 };

// A piece that makes a HUD control part of its level's puzzle (components in the level's tree).
class HudClaim {
public:
    virtual ~HudClaim() = default;
    virtual HudControl claimedControl() const = 0;
    // The control was used: the piece answers. True when the control's normal action must
    // still run.
    virtual bool OnHudUsed() = 0;
    // Whether the control dragged out of the HUD (for CoinDrag a coin) and let go at `at`
    // (canvas units) over `target` (the topmost node under the finger; null for none) lands
    // where the piece wants it.
    virtual bool AcceptsDropOn(platform::Node* target, platform::Vec2 at) const {
        (void)target;
        (void)at;
        return true;
    }
};

class LevelHud {
public:
    // Asked by the scene before a HUD control's normal action: true when the current level
    // claims the control and its pieces have answered; the caller then skips the action.
    static bool Answer(HudControl control);
    // Whether an active piece of the current level claims the control.
    static bool IsClaimed(HudControl control);
    // The level the HUD belongs to: the campaign's current level (null outside "Game Scene").
    static LevelParent* currentLevel();
    // The HUD node of a control in the current scene: the pill of the counter, coins and
    // energy, the button of pause, hint and skip. Null when the scene has none.
    static platform::Node* NodeOf(HudControl control);
    // Makes the control's HUD node answer its claims (idempotent): a pill takes taps while it
    // is claimed, and a claimed control dragged onto the level is used there.
    static void Watch(HudControl control);
    // Whether a claim of the control takes the control dragged out of the HUD and let go over target.
    static bool AcceptsDrop(HudControl control, platform::Node* target, platform::Vec2 at);
    // Whether a canvas point lies on the scene's HUD: the bars its controls sit on.
    static bool IsOverHud(platform::Vec2 at);
    // CoinDrag: a coin was let go over target; the claiming pieces that accept it answer.
    // False when none accepts it (the coin flies back).
    static bool DropCoin(platform::Node* target, platform::Vec2 at);
};

}  // namespace Orvex::Lumiray
