// The challenge pool: the package of quick levels the time attack draws from. The menu hands
// one over (SceneLinks::timeAttackPackage); without it the scene plays the default pool, the
// first package of the list "Data/challenge". Level names in a pool are resource paths below
// "Levels/" ("Tantangan/Paket 1/Kilat Ular").
#pragma once

#include <string_view>

#include "progress/level_package.h"

namespace Orvex::Lumiray::TimeAttack {

inline constexpr const char* kDefaultPoolList = "Data/challenge";

// The first package of the list stored under listResource; an empty package (and a log line)
// when the list is missing or holds none.
Data::LevelPackage LoadChallengePool(std::string_view listResource = kDefaultPoolList);

// The pool a new run plays: the menu's hand-over when set, else the default pool.
Data::LevelPackage CurrentChallengePool();

}  // namespace Orvex::Lumiray::TimeAttack
