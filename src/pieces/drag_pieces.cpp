/*
 * Turns drags, flicks and taps into moves of puzzle pieces and into answers for their level. A
 * drag begins by storing where the piece was, follows the finger inside the canvas, and ends with
 * a measurement or with a hit test whose node tag decides whether the drop counts. The drop pieces
 * set a flag when a drag begins, and their moves and drop checks are skipped without it. Accepted
 * drops go on to a shared drop counter or to callbacks, and refused ones send the piece back.
 * Linked pieces reach each other through handles, to lock a partner or to carry it along. The
 * check point mover is stepped by taps instead, and succeeds past its last point.
 */
#include "pieces/drag_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pieces/transform_view.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray::Components {

using platform::Log;
using platform::Vec2;
using platform::Vec3;

namespace {

// snprintf cuts the text to the buffer, so huge coordinates shorten the result and cannot overrun
// it. (1, 2.5, 0) gives "(1.00, 2.50, 0.00)".
std::string VectorText(Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

Vec2 XY(Vec3 v) { return {v.x, v.y}; }

}  // namespace

// ---------------------------------------------------------------- DragObject

Vec2 DragObject::OnCanvas(Vec2 p) const {
    // A drag that leaves the screen leaves the piece at the edge, where it can be taken again.
    const platform::Engine* e = node().engine();
    // With no engine to ask, a 1080 by 1920 canvas is assumed. On that size a pointer at (1200,
    // -30) comes out as (1080, 0).
    const Vec2 size = e ? e->canvasSize() : Vec2{1080, 1920};
    // clamp would let a NaN through, and the piece would then have no usable position. Such a
    // pointer counts as being where the piece already is.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return XY(node().position());
    return {std::clamp(p.x, 0.f, size.x), std::clamp(p.y, 0.f, size.y)};
}

// Passes this node to the hit test along with the point. The result is null when the point hits
// nothing or there is no engine, so callers test it before reading its tag.
platform::Node* DragObject::Under(Vec2 p) const {
    platform::Engine* e = node().engine();
    return e ? platform::InputModule::HitTest(*e, p, &node()) : nullptr;
}

// The axis types take one coordinate from the pointer and the other from the piece itself, so it
// cannot drift off its line. The piece lands on z 0, except with None, which leaves it alone.
void DragObject::Follow(Vec2 pointer) {
    const Vec2 p = OnCanvas(pointer);
    platform::Node& n = node();
    const Vec3 at = n.position();
    switch (dragType) {
        case DragType::Free: n.SetPosition({p.x, p.y, 0}); break;
        case DragType::Horizontal: n.SetPosition({p.x, at.y, 0}); break;
        case DragType::Vertical: n.SetPosition({at.x, p.y, 0}); break;
        case DragType::None: break;
    }
}

void DragObject::OnBeginDrag(const platform::PointerEvent& e) {
    // Stored before the None check, so a piece that does not move still has a valid start for
    // SetToInitialPosition and for its subclasses.
    _initialPosition = XY(node().position());
    if (dragType == DragType::None) return;
    // The first placement keeps z as it was; later ones put the piece on the canvas plane.
    const Vec2 p = OnCanvas(e.position);
    platform::Node& n = node();
    const Vec3 at = n.position();
    if (dragType == DragType::Free) n.SetPosition({p.x, p.y, 0});
    else if (dragType == DragType::Horizontal) n.SetPosition({p.x, at.y, at.z});
    else n.SetPosition({at.x, p.y, at.z});
}

void DragObject::OnDrag(const platform::PointerEvent& e) { Follow(e.position); }

// Measures from the stored start to the clamped pointer, not to where the piece ended up. From
// (100, 100) to (400, 500), Free gives the length 500, Horizontal 300 and Vertical 400. The axis
// values are signed, so a drag to the left or down is negative, while the Free length never is.
// None keeps the previous value.
void DragObject::OnEndDrag(const platform::PointerEvent& e) {
    const Vec2 p = OnCanvas(e.position);
    switch (dragType) {
        case DragType::Free: _deltaDistance = (p - _initialPosition).Length(); break;
        case DragType::Horizontal: _deltaDistance = p.x - _initialPosition.x; break;
        case DragType::Vertical: _deltaDistance = p.y - _initialPosition.y; break;
        case DragType::None: break;
    }
    Log::Info(platform::Format("Delta distance: {0}", _deltaDistance));
    // Comes after the distance is stored, so code run by the level's response can already read the
    // result of this drag.
    if (isSendRespondBack)
        if (LevelParent* l = level()) l->ReceiveResponseBack();
}

void DragObject::SetToInitialPosition() { node().SetPosition({_initialPosition.x, _initialPosition.y, 0}); }

void DragObject::Register(platform::TypeRegistry& r) {
    r.Enum<DragType>("DragType", {{"None", 0}, {"Free", 1}, {"Horizontal", 2}, {"Vertical", 3}});
    r.Type<DragObject, ComponentObject>("DragObject")
        .Field("dragType", &DragObject::dragType)
        .Field("_initialPosition", &DragObject::_initialPosition)
        .Operation("SetToInitialPosition", &DragObject::SetToInitialPosition);
}

// ---------------------------------------------------------------- DragAndDropObject

void DragAndDropObject::OnCreate() {
    // Taken once, in anchored coordinates, to match SetAnchoredPosition in SnapBack. A refused
    // piece therefore returns to its place at creation, not to where the latest drag began.
    _initialPosition = node().anchoredPosition();
    _image.Reset(node().GetComponent<platform::Image>());
    _text.Reset(node().GetComponent<platform::Text>());
    // A view set beforehand wins; the node's own TransformView is looked up only when none was
    // given.
    if (!view) view.Reset(node().GetComponent<View::TransformView>());
    if (const std::string problem = LayoutProblem(); !problem.empty())
        Log::Warning("DragAndDropObject on " + node().name() + " " + problem);
}

std::string DragAndDropObject::LayoutProblem() const {
    // Deactivate shows a taken drop by itself: the piece goes. MoveTo and None leave it to the
    // view (a MoveTo drop before the hidden answer snaps back counted; None leaves it lying).
    if (view || node().GetComponent<View::TransformView>() || respondType == RespondType::Deactivate) return {};
    return "has no view: with respondType MoveTo or None nothing shows that a drop was taken (set view)";
}

// Null both when no manager is set and when the manager is a level of another type. OnEndDrag then
// falls back to the level's target count with zero drops made.
DropCounter* DragAndDropObject::manager() const { return dynamic_cast<DropCounter*>(dragAndDropManager.get()); }

// The piece must not take hits while it is carried, or it could cover the target under the finger.
// The image is preferred, the text is used only without one, and a node with neither is left as it
// is.
void DragAndDropObject::SetAcceptsHits(bool on) {
    if (platform::Image* img = _image.get()) img->SetRaycastTarget(on);
    else if (platform::Text* t = _text.get()) t->SetRaycastTarget(on);
}

void DragAndDropObject::SnapBack() { node().SetAnchoredPosition(_initialPosition); }

void DragAndDropObject::OnBeginDrag(const platform::PointerEvent& e) {
    // A piece that sits on its target for good is done.
    if (_placed) return;
    _dragging = true;
    const Vec2 p = OnCanvas(e.position);
    node().SetPosition({p.x, p.y, 0});
    SetAcceptsHits(false);
}

void DragAndDropObject::OnDrag(const platform::PointerEvent& e) {
    if (!_dragging) return;
    const Vec2 p = OnCanvas(e.position);
    node().SetPosition({p.x, p.y, 0});
    platform::Node* hit = Under(p);
    // Raised again on each drag event over the target, not just once on entering it, so listeners
    // must stand being repeated.
    if (hit && hit->CompareTag(objectiveCompleteTag)) RaiseViewActive();
}

void DragAndDropObject::OnEndDrag(const platform::PointerEvent& e) {
    // Also covers a placed piece: OnBeginDrag returned early for it, so the flag was never set and
    // its end of drag changes nothing.
    if (!_dragging) return;
    _dragging = false;
    LevelParent* lvl = level();
    DropCounter* counter = manager();
    platform::Node* hit = Under(OnCanvas(e.position));
    // There are two kinds of miss. A piece that cannot clear the level, or a release over nothing,
    // is reported as a wrong move; a release over a node without the right tag only sends the
    // piece back, with no penalty.
    if (!willClearLevel || !hit) {
        ReportWrong();
        SnapBack();
    } else if (!hit->CompareTag(objectiveCompleteTag)) {
        SnapBack();
    } else {
        // Without a level there is no hidden answer to wait for, so it counts as found.
        const bool hiddenFound = !lvl || lvl->hiddenAnswerChecked;
        const int dropped = counter ? counter->droppedObjectCounter() : 0;
        // With 3 drops to win and the hidden answer not yet found, new pieces pass at 0 and 1
        // drops made, since both are below 2. The third is refused until the answer is found. A
        // piece already counted skips this limit, because dropping it again does not raise the
        // count, but the counter can still refuse it through AcceptsDrop.
        const int toWin = counter ? counter->dropsToWin() : (lvl ? lvl->targetCount() : 0);
        // Before the hidden answer is found every drop but the winning one is allowed, so the
        // count never reaches the win too early (a level that could then never be won).
        const bool allowed = (hiddenFound || _counted || dropped < toWin - 1) && (!counter || counter->AcceptsDrop(this));
        if (!allowed) {
            ReportWrong();
            SnapBack();
        } else {
            // A piece is counted once: dropped again (after a snap back) it only moves.
            const bool count = !_counted;
            switch (respondType) {
                case RespondType::MoveTo:
                    if (hiddenFound) {
                        platform::Node& n = node();
                        // The order matters: the new parent can change the piece's scale and
                        // place, so both are set after the change. The world position comes from
                        // the target, which centres the piece on it wherever it was let go.
                        n.SetParent(hit);
                        n.SetLocalScale({1, 1, 1});
                        n.SetPosition(hit->position());
                        // Done for good; it no longer hides the target from the next piece.
                        _placed = true;
                    } else {
                        SnapBack();
                    }
                    // Set even when the piece has just snapped back, as that drop counted too. It
                    // comes before the counter is told, so code run from there already finds the
                    // piece marked.
                    _counted = true;
                    if (count && counter) counter->DroppingObject();
                    break;
                case RespondType::Deactivate:
                    _counted = true;
                    if (counter) {
                        // The counter first announces which piece was dropped and then counts it.
                        // The node is switched off only afterwards, so listeners still find it
                        // active.
                        counter->RaiseObjectDrop(this);
                        counter->DroppingObject();
                    }
                    node().SetActive(false);
                    break;
                case RespondType::None:
                    // Here the manager is used as a plain level, so this works without a
                    // DropCounter. The piece stays where it was let go and is not marked as
                    // counted.
                    if (LevelParent* m = dragAndDropManager.get()) m->FailedHandler.Raise();
                    break;
            }
            // Reached for each allowed drop, including those of RespondType::None; refused drops
            // and misses do not raise it.
            RaiseViewEnd();
        }
    }
    SetAcceptsHits(!_placed);
}

// Uses the same condition as the end of a drag, so a tap on a loose piece leaves it touchable and
// a placed one stays out of the way of the next hit test.
void DragAndDropObject::OnPointerUp(const platform::PointerEvent&) { SetAcceptsHits(!_placed); }

void DragAndDropObject::Register(platform::TypeRegistry& r) {
    r.Type<DragAndDropObject, DragObject>("DragAndDropObject")
        .Field("willClearLevel", &DragAndDropObject::willClearLevel)
        .Field("objectiveCompleteTag", &DragAndDropObject::objectiveCompleteTag)
        .Field("dragAndDropManager", &DragAndDropObject::dragAndDropManager)
        .Field("respondType", &DragAndDropObject::respondType);
}

// ---------------------------------------------------------------- DualDragObject

void DualDragObject::OnCreate() {
    DragObject::OnCreate();
    DualDragObject* twin = twinObject.get();
    // The full distance is laid along a single axis. A twin 30 across and 40 up is 50 away, so
    // with Upper it is later put 50 straight above this piece, not back at its slant.
    const float d = twin ? (twin->node().position() - node().position()).Length() : 0.f;
    switch (position) {
        case TwinPosition::Upper:
        case TwinPosition::Below: _differentPosition = {0, d, 0}; break;
        case TwinPosition::RightSide:
        case TwinPosition::LeftSide: _differentPosition = {d, 0, 0}; break;
        case TwinPosition::None: break;
    }
    Log::Info("Difference position: " + VectorText(_differentPosition));
}

// Only the piece with its own flag set moves the other. Writing the twin's position does not start
// a drag on it, so two pieces that name each other do not push back and forth.
void DualDragObject::OnFrame() {
    // While dragged, and once more after the drag ends: a piece that snaps back on a missed
    // drop does so as the drag ends, and its twin is put beside it again, not left behind.
    if (!_isDragging && !_placeTwinOnce) return;
    _placeTwinOnce = false;
    DualDragObject* twin = twinObject.get();
    if (!twin || twin == this) return;
    const Vec3 at = node().position();
    // The stored offset is positive for both sides of an axis, so the side is chosen here by
    // adding or subtracting. With an offset of 300, Upper puts the twin at y + 300 and Below at y
    // - 300.
    const bool plus = position == TwinPosition::Upper || position == TwinPosition::RightSide;
    twin->node().SetPosition(plus ? at + _differentPosition : at - _differentPosition);
}

void DualDragObject::OnBeginDrag(const platform::PointerEvent& e) {
    _isDragging = true;
    DragObject::OnBeginDrag(e);
}

void DualDragObject::OnEndDrag(const platform::PointerEvent& e) {
    _isDragging = false;
    _placeTwinOnce = true;
    DragObject::OnEndDrag(e);
}

void DualDragObject::Register(platform::TypeRegistry& r) {
    r.Enum<TwinPosition>("TwinPosition", {{"None", 0}, {"Upper", 1}, {"Below", 2}, {"RightSide", 3}, {"LeftSide", 4}});
    r.Type<DualDragObject, DragObject>("DualDragObject")
        .Field("position", &DualDragObject::position)
        .Field("twinObject", &DualDragObject::twinObject)
        .Field("zoomDuration", &DualDragObject::zoomDuration);
}

// ---------------------------------------------------------------- InteractedDrag

void InteractedDrag::OnFirstFrame() {
    _couldDrag = true;
    _img.Reset(node().GetComponent<platform::Image>());
    const Vec2 self = XY(node().position());
    const platform::Node* area = dropAreaGameObject.get();
    // Without a drop area both limits become the piece's own position, which pins it to its start
    // along the track.
    const Vec2 drop = area ? XY(area->position()) : self;
    if (dragType == DragType::Horizontal) {
        // The limits run from the start to the drop area in the direction of moveTo. A direction
        // that does not fit dragType leaves _hasTrack unset, and OnDrag then holds the piece where
        // it is.
        if (moveTo == MoveToType::X_Plus) _minLimitPosition = self, _maxLimitPosition = drop, _hasTrack = true;
        else if (moveTo == MoveToType::X_Minus) _minLimitPosition = drop, _maxLimitPosition = self, _hasTrack = true;
        else Log::Info("Incorrect MoveToType enum value.\nThe value should either X minus or X plus...");
    } else if (dragType == DragType::Vertical) {
        if (moveTo == MoveToType::Y_Plus) _minLimitPosition = self, _maxLimitPosition = drop, _hasTrack = true;
        else if (moveTo == MoveToType::Y_Minus) _minLimitPosition = drop, _maxLimitPosition = self, _hasTrack = true;
        else Log::Info("Incorrect MoveToType enum value.\nThe value should either Y minus or Y plus...");
    }
    // These images stay deaf to touches until this piece has been dropped on its area, when
    // OnEndDrag turns them on.
    for (const auto& h : hiddenAreaObjects)
        if (platform::Image* img = h.get()) img->SetRaycastTarget(false);
    // The handle lets the callback find out that the piece is gone, where a captured this would
    // dangle. Keeping the world placement means the piece does not jump when it changes parent.
    OnConditionMet.Add([h = platform::Handle<InteractedDrag>(this)] {
        InteractedDrag* piece = h.get();
        if (!piece) return;
        if (platform::Node* to = piece->transformParent.get()) {
            piece->node().SetParentKeepWorld(to);
            piece->node().SetAsFirstSibling();
        }
    });
}

void InteractedDrag::SetHits(bool on) {
    if (platform::Image* img = _img.get()) img->SetRaycastTarget(on);
}

void InteractedDrag::OnBeginDrag(const platform::PointerEvent& e) {
    if (!_couldDrag) return;
    _dragging = true;
    DragObject::OnBeginDrag(e);
    SetHits(false);
    // Locks the partner so that only one of the two can be dragged at a time. The check against
    // this matters, as a piece linked to itself would otherwise lock itself in mid-drag.
    if (InteractedDrag* other = anotherDrag.get(); other && other != this) other->_couldDrag = false;
}

void InteractedDrag::OnDrag(const platform::PointerEvent& e) {
    if (!_couldDrag || !_dragging) return;
    const Vec2 p = OnCanvas(e.position);
    platform::Node& n = node();
    const Vec3 at = n.position();
    if (dragType == DragType::Vertical) {
        // clamp needs its lower bound first, so the limits are sorted here in case the drop area
        // lies on the other side from what moveTo says. Between 100 and 400, a pointer at 550
        // stops the piece at 400 and one at 50 stops it at 100.
        const float y = _hasTrack ? std::clamp(p.y, std::min(_minLimitPosition.y, _maxLimitPosition.y),
                                               std::max(_minLimitPosition.y, _maxLimitPosition.y))
                                  : at.y;
        n.SetPosition({at.x, y, 0});
    } else if (dragType == DragType::Horizontal) {
        const float x = _hasTrack ? std::clamp(p.x, std::min(_minLimitPosition.x, _maxLimitPosition.x),
                                               std::max(_minLimitPosition.x, _maxLimitPosition.x))
                                  : at.x;
        n.SetPosition({x, at.y, 0});
    }
}

void InteractedDrag::OnEndDrag(const platform::PointerEvent& e) {
    // Stands before the guard so that hits come back even when the drag itself was locked or never
    // began.
    SetHits(true);
    if (!_couldDrag || !_dragging) return;
    _dragging = false;
    InteractedDrag* other = anotherDrag.get();
    // The partner is freed for a miss; a successful drop below locks it again, this time for good.
    if (other && other != this) other->_couldDrag = true;
    DragObject::OnEndDrag(e);
    platform::Node* hit = Under(OnCanvas(e.position));
    // The test is at the finger, not at the piece, which the track may have stopped short. The
    // finger itself has to be over the drop area.
    if (hit && hit->CompareTag(dropAreaTag)) {
        OnConditionMet.Raise();
        // A met condition ends the puzzle for both pieces: neither can be dragged from here on,
        // unless the lock is changed from outside.
        _couldDrag = false;
        if (other) other->_couldDrag = false;
        for (const auto& h : hiddenAreaObjects)
            if (platform::Image* img = h.get()) img->SetRaycastTarget(true);
    } else {
        SetToInitialPosition();
    }
}

void InteractedDrag::Register(platform::TypeRegistry& r) {
    r.Type<InteractedDrag, DragObject>("InteractedDrag")
        .Field("transformParent", &InteractedDrag::transformParent)
        .Field("anotherDrag", &InteractedDrag::anotherDrag)
        .Field("hiddenAreaObjects", &InteractedDrag::hiddenAreaObjects)
        .Field("dropAreaTag", &InteractedDrag::dropAreaTag)
        .Field("dropAreaGameObject", &InteractedDrag::dropAreaGameObject)
        .Field("moveTo", &InteractedDrag::moveTo)
        .Field("OnConditionMet", &InteractedDrag::OnConditionMet)
        .Property("isAnotherObjectDragged", &InteractedDrag::isAnotherObjectDragged,
                  &InteractedDrag::SetIsAnotherObjectDragged);
}

// ---------------------------------------------------------------- SwipeObject

void SwipeObject::OnEndDrag(const platform::PointerEvent& e) {
    if (moveType == TranslateType::Horizontal || moveType == TranslateType::Vertical) {
        // The last step, not the whole drag: a quick flick counts, a slow long drag does not.
        const float step = moveType == TranslateType::Horizontal ? e.delta.x : e.delta.y;
        // The sign is dropped, so both directions count. With a threshold of 20, a last step of
        // -25 acts and one of 15 does not. The view's end event follows in either case, before
        // OnSwipeEvent.
        _isAct = std::fabs(step) >= minSwipeThreshold;
        RaiseViewEnd();
    }
    if (_isAct) OnSwipeEvent.Raise();
}

void SwipeObject::Register(platform::TypeRegistry& r) {
    r.Type<SwipeObject, DragObject>("SwipeObject")
        .Field("moveType", &SwipeObject::moveType)
        .Field("minSwipeThreshold", &SwipeObject::minSwipeThreshold)
        .Field("OnSwipeEvent", &SwipeObject::OnSwipeEvent);
}

void VanishingSwipeObject::OnFirstFrame() {
    // Registered in this order so that the vanishing is started before Act clears the swipe flag.
    OnResponseCall.Add(this, &VanishingSwipeObject::Vanish);
    OnResponseCall.Add(this, &VanishingSwipeObject::Act);
    _image.Reset(node().GetComponent<platform::Image>());
    // Fixed once at the start, so running Vanish again aims at the same height instead of climbing
    // another 50.
    _endPosition = XY(node().position()) + Vec2{0, 50};
}

void VanishingSwipeObject::Vanish() {
    platform::Tweens::MoveY(node(), _endPosition.y, vanishTime).Ease(platform::Ease::InOutCirc).Owner(*this);
    if (platform::Image* img = _image.get())
        platform::Tweens::Fade(*img, 0, vanishTime).Ease(platform::Ease::InCirc).Owner(*this);
}

void VanishingSwipeObject::Act() {
    Log::Info("Action executed.");
    // Clears the swipe result so that an old success is not taken for a new one.
    _isAct = false;
}

void VanishingSwipeObject::Register(platform::TypeRegistry& r) {
    r.Type<VanishingSwipeObject, SwipeObject>("VanishingSwipeObject")
        .Field("vanishTime", &VanishingSwipeObject::vanishTime)
        .Operation("Vanish", &VanishingSwipeObject::Vanish)
        .Operation("Act", &VanishingSwipeObject::Act);
}

// ---------------------------------------------------------------- MoveToPoints

void MoveToPoints::OnFirstFrame() {
    _initialPosition = XY(node().position());
    // Its size, whichever way it faces (a turn cut short by a quick tap must not shrink it).
    _facingScale = std::fabs(node().localScale().x) > 0 ? std::fabs(node().localScale().x) : 1.f;
    const bool axis = moveType == TranslateType::Horizontal || moveType == TranslateType::Vertical;
    // Positions that were filled in directly take precedence over offsets. Each offset counts from
    // the start, not from the point before it: a start at x 200 with offsets 100 and 250 gives
    // points at 300 and 450.
    if (axis && !checkPointList.empty() && _checkPointPositionList.empty()) {
        for (float offset : checkPointList)
            _checkPointPositionList.push_back(moveType == TranslateType::Vertical
                                                  ? Vec2{_initialPosition.x, _initialPosition.y + offset}
                                                  : Vec2{_initialPosition.x + offset, _initialPosition.y});
    } else if (!axis && _checkPointPositionList.empty()) {
        Log::Info("This object's moving type set to free or none, but position checkpoint list is null or empty!");
    }
}

// The two tap areas are separate nodes, so they are carried along each frame, also during a tween.
// They are written to only when they are out of place.
void MoveToPoints::OnFrame() {
    const Vec3 at = node().position();
    for (platform::Node* area : {frontArea.get(), backArea.get()})
        if (area && area->position() != at) area->SetPosition(at);
}

Vec3 MoveToPoints::RestPosition() const {
    // A negative counter, or a list with no points, means the start position. A counter beyond the
    // end is held at the last point: with 3 points, 3 reads index 2.
    const Vec2 p = _checkPointPositionList.empty() || _checkpointIndexCounter < 0
                       ? _initialPosition
                       : _checkPointPositionList[static_cast<std::size_t>(
                             std::min<int>(_checkpointIndexCounter, static_cast<int>(_checkPointPositionList.size()) - 1))];
    return {p.x, p.y, node().position().z};
}

// A tap on the back area steps forward and one on the front area steps back. With two points and
// the counter at 0, one back tap moves to the second point and another dashes off to success. A
// front tap at 0 instead gives a short bump to the left and a wrong move.
void MoveToPoints::MoveThisObject(bool isBackAreaTapped) {
    platform::Node& n = node();
    // Off to its goal: later taps change nothing.
    if (_dashing) return;
    // Every move starts from where the last one was to end, not from wherever a running move
    // has got to: quick taps never leave the object between its check points.
    platform::Tweens::Kill(n);
    n.SetPosition(RestPosition());
    // Facing: the back area turns it to face forward, the front area turns it round.
    const Vec3 s = n.localScale();
    const float sx = _facingScale;
    // Started after the Kill above, which would otherwise stop this turn as well.
    platform::Tweens::Scale(n, {isBackAreaTapped ? sx : -sx, s.y, s.z}, 0.15f).Owner(*this);
    _checkpointIndexCounter += isBackAreaTapped ? 1 : -1;
    const platform::Handle<MoveToPoints> self(this);
    if (_checkpointIndexCounter < 0) {
        // Reset before RestPosition is read, so the bump starts from the first check point and not
        // from the start position. The object is put back there when the bump ends, ready for the
        // next tap.
        _checkpointIndexCounter = 0;
        const Vec3 from = RestPosition();
        // The wrong move is reported only once the bump has finished. A tap during it kills this
        // tween and starts from the first point again.
        platform::Tweens::MoveX(n, from.x - 50, speed * 0.65f)
            .Ease(platform::Ease::OutCirc)
            .Owner(*this)
            .OnComplete([self, from] {
                if (MoveToPoints* p = self.get()) {
                    p->node().SetPosition(from);
                    p->ReportWrong();
                }
            });
    } else if (_checkpointIndexCounter > static_cast<int>(_checkPointPositionList.size()) - 1) {
        // The size is cast to int before 1 is taken off, because an unsigned zero would wrap to a
        // huge number. With no points the limit is -1, so a back tap from 0 dashes at once. The
        // flag stays set, which makes this the last move.
        _dashing = true;
        platform::Tweens::MoveX(n, n.position().x + 250, speed)
            .Ease(platform::Ease::OutCirc)
            .Snap()
            .Owner(*this)
            .OnComplete([self] {
                if (MoveToPoints* p = self.get()) {
                    Log::Info("Ngebut!");
                    p->ReportSuccess();
                }
            });
    } else {
        const Vec2 to = _checkPointPositionList[static_cast<std::size_t>(_checkpointIndexCounter)];
        platform::Tweens::Move(n, {to.x, to.y, n.position().z}, speed).Ease(platform::Ease::OutCirc).Snap().Owner(*this);
    }
}

void MoveToPoints::Register(platform::TypeRegistry& r) {
    r.Type<MoveToPoints, ComponentObject>("MoveToPoints")
        .Field("speed", &MoveToPoints::speed)
        .Field("frontArea", &MoveToPoints::frontArea)
        .Field("backArea", &MoveToPoints::backArea)
        .Field("checkPointList", &MoveToPoints::checkPointList)
        .Field("moveType", &MoveToPoints::moveType)
        .Field("_checkpointIndexCounter", &MoveToPoints::_checkpointIndexCounter)
        .Field("_checkPointPositionList", &MoveToPoints::_checkPointPositionList)
        .Operation("MoveThisObject", &MoveToPoints::MoveThisObject);
}

// ---------------------------------------------------------------- KulkasChangeTag

void KulkasChangeTag::OnFirstFrame() {
    platform::Button* b = button_kulkas.get();
    if (!b) {
        Log::Info("Button kulkas of " + node().name() + " is null!");
        return;
    }
    // Other pieces read the tag at the moment of the drop, so this node starts to count as a
    // target for those that look for "Drop Area" once the button has been clicked. The handle
    // covers a click that comes after this piece is gone.
    b->onClick.Add([h = platform::Handle<KulkasChangeTag>(this)] {
        if (KulkasChangeTag* self = h.get()) self->node().SetTag("Drop Area");
    });
}

void KulkasChangeTag::Register(platform::TypeRegistry& r) {
    r.Type<KulkasChangeTag>("KulkasChangeTag").Field("button_kulkas", &KulkasChangeTag::button_kulkas);
}

// Keeps each base ahead of the types that name it as their parent, such as SwipeObject before
// VanishingSwipeObject; a new piece type belongs after its base.
void RegisterDragPieceTypes(platform::TypeRegistry& r) {
    DragObject::Register(r);
    DragAndDropObject::Register(r);
    DualDragObject::Register(r);
    InteractedDrag::Register(r);
    SwipeObject::Register(r);
    VanishingSwipeObject::Register(r);
    MoveToPoints::Register(r);
    KulkasChangeTag::Register(r);
}

}  // namespace Orvex::Lumiray::Components
