// The progress library's part of the app's set-up: the save notice every engine shows above
// its scenes, and the player store as loaded, forgotten between games in one process.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray::Data {
void RegisterProgressLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray::Data
