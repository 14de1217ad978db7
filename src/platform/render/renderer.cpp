#include "platform/render/renderer.h"

#include "platform/core/registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"

namespace platform {

void Renderer::Draw(Engine& engine) {
    // The clipping widgets may register after the renderer is made.
    auto& registry = TypeRegistry::Instance();
    if (!_rectMask) _rectMask = registry.Find(std::string_view("RectMask"));
    if (!_mask) _mask = registry.Find(std::string_view("Mask"));
    SetCurrentDrawContext(&_context);
    _context.BeginFrame();
    _drawn = 0;
    for (Node* root : {&engine.sceneRoot(), &engine.persistentRoot()}) {
        for (std::size_t i = 0; i < root->childCount(); ++i) DrawNode(*root->child(i), 1.f);
    }
}

bool Renderer::IsMask(const Component& c) const {
    if (!_rectMask && !_mask) return false;
    const TypeInfo* t = c.type();
    return t && ((_rectMask && t->IsA(_rectMask)) || (_mask && t->IsA(_mask)));
}

void Renderer::DrawNode(Node& node, float parentAlpha) {
    if (!node.activeSelf() || node.isDestroying()) return;
    // Same rule as UiGroup::EffectiveAlpha, carried down instead of walked up per node.
    float local = 1.f;
    bool ignoreParents = false, clip = false;
    for (const auto& c : node.components()) {
        if (!c->enabled() || c->isDestroying()) continue;
        if (auto* g = dynamic_cast<const UiGroup*>(c.get())) {
            if (!ignoreParents) {
                local *= g->alpha;
                ignoreParents = g->ignoreParentGroups;
            }
        } else if (!clip && IsMask(*c)) {
            clip = true;
        }
    }
    float alpha = ignoreParents ? local : parentAlpha * local;
    if (clip) _context.PushClip(node.localToWorld(), node.rect());
    if (alpha > 0) {
        for (std::size_t i = 0; i < node.components().size(); ++i) {
            Component* c = node.components()[i].get();
            if (!c->enabled() || c->isDestroying()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                g->Draw(_context, alpha);
                ++_drawn;
            }
        }
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) DrawNode(*node.child(i), alpha);
    if (clip) _context.PopClip();
}

}  // namespace platform
