/*
 * Walks from a node up through its parents and rejects a point at the first enabled mask whose
 * rectangle misses it; without masks, any point is allowed.
 */
#include "platform/ui/rect_mask.h"

#include "platform/core/node.h"
#include "platform/core/registry.h"

namespace platform {

bool RectMask::Allows(const Node& node, Vec2 world) {
    for (const Node* n = &node; n && !n->isInvisibleRoot(); n = n->parent()) {
        for (auto& c : n->components()) {
            auto* m = dynamic_cast<const RectMask*>(c.get());
            if (m && m->enabled() && !m->isDestroying() && !n->rect().Contains(n->WorldToLocal(world))) return false;
        }
    }
    return true;
}

void RectMask::Register(TypeRegistry& r) { r.Type<RectMask>("RectMask"); }

}  // namespace platform
