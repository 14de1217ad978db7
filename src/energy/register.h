// The energy library's part of the app's set-up: the long-lived handler, forgotten between
// games in one process.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterEnergyLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
