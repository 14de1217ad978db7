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
// level below). A claiming piece asks LevelHud::Watch for its control: the pill then gets a
// catcher that takes taps (and coin drags) only while the current level claims it.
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
    // CoinDrag: whether a coin let go over `target` (the topmost node under the finger; null
    // for none) lands where the piece wants it.
    virtual bool AcceptsCoinOn(platform::Node* target) const { (void)target; return true; }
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
    // Makes the pill of a tap or drag control take taps while it is claimed (idempotent).
    static void Watch(HudControl control);
    // CoinDrag: a coin was let go over target; the claiming pieces that accept it answer.
    // False when none accepts it (the coin flies back).
    static bool DropCoin(platform::Node* target);
};

}  // namespace Orvex::Lumiray
