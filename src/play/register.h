// The play library's part of the app's set-up: the campaign's types, and what one scene hands
// the next (the package being played, the links between the scenes), forgotten between games
// in one process.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterPlayLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
