/*
 * Hooks the services library into start-up: one manager's type goes into the shared type registry,
 * another's reset into the app's.
 */
#include "services/register.h"

#include "platform/core/registry.h"
#include "services/one_signal_manager.h"
#include "services/play_games_manager.h"

namespace Orvex::Lumiray {

void RegisterServicesLibrary(platform::AppSetup& app) {
    OneSignalManager::Register(platform::TypeRegistry::Instance());
    app.OnReset(&PlayGamesManager::ResetProcessState);
}

}  // namespace Orvex::Lumiray
