#include "platform/ui/graphic.h"
#include "platform/ui/draw_context.h"

#include "platform/core/node.h"

namespace platform {

bool Graphic::HitTest(Vec2 world) const {
    const Node& n = node();
    return n.rect().Contains(n.WorldToLocal(world));
}

}  // namespace platform

namespace platform {

namespace {
DrawContext* g_drawContext = nullptr;
}

DrawContext* CurrentDrawContext() { return g_drawContext; }
void SetCurrentDrawContext(DrawContext* context) { g_drawContext = context; }

}  // namespace platform
