/*
 * Picks the package of levels a run plays, taking the one left in SceneLinks before loading a
 * list.
 */
#include "timeattack/challenge_pool.h"

#include <string>

#include "platform/core/log.h"
#include "play/scene_links.h"

namespace Orvex::Lumiray::TimeAttack {

Data::LevelPackage LoadChallengePool(std::string_view listResource) {
    std::vector<Data::LevelPackage> packages = Data::LoadLevelPackages(listResource);
    if (packages.empty()) {
        platform::Log::Warning("Challenge pool list " + std::string(listResource) + " holds no package");
        return {};
    }
    // The vector is local, so its first element can be moved out.
    return std::move(packages.front());
}

Data::LevelPackage CurrentChallengePool() {
    // Returned by value, so the caller gets its own copy.
    if (SceneLinks::timeAttackPackage) return *SceneLinks::timeAttackPackage;
    return LoadChallengePool();
}

}  // namespace Orvex::Lumiray::TimeAttack
