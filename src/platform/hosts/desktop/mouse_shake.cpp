/*
 * Shake detection is a small state machine: Press arms it and clears old state, Move measures the
 * swing and times the turn whenever the horizontal direction flips, and Release disarms it.
 * IsEmptySpace keeps no state; its answer is meant for Press.
 */
#include "platform/hosts/desktop/mouse_shake.h"

#include <cmath>

#include "platform/core/component.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"

namespace platform {

void MouseShake::Press(Vec2 at, double, bool onEmptySpace) {
    _tracking = onEmptySpace;
    _turn = at;
    _lastX = at.x;
    _direction = 0;
    _reversals.clear();
}

bool MouseShake::Move(Vec2 at, double seconds) {
    if (!_tracking) return false;
    const float dx = at.x - _lastX;
    _lastX = at.x;
    if (dx == 0) return false;
    const int direction = dx > 0 ? 1 : -1;
    if (_direction == 0) {
        _direction = direction;
        return false;
    }
    if (direction == _direction) return false;
    // A turn: it counts when the swing before it was long enough.
    const bool swung = std::fabs(at.x - _turn.x) >= kSwing;
    // The next swing is measured from the first point seen after the turn: going 200 to 500 and
    // back to 425 counts as 225 units.
    _turn = at;
    _direction = direction;
    if (!swung) return false;
    _reversals.push_back(seconds);
    while (!_reversals.empty() && seconds - _reversals.front() > kWindow) _reversals.pop_front();
    if (static_cast<int>(_reversals.size()) < kReversals) return false;
    _reversals.clear();
    return true;
}

bool MouseShake::IsEmptySpace(Engine& engine, Vec2 at) {
    // The walk goes up to the parents because a hit on a button's label must still count as the
    // button.
    for (Node* n = InputModule::HitTest(engine, at); n && !n->isInvisibleRoot(); n = n->parent())
        for (const auto& c : n->components()) {
            Component* k = c.get();
            if (!k->isActiveAndEnabled()) continue;
            if (dynamic_cast<DragHandler*>(k) || dynamic_cast<BeginDragHandler*>(k) || dynamic_cast<PointerClickHandler*>(k))
                return false;
        }
    return true;
}

}  // namespace platform
