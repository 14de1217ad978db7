// Registers the time-attack components (TimeAttackControl, HeartHandler, ChalengeGameOver,
// ChalengeQuitMenu) and TimeAttackState.
#pragma once

namespace Orvex::Lumiray::TimeAttack {
void RegisterTimeAttackTypes();
}
