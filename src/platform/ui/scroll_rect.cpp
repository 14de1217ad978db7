/*
 * Moves a content node behind a viewport by dragging, coasting and springing back at the edges.
 * The drag handlers place the content directly from the pointer, while Step measures the resulting
 * speed and, once the drag ends, carries the motion on with it. Bounds and Offset supply the
 * geometry for both: where the content lies in the view's space, and what shift would bring it
 * back to the edge.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/node.h"
#include "platform/input/input.h"

namespace platform {

namespace {

// Grows ever more slowly with the pull and stays below viewSize: 100 past the edge of a 1000 view
// shows as about 52. The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the standard smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A floor, so that omega doesn't divide by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

Node* ScrollRect::View() const {
    if (Node* v = viewport.get()) return v;
    return nodePtr();
}

// Both rectangles are in the view's local space. False means the content is missing and the
// results must not be used.
bool ScrollRect::Bounds(LocalRect& view, LocalRect& contentBounds) const {
    Node* c = content.get();
    Node* v = View();
    if (!c || !v) return false;
    view = v->rect();
    LocalRect cr = c->rect();
    Affine toView = v->localToWorld().Inverse() * c->localToWorld();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    // All four corners are needed, since rotation can make any of them the outermost.
    for (Vec2 corner : {cr.min(), cr.max(), Vec2{cr.x, cr.y + cr.height}, Vec2{cr.x + cr.width, cr.y}}) {
        Vec2 p = toView.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, held at its pivot side.
    Vec2 pivot = c->rectData().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        float& l = axis == 0 ? lo.x : lo.y;
        float& h = axis == 0 ? hi.x : hi.y;
        float viewSize = axis == 0 ? view.width : view.height;
        float diff = viewSize - (h - l);
        if (diff > 0) {
            float p = axis == 0 ? pivot.x : pivot.y;
            // Content of 300 in a view of 500 with pivot y 1 grows 200 downwards and keeps its
            // top.
            l -= diff * p;
            h += diff * (1 - p);
        }
    }
    contentBounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// The shift that would close a gap if the content first moved by delta. With the view at 0 to 500
// and the content at -300 to 500, moving by -50 leaves the top at 450, so y is 50. Axes that don't
// scroll stay 0.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    LocalRect view, cb;
    if (!Bounds(view, cb)) return offset;
    if (horizontal) {
        float lo = cb.x + delta.x, hi = cb.x + cb.width + delta.x;
        if (lo > view.x) offset.x = view.x - lo;
        else if (hi < view.x + view.width) offset.x = view.x + view.width - hi;
    }
    if (vertical) {
        float lo = cb.y + delta.y, hi = cb.y + cb.height + delta.y;
        if (hi < view.y + view.height) offset.y = view.y + view.height - hi;
        else if (lo > view.y) offset.y = view.y - lo;
    }
    return offset;
}

// Measured in the content's parent, which stays still while the content moves; in the content's
// own space the drag would feed back on itself.
Vec2 ScrollRect::LocalCursor(const PointerEvent& e) const {
    Node* c = content.get();
    Node* space = c && c->parent() ? c->parent() : View();
    return space ? space->WorldToLocal(e.position) : e.position;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Node* c = content.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) c->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content.get()) return;
    _dragging = true;
    _velocity = {};
    // From where the finger went down, so the content stays under it past the drag threshold.
    PointerEvent press = e;
    press.position = e.pressPosition;
    _pointerStart = LocalCursor(press);
    _contentStart = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    Node* c = content.get();
    if (!_dragging || !c) return;
    // Counted from the start of the drag rather than from the last event, so corrections at an
    // edge don't add up.
    Vec2 position = _contentStart + (LocalCursor(e) - _pointerStart);
    Vec2 offset = Offset(position - c->anchoredPosition());
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        LocalRect view = View()->rect();
        // Pulled past an edge, the content follows less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

// The velocity is kept, so Step can let the content coast on.
void ScrollRect::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollRect::Step(float dt) {
    Node* c = content.get();
    if (!c || dt <= 0) return;
    // A finger coming down on the list catches it.
    if (Input::pointerWentDown()) {
        Node* at = Input::pointerDownTarget();
        if (at && at->IsDescendantOf(&node())) _velocity = {};
    }
    Vec2 position = c->anchoredPosition();
    Vec2 offset = Offset({});
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            if (movementType == ScrollMovement::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // A power of dt makes the slowing independent of the frame rate: a rate of 0.1
                // leaves a tenth of the speed after a second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // Offset counts from where the content still is, so it gets the planned move, not the
            // position.
            Vec2 clamp = Offset(position - c->anchoredPosition());
            position += clamp;
            if (clamp.x != 0) _velocity.x = 0;
            if (clamp.y != 0) _velocity.y = 0;
        }
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        Vec2 now = c->anchoredPosition();
        if (_hasPrevious) {
            Vec2 fresh = (now - _previousPosition) / dt;
            // Blends over several frames so one jerky sample doesn't set the throw; at dt 0.02 a
            // fifth of the new speed is taken.
            _velocity = Lerp(_velocity, fresh, std::min(1.f, dt * 10));
        }
    }
    if (!horizontal) _velocity.x = 0;
    if (!vertical) _velocity.y = 0;
    _previousPosition = c->anchoredPosition();
    _hasPrevious = true;
}

// 0 shows the bottom of the content and 1 the top; content that fits gives 0.
float ScrollRect::verticalNormalizedPosition() const {
    LocalRect view, cb;
    if (!Bounds(view, cb) || cb.height <= view.height) return 0;
    return (view.y - cb.y) / (cb.height - view.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Node* c = content.get();
    LocalRect view, cb;
    if (!c || !Bounds(view, cb)) return;
    float hidden = cb.height - view.height;
    if (hidden <= 0) return;
    float want = view.y - std::clamp(value, 0.f, 1.f) * hidden;  // where the content's bottom goes
    Vec2 p = c->anchoredPosition();
    // Moves by the difference between the wanted and the current bottom edge. With 1000 hidden, a
    // value of 0.25 puts the bottom 250 below the view's.
    p.y += want - cb.y;
    c->SetAnchoredPosition(p);
    _velocity = {};
}

void ScrollRect::Register(TypeRegistry& r) {
    r.Enum<ScrollMovement>("MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    r.Type<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Operation("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace platform
