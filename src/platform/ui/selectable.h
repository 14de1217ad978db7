// Selectable: what buttons, toggles and input fields share — the interactable switch and
// the visible state of the target graphic (normal, pressed, disabled) by colour tint and
// an optional picture swap. A UI group that is not interactable disables it too.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/input/pointer.h"
#include "platform/ui/graphic.h"

namespace platform {

class UiGroup;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    // The graphic that shows the state; the Graphic on the same node when not set.
    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    // Pictures swapped onto a target Image while pressed or disabled (empty: keep its own).
    SpritePath pressedSprite;
    SpritePath disabledSprite;

    void SetInteractable(bool on);
    // Interactable here and in every enclosing UI group, and enabled on an active node.
    bool IsInteractable() const;
    State state() const { return _state; }
    Graphic* target() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    static void Register(TypeRegistry& r);

protected:
    // Recomputes the state and applies it to the target graphic when it changed.
    void RefreshState();

private:
    void Apply(Graphic* g, State s);
    void Restore(Graphic* g);
    // The groups above and the node's own graphic, looked up again only when the tree changes.
    void RefreshCache() const;

    mutable std::uint64_t _cacheVersion = ~std::uint64_t{0};
    mutable std::vector<const UiGroup*> _groups;
    mutable Graphic* _ownGraphic = nullptr;

    bool _pressed = false;
    State _state = State::Normal;
    bool _applied = false;
    Handle<Graphic> _appliedTo;
};

}  // namespace platform
