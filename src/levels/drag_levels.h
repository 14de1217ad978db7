// Drag levels:
//   DragAndDropManager   counts the drops of its drag-and-drop pieces up to totalObject
//   StoredDragAndDrop    drops into a store: a dropped item that has a text shows it, one
//                        without is a wrong move; every drop counts
//   DragAndSequence      one drop switches to a sequence phase, then presses in order
//   MoveObjects          a drag pushed far enough slides the object away and wins
#pragma once

#include <string>
#include <vector>

#include "pieces/drag_pieces.h"
#include "pieces/responders.h"
#include "platform/core/callback_list.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/puzzle_level.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Orvex::Lumiray {

class DragAndDropManager : public LevelParent, public Components::DropCounter {
public:
    std::string objectiveCompleteTag;  // not read: the pieces carry their own tag
    platform::Handle<platform::Node> dragAndDropParentObjetcs;
    std::vector<platform::Handle<Components::DragAndDropObject>> _objectList;
    int _totalObject = 0;
    int _droppedObjectCounter = 0;
    bool _hasDeclared = false;
    platform::CallbackList<Components::DragAndDropObject*> OnObjectDrop;

    int totalObject() const { return _totalObject; }
    void SetTotalObject(int v) { _totalObject = v; }
    int droppedObjectCounter() const override { return _droppedObjectCounter; }
    int dropsToWin() const override { return _totalObject; }
    void SetDroppedObjectCounter(int v) { _droppedObjectCounter = v; }

    void OnCreate() override;
    void DroppingObject() override;
    void RaiseObjectDrop(Components::DragAndDropObject* piece) override { OnObjectDrop.Raise(piece); }
    // Whether pieces and their holder are present (nothing calls it).
    bool HasDeclared();

    static void Register(platform::TypeRegistry& r);
};

class StoredDragAndDrop : public DragAndDropManager {
public:
    platform::Color rightColor{0.25f, 0.77f, 0.39f, 1};
    std::vector<platform::Handle<platform::Text>> answertextList;

    void OnFirstFrame() override;
    void AddItToAnswer(Components::DragAndDropObject* obj);
    // Only an item named on the board goes in.
    bool AcceptsDrop(Components::DragAndDropObject* piece) override { return AnswerTextOf(piece) != nullptr; }

    static void Register(platform::TypeRegistry& r);

private:
    platform::Text* AnswerTextOf(Components::DragAndDropObject* piece) const;
};

class DragAndSequence : public DragAndDropManager {
public:
    std::string nextInstructionText;
    platform::Handle<platform::Image> casette;
    platform::Handle<Components::DragAndDropObject> pencil;  // not read
    platform::Handle<Components::SwitchSprites> casettes;
    int _sequenceCounter = 0;
    platform::CallbackList<int> OnSequenceButtonClick;
    std::vector<platform::Handle<platform::Node>> _sequenceButtonList;

    void OnCreate() override;
    void DroppingObject() override;
    void OnButtonClick();
    void OnButtonClick(int index);
    void OnSequenceEvent(int index);

    static void Register(platform::TypeRegistry& r);

private:
    void CheckDone();
    bool _sequencePhase = false;
};

class MoveObjects : public LevelParent {
public:
    float minDistance = 100;
    std::vector<platform::Handle<Components::DragObject>> targets;

    void OnCreate() override;
    void ReceiveResponseBack() override { ReceiveResponseBack(0); }
    void ReceiveResponseBack(int index) override;

    static void Register(platform::TypeRegistry& r);

private:
    std::vector<bool> _gone;
};

void RegisterDragLevelTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray
