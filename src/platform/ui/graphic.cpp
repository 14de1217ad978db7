/*
 * Decides whether a pointer lands on a graphic and which colour it is drawn with, and holds the
 * process-wide pointer to the current draw context.
 */
#include "platform/ui/graphic.h"
#include "platform/ui/draw_context.h"

#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_group.h"

namespace platform {

bool Graphic::HitTest(Vec2 world) const {
    const Node& n = node();
    // The rectangle is tested in node space, the masks with the untransformed canvas point.
    return n.rect().Contains(n.WorldToLocal(world)) && RectMask::Allows(n, world);
}

bool Graphic::AcceptsHit(Vec2 world) const {
    // HitTest is virtual, so an override changes what is accepted here too.
    return enabled() && !isDestroying() && raycastTarget && HitTest(world) && UiGroup::HitsAllowed(node());
}

Color Graphic::DrawColor(float groupAlpha) const {
    // Group alpha scales only alpha: 0.5 × 0.5 × 1 × 0.5 gives 0.125.
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a * shownAlpha * groupAlpha};
}

void Graphic::Register(TypeRegistry& r) {
    r.Type<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetRaycastTarget", &Graphic::SetRaycastTarget)
        .Operation("SetAlpha", &Graphic::SetAlpha);
}

}  // namespace platform

namespace platform {

namespace {
// Not owned: whoever sets it must clear it before the context dies.
DrawContext* g_drawContext = nullptr;
}

DrawContext* CurrentDrawContext() { return g_drawContext; }
void SetCurrentDrawContext(DrawContext* context) { g_drawContext = context; }

}  // namespace platform
