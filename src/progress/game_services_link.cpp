/*
 * Holds one pointer to the manager, which it does not own. Register overwrites it, and Unregister
 * clears it only on a match, so an old manager that goes late cannot remove its successor.
 */
#include "progress/game_services_link.h"

#include "platform/core/log.h"

namespace Orvex::Lumiray {

namespace {
AchievementReporter* g_manager = nullptr;
}

AchievementReporter* GameServicesLink::instance() {
    if (!g_manager) platform::Log::Info("Play Games is Null!");
    return g_manager;
}

AchievementReporter* GameServicesLink::Find() { return g_manager; }

void GameServicesLink::Register(AchievementReporter* manager) { g_manager = manager; }

void GameServicesLink::Unregister(AchievementReporter* manager) {
    if (g_manager == manager) g_manager = nullptr;
}

}  // namespace Orvex::Lumiray
