/*
 * Registers the campaign's types and gives the app a reset function that puts the static state the
 * scenes share back to its defaults. Registering clears nothing itself.
 */
#include "play/register.h"

#include "links/popups.h"
#include "links/share.h"
#include "links/sound.h"
#include "play/campaign.h"
#include "play/game_control.h"
#include "play/scene_links.h"

namespace Orvex::Lumiray {

namespace {
void ForgetScenesHandOver() {
    GameControl::levelPackageId = -1;
    GameControl::levelPackage = {};
    GameControl::levelNameList.clear();
    // This one goes back to a folder name, not to empty like destinationPath.
    GameControl::levelFolder = "Levels";
    GameControl::destinationPath.clear();
    SoundLinks::soundManager.Reset();
    SoundLinks::fanfareManager.Reset();
    ShareLinks::screenshotSharer.Reset();
    ShareLinks::isShareDelay = false;
    PopupLinks::mainMenu.Reset();
    PopupLinks::energyPopupOwner.Reset();
    SceneLinks::isGoingToLevelSelect = false;
    // An empty optional, unlike an empty package, selects the time-attack scene's default pool.
    SceneLinks::timeAttackPackage.reset();
}
}  // namespace

void RegisterPlayLibrary(platform::AppSetup& app) {
    RegisterCampaignTypes();
    app.OnReset(&ForgetScenesHandOver);
}

}  // namespace Orvex::Lumiray
