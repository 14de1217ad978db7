// Registers the start-up, main menu, popup and notice components with the type registry.
#pragma once

namespace Orvex::Lumiray::Menu {
void RegisterMenuTypes();
}
