/*
 * Fills the one type registry, pieces before levels, and offers that step to the app's set-up.
 */
#include "levels/register.h"

#include "levels/drag_levels.h"
#include "levels/shake_levels.h"
#include "levels/tap_levels.h"
#include "levels/word_levels.h"
#include "pieces/register.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray {

void RegisterLevelTypes() {
    RegisterPieceTypes();
    auto& r = platform::TypeRegistry::Instance();
    RegisterTapLevelTypes(r);
    RegisterWordLevelTypes(r);
    RegisterDragLevelTypes(r);
    // Comes after the tap levels, whose SequenceManager is the base of SequenceShakeManager.
    RegisterShakeLevelTypes(r);
}

void RegisterLevelsLibrary(platform::AppSetup&) { RegisterLevelTypes(); }

}  // namespace Orvex::Lumiray
