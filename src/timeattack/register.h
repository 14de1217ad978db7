// Registers the time-attack components (TimeAttackControl, HeartHandler, ChalengeGameOver,
// ChalengeQuitMenu) and TimeAttackState.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray::TimeAttack {
void RegisterTimeAttackTypes();
// The time-attack library's part of the app's set-up: its types, and the challenge pool as
// drawn forgotten between games in one process.
void RegisterTimeAttackLibrary(platform::AppSetup& app);
}
