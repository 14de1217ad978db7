#include "platform/ui/ui_draw.h"

#include <algorithm>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/ui/draw_context.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"

namespace platform {

namespace {

struct Bounds {
    float x0, y0, x1, y1;
    // Inclusive at the edges, so a node that merely touches the clip is still drawn.
    bool Overlaps(const Bounds& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Bounds CanvasBounds(const Affine& m, const LocalRect& r) {
    // Starts inside out, so the first corner sets all four sides. Taking all four corners keeps
    // the box right under rotation: a 2 by 2 rect turned 45 degrees gives one about 2.83 wide.
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
             std::numeric_limits<float>::lowest()};
    for (Vec2 c : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
        Vec2 p = m.Apply(c);
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    }
    return b;
}

// screen: the canvas, when what lies wholly beside it is left out (it cannot show, and a
// panel parked off screen would otherwise have its pictures made for the first frame).
void DrawNode(Node& n, DrawContext& ctx, float parentAlpha, const Bounds* clip, const Bounds* screen) {
    if (!n.activeSelf() || n.isDestroying()) return;
    // Same rule as UiGroup::EffectiveAlpha, carried down instead of walked up per node.
    float local = 1;
    bool ignoreParents = false, masked = false;
    for (auto& c : n.components()) {
        if (!c->enabled() || c->isDestroying()) continue;
        if (auto* g = dynamic_cast<UiGroup*>(c.get())) {
            if (!ignoreParents) {
                local *= g->alpha;
                ignoreParents = g->ignoreParentGroups;
            }
        } else if (dynamic_cast<RectMask*>(c.get())) {
            masked = true;
        }
    }
    // A hidden node's children are still walked: one may ignore the groups above it.
    float alpha = ignoreParents ? local : parentAlpha * local;
    if (!n.isInvisibleRoot() && alpha > 0) {
        const bool bounded = clip || screen;
        const Bounds b = bounded ? CanvasBounds(n.localToWorld(), n.rect()) : Bounds{};
        if (!clip || b.Overlaps(*clip)) {
            for (auto& c : n.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->enabled() || g->isDestroying()) continue;
                if (screen) {
                    // Pictures stay inside their rectangle; text may run past it, so it
                    // is left out only when it is far off (half a canvas).
                    Bounds s = *screen;
                    if (dynamic_cast<Text*>(g)) {
                        const float mx = (s.x1 - s.x0) / 2, my = (s.y1 - s.y0) / 2;
                        s = {s.x0 - mx, s.y0 - my, s.x1 + mx, s.y1 + my};
                    }
                    if (!b.Overlaps(s)) continue;
                }
                g->Draw(ctx, alpha);
            }
        }
    }
    if (n.childCount() == 0) return;
    Bounds inner{};
    const Bounds* childClip = clip;
    if (masked && !n.isInvisibleRoot()) {
        Affine m = n.localToWorld();
        LocalRect r = n.rect();
        inner = CanvasBounds(m, r);
        if (clip) inner = {std::max(inner.x0, clip->x0), std::max(inner.y0, clip->y0), std::min(inner.x1, clip->x1),
                           std::min(inner.y1, clip->y1)};
        childClip = &inner;
        ctx.PushClip(m, r);
    }
    for (std::size_t i = 0; i < n.childCount(); ++i) DrawNode(*n.child(i), ctx, alpha, childClip, screen);
    if (childClip != clip) ctx.PopClip();
}

}  // namespace

void DrawUiTree(Node& root, DrawContext& context) { DrawNode(root, context, 1, nullptr, nullptr); }

void CollectGraphics(Node& root, std::vector<Handle<Graphic>>& out) {
    if (root.isDestroying()) return;
    for (auto& c : root.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->isDestroying()) out.emplace_back(g);
    for (std::size_t i = 0; i < root.childCount(); ++i) CollectGraphics(*root.child(i), out);
}

void DrawUi(Engine& engine, DrawContext& context) {
    const Vec2 canvas = engine.canvasSize();
    const Bounds screen{0, 0, canvas.x, canvas.y};
    DrawNode(engine.sceneRoot(), context, 1, nullptr, &screen);
    DrawNode(engine.persistentRoot(), context, 1, nullptr, &screen);
}

}  // namespace platform
