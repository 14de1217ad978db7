// The user-data library's part of the app's set-up: the example component that registers a
// player on the user-data server, and the game key it sent, forgotten between games in one process.
#pragma once

#include "platform/core/app_setup.h"

namespace OrvexStudio::Vexa::UserData::Drive {
void RegisterUserDataLibrary(platform::AppSetup& app);
}  // namespace OrvexStudio::Vexa::UserData::Drive
