/*
 * Enters the pieces, their views and the enumerations they use in the one shared type registry.
 * The level base comes first, then the enumerations, ComponentObject and the types built on it.
 * Larger groups are handed to their own registering functions, and the app's set-up reaches it all
 * through RegisterPiecesLibrary.
 */
#include "pieces/register.h"

#include "pieces/component_object.h"
#include "pieces/device_pieces.h"
#include "pieces/drag_pieces.h"
#include "pieces/gesture_pieces.h"
#include "pieces/letter_tiles.h"
#include "pieces/motion_pieces.h"
#include "pieces/responders.h"
#include "pieces/transform_view.h"
#include "pieces/types.h"
#include "pieces/views/views.h"
#include "platform/core/registry.h"
#include "platform/tween/register.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "play/puzzle_level.h"

namespace Orvex::Lumiray {

void RegisterPieceTypes() {
    auto& r = platform::TypeRegistry::Instance();
    platform::RegisterTweenTypes();  // the Ease of SwitchColor
    // A LevelParent that is already registered is kept as it is.
    if (!r.Of<LevelParent>()) LevelParent::Register(r);
    r.Enum<RespondType>("RespondType", {{"None", 0}, {"Deactivate", 1}, {"MoveTo", 2}});
    // The numbers must stay equal to those of the enum in types.h.
    r.Enum<TiltType>("TiltType", {{"None", 0}, {"Berdiri", 1}, {"BerdiriTerbalik", 2}, {"MiringKanan", 3},
                                  {"MiringKiri", 4}, {"Telentang", 5}, {"Tengkurap", 6}});
    Components::ComponentObject::Register(r);
    LevelParent::RegisterTargetList<Components::ComponentObject>(r);
    Components::View::TransformView::Register(r);
    Components::SwitchSprite::Register(r);
    Components::SwitchSprites::Register(r);
    Components::VanishObject::Register(r);
    CoinCounter::Register(r);
    RotateThing::Register(r);
    IdleOnHandler::Register(r);
    IdleOffHandler::Register(r);
    Components::JumbleButton::Register(r);
    Components::JumbleComponent::Register(r);
    // The views also register TranslateType, which the motion pieces further down use for their
    // moveType.
    Components::View::RegisterViewTypes(r);
    Components::RegisterDragPieceTypes(r);
    Components::RegisterMotionPieceTypes(r);
    Components::RegisterGesturePieceTypes(r);
    Components::RegisterDevicePieceTypes(r);
}

void RegisterPiecesLibrary(platform::AppSetup&) { RegisterPieceTypes(); }

}  // namespace Orvex::Lumiray
