// Registers the level types of the tap, timing, sequence and word levels with their
// pieces (and, first, the piece and view types). Safe to call more than once.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {

void RegisterLevelTypes();

// The levels library's part of the app's set-up: its level types.
void RegisterLevelsLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
