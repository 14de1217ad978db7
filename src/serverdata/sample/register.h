// The MySQL sample's part of the app's set-up: its component (MySQLCS).
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterMySqlSampleLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
