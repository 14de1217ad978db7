// The canvas rectangle a node covers, for tests that check what lies over what on screen
// (a notice over a button, a label outside its button).
#pragma once

#include <algorithm>

#include "platform/core/node.h"

namespace platform::testing {

struct CanvasBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const CanvasBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(const CanvasBox& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// The axis-aligned box around the node's rectangle, corners mapped through its parents.
inline CanvasBox BoxOf(const Node& n) {
    const LocalRect r = n.rect();
    const Affine m = n.localToWorld();
    const Vec2 c[4] = {m.Apply(r.min()), m.Apply(r.max()), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
    CanvasBox b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec2& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

}  // namespace platform::testing
