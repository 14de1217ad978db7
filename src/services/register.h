// The services library's part of the app's set-up: the push-notification placeholder's type,
// and the game-services manager forgotten between games in one process.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterServicesLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
