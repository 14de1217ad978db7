// What one scene hands the next. The contracts the scenes reach each other's components
// through live below play, one header per concern in links/ (sound, share, popup owners,
// level panels, effects, the back key).
#pragma once

#include <optional>

#include "progress/level_package.h"

namespace Orvex::Lumiray {

struct SceneLinks {
    // The menu opens on its package list when set (the menu's isGoingToLevelSelect).
    static inline bool isGoingToLevelSelect = false;
    // The challenge pool the menu hands to "Time Attack" (TimeAttackControl.levelPackage);
    // empty until the menu sets it, and the time-attack scene then uses its default pool.
    static inline std::optional<Data::LevelPackage> timeAttackPackage;
};

}  // namespace Orvex::Lumiray
