// Registers the piece and view types (and their enumerations) with the type registry, with
// the level base's targetList. Safe to call more than once.
#pragma once

namespace Orvex::Lumiray {

void RegisterPieceTypes();

}  // namespace Orvex::Lumiray
