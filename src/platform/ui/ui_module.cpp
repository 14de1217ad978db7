#include "platform/ui/ui_module.h"

#include "platform/core/node.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace platform {

namespace {

bool HasUiWork(const Node& n) {
    for (auto& c : n.components()) {
        Component* p = c.get();
        if (dynamic_cast<LayoutGroup*>(p) || dynamic_cast<ContentSizeFitter*>(p) || dynamic_cast<ScrollRect*>(p)) return true;
    }
    return false;
}

void Collect(Node& n, std::vector<Handle<Node>>& out) {
    if (!n.activeSelf()) return;  // switching a node on changes the tree version
    if (HasUiWork(n)) out.emplace_back(&n);
    for (auto& ch : n.children()) Collect(*ch, out);
}

template <typename T>
T* Working(const Node& n) {
    for (auto& c : n.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !t->isDestroying()) return t;
    return nullptr;
}

// Sizes first, children before parents, so a list's content sees its entries' new sizes;
// then placement, parents before children, so a nested group lays out in its final box.
void RunLayout(const std::vector<Handle<Node>>& nodes) {
    for (std::size_t i = nodes.size(); i-- > 0;)
        if (Node* n = nodes[i].get(); n && n->activeInHierarchy())
            if (auto* f = Working<ContentSizeFitter>(*n)) f->Fit();
    for (const auto& h : nodes)
        if (Node* n = h.get(); n && n->activeInHierarchy())
            if (auto* g = Working<LayoutGroup>(*n)) g->Layout();
}

}  // namespace

void UiModule::Refresh(Engine& engine) {
    if (_version == TreeVersion() && _engine == &engine) return;
    _version = TreeVersion();
    _engine = &engine;
    _nodes.clear();
    Collect(engine.sceneRoot(), _nodes);
    Collect(engine.persistentRoot(), _nodes);
}

void UiModule::AfterFrame(Engine& engine) {
    InputField::ReleaseStaleFocus();
    Refresh(engine);
    RunLayout(_nodes);
    float dt = engine.unscaledDeltaTime();
    for (const auto& h : _nodes)
        if (Node* n = h.get(); n && n->activeInHierarchy())
            if (auto* s = Working<ScrollRect>(*n)) s->Step(dt);
}

void UiModule::LayoutNow(Node& root) {
    std::vector<Handle<Node>> nodes;
    Collect(root, nodes);
    RunLayout(nodes);
}

}  // namespace platform
