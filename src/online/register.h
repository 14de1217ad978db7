#pragma once

namespace Orvex::Lumiray {

// The news feed, the more-games list, the question form and their paging view.
void RegisterOnlineTypes();
// Points the news panel at the main menu (MainMenuManager), when the game has one.
void UseMainMenuForNews();

}  // namespace Orvex::Lumiray
