// Pointer events: what a node's components receive from a finger or the mouse.
// The input module delivers each event to the topmost node that accepts hits under the
// pointer and from there to the nearest handler up its parent chain; a drag stays with
// the node where it began. One pointer at a time: while one is held, other fingers send no
// pointer events (they take part in gestures, gesture.h, and are listed in Input::touches).
#pragma once

#include "platform/core/math.h"

namespace platform {

class Node;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;        // canvas units
    Vec2 delta;           // the last movement step
    Vec2 pressPosition;   // where the pointer went down
    Node* pressTarget = nullptr;  // the topmost hit node at the down
    // The topmost node accepting hits under the pointer now (looked up after a drag-begin
    // handler ran, so a piece that stops accepting hits there does not hide what is below).
    Node* hit = nullptr;
    bool dragging = false;
};

// A component that pointer hits can land on (the ui module's graphics). The input module
// asks every component of a node, topmost node first; it knows nothing of widgets.
class HitTarget {
public:
    virtual ~HitTarget() = default;
    // Whether a point in canvas units lands on this component now (enabled, shown, let
    // through by whatever encloses it).
    virtual bool AcceptsHit(Vec2 world) const = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
// Down and up on the same target without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};
// Receives a drop when a drag ends over its node.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(const PointerEvent& e) = 0;
};

}  // namespace platform
