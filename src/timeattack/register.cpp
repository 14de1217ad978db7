/*
 * Enters the time attack's enum and components in the type registry and adds the app's reset hook.
 * RegisterTimeAttackLibrary calls RegisterTimeAttackTypes itself, so set-up code needs no separate
 * call.
 */
#include "timeattack/register.h"

#include "panels/register.h"
#include "platform/core/registry.h"
#include "timeattack/chalenge_game_over.h"
#include "timeattack/chalenge_quit_menu.h"
#include "timeattack/heart_handler.h"
#include "timeattack/time_attack_control.h"
#include "timeattack/time_attack_state.h"

namespace Orvex::Lumiray::TimeAttack {

void RegisterTimeAttackTypes() {
    RegisterPanelComponents();  // the game-over base (registers once)
    platform::TypeRegistry& r = platform::TypeRegistry::Instance();
    r.Enum<TimeAttackState>("TimeAttackState", {{"NONE", -1}, {"InGame", 0}, {"PauseMenu", 1}, {"GameOverMenu", 2}});
    TimeAttackControl::Register(r);
    HeartHandler::Register(r);
    ChalengeGameOver::Register(r);
    ChalengeQuitMenu::Register(r);
}

void RegisterTimeAttackLibrary(platform::AppSetup& app) {
    RegisterTimeAttackTypes();
    // levelPackage is static and outlives the scene's control, so it has to be emptied explicitly.
    app.OnReset([] { TimeAttackControl::levelPackage = {}; });
}

}  // namespace Orvex::Lumiray::TimeAttack
