// GameDifficulty: the difficulty of a level, in the package lists and on the level itself.
#pragma once

namespace Orvex::Lumiray {

enum class GameDifficulty { None = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };

}  // namespace Orvex::Lumiray
