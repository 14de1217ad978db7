/*
 * Gives game-over panels their default share, their way back to the menu and their show and hide
 * switch. A share runs from the button through ShareImage to the scene's sharer, using one static
 * path common to all panels. Creation fills that path before it calls the derived panel's
 * OnCreation, so the derived step already finds one set.
 */
#include "panels/game_over_pop_up.h"

#include "links/share.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_group.h"
#include "play/scene_links.h"

namespace Orvex::Lumiray::Menu {

using platform::Log;

void GameOverPopUp::OnCreate() {
    // The data folder's screenshot file until a scene's controller hands over its own path.
    if (destinationPath.empty()) destinationPath = (platform::DataDir() / "screenshot.png").string();
    OnCreation();
}

void GameOverPopUp::OnShareButtonClick(bool isCoin) {
    (void)isCoin;
    ShareImage();
}

void GameOverPopUp::ShareImage() {
    if (ScreenshotSharer* sharer = ShareLinks::sharer()) {
        // A share already running is left alone: the second tap is dropped, not queued.
        if (!sharer->isBusy()) sharer->Share(destinationPath, titleShareText, contentShareText);
    } else {
        Log::Warning("Screenshot share is not available");
    }
}

void GameOverPopUp::BackToMenu(bool backToLevel) {
    // Both settings are static and outlive the scene, so they are made before the load; a slowed
    // or stopped time scale would otherwise carry into the menu.
    platform::Time::SetTimeScale(1);
    SceneLinks::isGoingToLevelSelect = backToLevel;
    if (platform::Engine* e = engine()) e->LoadScene("Main Menu");
}

void GameOverPopUp::ApplyGroup(platform::UiGroup& group, bool isVisible) {
    group.alpha = isVisible ? 1.0f : 0.0f;
    // Alpha 0 alone would leave an invisible panel that still catches taps, so input goes with it.
    group.blocksInput = isVisible;
    group.interactable = isVisible;
}

void GameOverPopUp::SetCanvasGroup(platform::Node* object, bool isVisible) {
    if (!object) return;
    if (auto* group = object->GetComponent<platform::UiGroup>()) ApplyGroup(*group, isVisible);
    else Log::Warning("There's no canvas group component at game object " + object->name());
}

void GameOverPopUp::SetCanvasGroup(platform::UiGroup* group, bool isVisible) {
    if (!group) return;
    ApplyGroup(*group, isVisible);
    group->node().SetActive(isVisible);
}

void GameOverPopUp::Register(platform::TypeRegistry& r) {
    r.Type<GameOverPopUp>("GameOverPopUp")
        .Field("contentShareText", &GameOverPopUp::contentShareText)
        .Field("titleShareText", &GameOverPopUp::titleShareText)
        .Field("shareButton", &GameOverPopUp::shareButton)
        .Operation("OnShareButtonClick", &GameOverPopUp::OnShareButtonClick)
        .Operation("BackToMenu", &GameOverPopUp::BackToMenu);
}

}  // namespace Orvex::Lumiray::Menu
