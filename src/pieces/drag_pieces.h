// Drag pieces: things the player moves with a finger.
//   DragObject           follows a drag on one or both axes; measures the drag (deltaDistance)
//   DragAndDropObject    dropped onto an object with its tag; counted by a drag-and-drop level
//   DualDragObject       drags its twin along at a fixed distance
//   InteractedDrag       two partners on a track, one dragged at a time; a drop on the area
//                        meets the condition and locks both
//   SwipeObject          a flick detector (does not move); VanishingSwipeObject floats away
//   MoveToPoints         steps along checkpoints when its back or front area is tapped
//   KulkasChangeTag      a button click makes its object a "Drop Area"
// Positions are canvas positions (the pointer's and the pieces' share one space). A dragged
// piece is kept on the canvas, and what lies under the pointer is looked up without the
// dragged piece, so it never hides its own target.
#pragma once

#include <string>
#include <vector>

#include "pieces/component_object.h"
#include "pieces/types.h"
#include "platform/core/callback_list.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/input/pointer.h"

namespace platform {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace platform

namespace Orvex::Lumiray::Components {

enum class DragType { None = 0, Free = 1, Horizontal = 2, Vertical = 3 };
enum class TwinPosition { None = 0, Upper = 1, Below = 2, RightSide = 3, LeftSide = 4 };

class DragAndDropObject;

// What a drag-and-drop piece needs of its level (DragAndDropManager and its subclasses).
class DropCounter {
public:
    virtual ~DropCounter() = default;
    virtual void DroppingObject() = 0;
    virtual int droppedObjectCounter() const = 0;
    // The drops that win the level.
    virtual int dropsToWin() const = 0;
    // Whether a drop of the piece on its tag belongs there; a refused one bounces back as a
    // wrong move and is not counted (so the player never learns a wrong rule).
    virtual bool AcceptsDrop(DragAndDropObject* piece) { (void)piece; return true; }
    // Raises the level's OnObjectDrop with the piece.
    virtual void RaiseObjectDrop(DragAndDropObject* piece) = 0;
};

class DragObject : public ComponentObject,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler,
                   public platform::PointerDownHandler,
                   public platform::PointerUpHandler {
public:
    DragType dragType = DragType::Free;
    platform::Vec2 _initialPosition{0, 0};

    float deltaDistance() const { return _deltaDistance; }
    // Jumps back to where the last drag began.
    void SetToInitialPosition();

    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnPointerDown(const platform::PointerEvent&) override {}
    void OnPointerUp(const platform::PointerEvent&) override {}

    static void Register(platform::TypeRegistry& r);

protected:
    // Places the piece by dragType at a pointer position (kept on the canvas).
    void Follow(platform::Vec2 pointer);
    // The pointer position, kept on the canvas.
    platform::Vec2 OnCanvas(platform::Vec2 p) const;
    // The topmost hit-accepting node under a point, this piece and its children left out.
    platform::Node* Under(platform::Vec2 p) const;
    float _deltaDistance = 0;
};

class DragAndDropObject : public DragObject {
public:
    bool willClearLevel = true;
    std::string objectiveCompleteTag;
    platform::Handle<LevelParent> dragAndDropManager;
    RespondType respondType = RespondType::Deactivate;

    // Replaces the piece's creation step: parent (and view) are authored; without a view it
    // takes one on its own node, and with none where only a view would show a taken drop it
    // logs so.
    void OnCreate() override;
    std::string LayoutProblem() const override;
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;
    void OnPointerUp(const platform::PointerEvent& e) override;

    // Whether one of its drops has been counted by the level (it is not counted again).
    bool isCounted() const { return _counted; }
    DropCounter* manager() const;

    static void Register(platform::TypeRegistry& r);

private:
    void SnapBack();
    void SetAcceptsHits(bool on);
    bool _dragging = false;
    bool _counted = false;
    bool _placed = false;  // sits on its target for good
    platform::Handle<platform::Image> _image;
    platform::Handle<platform::Text> _text;
};

class DualDragObject : public DragObject {
public:
    TwinPosition position = TwinPosition::None;
    platform::Handle<DualDragObject> twinObject;
    float zoomDuration = 0.25f;  // not read
    bool _isDragging = false;
    bool _placeTwinOnce = false;  // the frame after a drag: a snap back takes the twin along
    platform::Vec3 _differentPosition{0, 0, 0};

    void OnCreate() override;
    void OnFrame() override;
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;

    static void Register(platform::TypeRegistry& r);
};

class InteractedDrag : public DragObject {
public:
    platform::Handle<platform::Node> transformParent;
    platform::Handle<InteractedDrag> anotherDrag;
    std::vector<platform::Handle<platform::Image>> hiddenAreaObjects;
    std::string dropAreaTag;
    platform::Handle<platform::Node> dropAreaGameObject;
    MoveToType moveTo = MoveToType::None;
    platform::Callbacks OnConditionMet;
    bool _couldDrag = true;
    platform::Vec2 _minLimitPosition{0, 0};
    platform::Vec2 _maxLimitPosition{0, 0};

    bool isAnotherObjectDragged() const { return !_couldDrag; }
    void SetIsAnotherObjectDragged(bool v) { _couldDrag = !v; }

    void OnFirstFrame() override;
    void OnBeginDrag(const platform::PointerEvent& e) override;
    void OnDrag(const platform::PointerEvent& e) override;
    void OnEndDrag(const platform::PointerEvent& e) override;

    static void Register(platform::TypeRegistry& r);

private:
    void SetHits(bool on);
    bool _hasTrack = false;
    bool _dragging = false;
    platform::Handle<platform::Image> _img;
};

class SwipeObject : public DragObject {
public:
    TranslateType moveType = TranslateType::None;
    float minSwipeThreshold = 11;
    bool _isAct = false;
    platform::Callbacks OnSwipeEvent;

    // Its own first-frame step: no start event for the view.
    void OnFirstFrame() override {}
    void OnBeginDrag(const platform::PointerEvent&) override {}
    void OnDrag(const platform::PointerEvent&) override {}
    void OnEndDrag(const platform::PointerEvent& e) override;

    static void Register(platform::TypeRegistry& r);
};

class VanishingSwipeObject : public SwipeObject {
public:
    float vanishTime = 0.5f;
    platform::Vec2 _endPosition{0, 0};

    void OnFirstFrame() override;
    void Vanish();
    void Act();

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Image> _image;
};

class MoveToPoints : public ComponentObject {
public:
    float speed = 0.5f;
    platform::Handle<platform::Node> frontArea;
    platform::Handle<platform::Node> backArea;
    std::vector<float> checkPointList;
    TranslateType moveType = TranslateType::Horizontal;
    int _checkpointIndexCounter = 0;
    std::vector<platform::Vec2> _checkPointPositionList;
    platform::Vec2 _initialPosition{0, 0};

    // Replaces the piece's creation step: parent is authored.
    void OnCreate() override {}
    void OnFirstFrame() override;
    void OnFrame() override;
    void MoveThisObject(bool isBackAreaTapped);

    static void Register(platform::TypeRegistry& r);

private:
    // Where the object rests at its current check point.
    platform::Vec3 RestPosition() const;
    bool _dashing = false;
    float _facingScale = 1;
};

// Once its button is clicked, its own object is tagged "Drop Area".
class KulkasChangeTag : public platform::Component {
public:
    platform::Handle<platform::Button> button_kulkas;

    void OnFirstFrame() override;

    static void Register(platform::TypeRegistry& r);
};

void RegisterDragPieceTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray::Components
