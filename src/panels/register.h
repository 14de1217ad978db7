// Registers the panel components: ShopManager, EnergyShopPopUp, GameOverPopUp, QuizGameOver,
// HintPanel, PauseMenuPopUp and ScreenshotShare.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {
void RegisterPanelComponents();
// The panels library's part of the app's set-up: its components, and the share screenshots'
// files forgotten between games in one process (they lie in the data folder of the game).
void RegisterPanelsLibrary(platform::AppSetup& app);
}
