/*
 * Keeps a scene's open panels in opening order and routes a back press through them. Panels and
 * scene controllers come in through the free functions at the bottom, which find the stack from
 * the component's engine; opening a panel or setting an action may create it, closing or clearing
 * does not. OnFrame polls the key, and Back offers a press from the top down, then to the scene's
 * action. The entries are handles, so a destroyed panel reads as null and is skipped.
 */
#include "sliding/panel_stack.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/input/input.h"

namespace Orvex::Lumiray::Panels {

namespace {
platform::Engine* EngineOf(const platform::Component& member) { return member.nodePtr() ? member.engine() : nullptr; }
}  // namespace

PanelStack* PanelStack::Find(platform::Engine* engine) {
    if (!engine) return nullptr;
    // A node already being destroyed is passed over, so Of makes a fresh stack instead of handing
    // out one about to vanish.
    for (const auto& child : engine->sceneRoot().children())
        if (!child->isDestroying() && child->name() == kNodeName)
            if (auto* stack = child->GetComponent<PanelStack>()) return stack;
    return nullptr;
}

PanelStack* PanelStack::Of(const platform::Component& member) {
    platform::Engine* e = EngineOf(member);
    if (!e) return nullptr;
    if (PanelStack* stack = Find(e)) return stack;
    return e->sceneRoot().CreateChild(kNodeName)->AddComponent<PanelStack>();
}

void PanelStack::Prune() {
    std::erase_if(_open, [](const platform::Handle<platform::Component>& h) { return !h.get(); });
}

void PanelStack::Push(platform::Component& panel) {
    // Dropping the old entry first keeps one entry per panel: pushing A onto [A, B] gives [B, A].
    Remove(panel);
    _open.emplace_back(&panel);
}

void PanelStack::Remove(const platform::Component& panel) {
    std::erase_if(_open, [&](const platform::Handle<platform::Component>& h) { return !h.get() || h.get() == &panel; });
}

bool PanelStack::Contains(const platform::Component& panel) const {
    return std::any_of(_open.begin(), _open.end(), [&](const auto& h) { return h.get() == &panel; });
}

platform::Component* PanelStack::top() const {
    for (auto it = _open.rbegin(); it != _open.rend(); ++it)
        if (platform::Component* c = it->get()) return c;
    return nullptr;
}

std::size_t PanelStack::size() const {
    return static_cast<std::size_t>(std::count_if(_open.begin(), _open.end(), [](const auto& h) { return h.get(); }));
}

void PanelStack::SetSceneAction(platform::Component& owner) { _scene.Reset(&owner); }

void PanelStack::ClearSceneAction(const platform::Component& owner) {
    // A late clear from an earlier owner must not wipe the action a newer owner has set since.
    if (_scene.get() == &owner) _scene.Reset();
}

void PanelStack::Back() {
    Prune();
    // From the topmost panel down, until one takes the press; copied, as a panel that takes
    // it may leave the stack (or open another) at once.
    const std::vector<platform::Handle<platform::Component>> open = _open;
    // The cast gives null for a destroyed panel or one that is no BackHandler, and the walk goes
    // on below it. With [A, B] and B returning false, A is asked next.
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto* panel = dynamic_cast<BackHandler*>(it->get()); panel && panel->OnBackKey()) return;
    if (auto* scene = dynamic_cast<BackHandler*>(_scene.get())) scene->OnBackKey();
}

void PanelStack::OnFrame() {
    if (platform::Input::BackKeyDown()) Back();
}

void OpenPanel(platform::Component& panel) {
    if (PanelStack* stack = PanelStack::Of(panel)) stack->Push(panel);
}

void ClosePanel(const platform::Component& panel) {
    if (PanelStack* stack = PanelStack::Find(EngineOf(panel))) stack->Remove(panel);
}

void SetSceneBackAction(platform::Component& owner) {
    if (PanelStack* stack = PanelStack::Of(owner)) stack->SetSceneAction(owner);
}

void ClearSceneBackAction(const platform::Component& owner) {
    if (PanelStack* stack = PanelStack::Find(EngineOf(owner))) stack->ClearSceneAction(owner);
}

}  // namespace Orvex::Lumiray::Panels
