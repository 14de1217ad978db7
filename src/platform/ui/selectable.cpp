/*
 * Works out whether a control shows as normal, pressed or disabled and paints that onto a graphic
 * as a tint, plus an override sprite if the graphic is an Image. Creation, frames, pointer events
 * and the interactable switch lead to RefreshState, which stops early if neither the state nor the
 * target changed. Tree lookups are cached against TreeVersion, while the flags of the groups are
 * read afresh on each check. Destruction resets the last painted graphic.
 */
#include "platform/ui/selectable.h"

#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    // Forgets the press, so switching back on under the same held finger does not show Pressed
    // again.
    if (!on) _pressed = false;
    RefreshState();
}

void Selectable::RefreshCache() const {
    if (_cacheVersion == TreeVersion()) return;
    _cacheVersion = TreeVersion();
    _groups.clear();
    // Starts at the node itself and goes up, so _groups is ordered nearest first, which the early
    // break in IsInteractable relies on.
    for (const Node* n = &node(); n && !n->isInvisibleRoot(); n = n->parent())
        for (auto& c : n->components())
            if (auto* g = dynamic_cast<const UiGroup*>(c.get())) _groups.push_back(g);
    _ownGraphic = node().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable || !nodePtr() || !isActiveAndEnabled()) return false;
    // The same rule as UiGroup::InteractionAllowed, over the cached groups.
    RefreshCache();
    for (const UiGroup* g : _groups) {
        if (!g->enabled() || g->isDestroying()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    if (!nodePtr()) return nullptr;
    RefreshCache();
    return _ownGraphic;
}

void Selectable::OnCreate() { RefreshState(); }

void Selectable::OnFrame() { RefreshState(); }

void Selectable::OnDestroy() { Restore(_appliedTo.get()); }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    RefreshState();
}

void Selectable::RefreshState() {
    if (!nodePtr()) return;
    // Pressed shows only while the finger is still down over the control (not once it has
    // slid off, scrolling a list).
    bool pressedNow = _pressed && Input::pointerHeld() && node().rect().Contains(node().WorldToLocal(Input::pointerPosition()));
    State s = !IsInteractable() ? State::Disabled : pressedNow ? State::Pressed : State::Normal;
    if (s == State::Disabled) _pressed = false;
    Graphic* g = target();
    // _applied is false until the first Apply, which lets the initial Normal state through
    // although _state already holds Normal.
    if (_applied && s == _state && g == _appliedTo.get()) return;
    // When the target changes, the old graphic is reset first, or it would keep the tint of the
    // last state.
    if (_appliedTo.get() != g) Restore(_appliedTo.get());
    _state = s;
    Apply(g, s);
}

void Selectable::Apply(Graphic* g, State s) {
    _applied = true;
    _appliedTo = g;
    if (!g) return;
    g->stateTint = s == State::Pressed ? pressedColor : s == State::Disabled ? disabledColor : normalColor;
    if (auto* image = dynamic_cast<Image*>(g)) {
        // SpritePath{} makes the whole expression a temporary, which the const reference keeps
        // alive to the end of the block.
        const SpritePath& swap = s == State::Pressed ? pressedSprite : s == State::Disabled ? disabledSprite : SpritePath{};
        image->SetOverrideSprite(swap.path);
    }
}

void Selectable::Restore(Graphic* g) {
    if (!g) return;
    g->stateTint = Color::White();
    if (auto* image = dynamic_cast<Image*>(g)) image->SetOverrideSprite({});
}

void Selectable::Register(TypeRegistry& r) {
    r.Type<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace platform
