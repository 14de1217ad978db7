// Registers the panel components: ShopManager, EnergyShopPopUp, GameOverPopUp, QuizGameOver,
// HintPanel, PauseMenuPopUp and ScreenshotShare.
#pragma once

namespace Orvex::Lumiray {
void RegisterPanelComponents();
}
