#include "play/register.h"

#include "play/campaign.h"
#include "play/game_control.h"
#include "play/scene_links.h"

namespace Orvex::Lumiray {

namespace {
void ForgetScenesHandOver() {
    GameControl::levelPackageId = -1;
    GameControl::levelPackage = {};
    GameControl::levelNameList.clear();
    GameControl::levelFolder = "Levels";
    GameControl::destinationPath.clear();
    SceneLinks::soundManager.Reset();
    SceneLinks::fanfareManager.Reset();
    SceneLinks::screenshotSharer.Reset();
    SceneLinks::mainMenu.Reset();
    SceneLinks::timeAttackControl.Reset();
    SceneLinks::energyPopupOwner.Reset();
    SceneLinks::isGoingToLevelSelect = false;
    SceneLinks::timeAttackPackage.reset();
    SceneLinks::isShareDelay = false;
}
}  // namespace

void RegisterPlayLibrary(platform::AppSetup& app) {
    RegisterCampaignTypes();
    app.OnReset(&ForgetScenesHandOver);
}

}  // namespace Orvex::Lumiray
