// Registers the start-up, main menu, popup and notice components with the type registry.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray::Menu {
void RegisterMenuTypes();
// The menu library's part of the app's set-up: its types and the news panel pointed at the
// menu, both again between games in one process, with the April-fool notice forgotten.
void RegisterMenuLibrary(platform::AppSetup& app);
}
