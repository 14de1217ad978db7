// ScrollRect: a list whose content moves under a drag inside the viewport (the node's own
// rectangle unless viewport is set). After release the content glides on (inertia) and
// springs back inside the viewport (Elastic) or stops at its edges (Clamped).
#pragma once

#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/input/pointer.h"

namespace platform {

enum class ScrollMovement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Handle<Node> content;
    Handle<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed left after one second

    Vec2 velocity() const { return _velocity; }
    bool dragging() const { return _dragging; }
    void StopMovement() { _velocity = {}; }
    // 0 at the bottom of the content, 1 at its top (content taller than the viewport).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // Inertia and spring back, once a frame from the UI module (unscaled time).
    void Step(float dt);

    static void Register(TypeRegistry& r);

private:
    Node* View() const;
    // Content and view bounds in the view's own space.
    bool Bounds(LocalRect& view, LocalRect& contentBounds) const;
    // How far the content, moved by delta, lies outside the view (what brings it back).
    Vec2 Offset(Vec2 delta) const;
    Vec2 LocalCursor(const PointerEvent& e) const;
    void SetContentPosition(Vec2 position);

    bool _dragging = false;
    Vec2 _velocity;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _previousPosition;
    bool _hasPrevious = false;
};

}  // namespace platform
