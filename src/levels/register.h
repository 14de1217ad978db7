// Registers the level types of the tap, timing, sequence and word levels with their
// pieces (and, first, the piece and view types). Safe to call more than once.
#pragma once

namespace Orvex::Lumiray {

void RegisterLevelTypes();

}  // namespace Orvex::Lumiray
