/*
 * Has an app reset call the energy handler's own reset of its process state.
 */
#include "energy/register.h"

#include "energy/energy_handler.h"

namespace Orvex::Lumiray {

void RegisterEnergyLibrary(platform::AppSetup& app) { app.OnReset(&EnergyHandler::ResetProcessState); }

}  // namespace Orvex::Lumiray
