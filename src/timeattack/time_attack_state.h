// The phases of a time-attack run, as the mode declares them. The controller itself tracks
// its state with its own flags; the enumeration is there for layouts and later panels.
#pragma once

namespace Orvex::Lumiray::TimeAttack {

enum class TimeAttackState { NONE = -1, InGame = 0, PauseMenu = 1, GameOverMenu = 2 };

}  // namespace Orvex::Lumiray::TimeAttack
