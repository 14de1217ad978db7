// Registers the piece and view types (and their enumerations) with the type registry, with
// the level base's targetList. Safe to call more than once.
#pragma once

#include "platform/core/app_setup.h"

namespace Orvex::Lumiray {

void RegisterPieceTypes();

// The pieces library's part of the app's set-up: its piece and view types.
void RegisterPiecesLibrary(platform::AppSetup& app);
}  // namespace Orvex::Lumiray
