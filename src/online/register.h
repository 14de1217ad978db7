#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {

// The news feed, the more-games list, the question form and their paging view.
void RegisterOnlineTypes();

// The online library's part of the app's set-up: its types, and the highlights seen once per
// process forgotten between games in one process.
void RegisterOnlineLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
