#include "platform/ui/graphic.h"

#include "platform/core/node.h"

namespace platform {

bool Graphic::HitTest(Vec2 world) const {
    const Node& n = node();
    return n.rect().Contains(n.WorldToLocal(world));
}

}  // namespace platform
