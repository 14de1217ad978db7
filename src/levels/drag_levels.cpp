/*
 * Drag levels that turn what the pieces report into correct moves, failures and wins. OnCreate()
 * takes typed handles from targetList, keeping empty slots so that positions match. Counted drops
 * run through DroppingObject(), which moves a counter towards _totalObject, while OnObjectDrop
 * separately carries the dropped piece to listeners such as AddItToAnswer(). DragAndSequence
 * replaces the counting with presses checked against its own counter, and MoveObjects judges a
 * drag by its distance.
 */
#include "levels/drag_levels.h"

#include <algorithm>
#include <cctype>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray {

using Components::DragAndDropObject;
using Components::DragObject;
using platform::Log;

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

// ---------------------------------------------------------------- DragAndDropManager

void DragAndDropManager::OnCreate() {
    LevelParent::OnCreate();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
    _objectList.clear();
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        auto* piece = dynamic_cast<DragAndDropObject*>(targetList[i].get());
        if (!piece) {
            const auto* c = targetList[i].get();
            Log::Info(platform::Format("Drag and drop {0} at index {1}", c ? c->node().name() : std::string("null"), i));
        }
        // An entry that is no drag-and-drop piece goes in as an empty handle, so index i means the
        // same piece in both lists.
        _objectList.emplace_back(piece);
    }
    const int pieces = static_cast<int>(_objectList.size());
    // A total of 0 or less means one drop per entry: with 4 entries, 0 becomes 4, 3 stays 3, and 6
    // is cut to 4 below.
    if (_totalObject <= 0) _totalObject = pieces;
    if (_totalObject > pieces) {
        // More drops than pieces could never be made: the level would never be won.
        Log::Warning(platform::Format("Level {0}: totalObject {1} is more than its {2} pieces; using {2}", levelName,
                                      _totalObject, pieces));
        _totalObject = pieces;
    }
}

bool DragAndDropManager::HasDeclared() {
    _hasDeclared = !_objectList.empty() && dragAndDropParentObjetcs;
    return _hasDeclared;
}

// Works as a counter that closes at the total. With a total of 3, drops 1 and 2 report a correct
// move and drop 3 raises the win; if the hidden answer is still unchecked, the counter goes back
// to 2 and the failure is raised, so the next drop is number 3 again.
void DragAndDropManager::DroppingObject() {
    Log::Info("dropping object");
    _droppedObjectCounter += 1;
    // Exactly at the total: drops after it (a piece dropped during the win) report nothing.
    if (_droppedObjectCounter < _totalObject) OnCorrectMove();
    if (_droppedObjectCounter != _totalObject) return;
    if (hiddenAnswerChecked) {
        ResultHandler.Raise();
        return;
    }
    // The hidden answer is still missing: a wrong move, and the winning drop stays to be made,
    // so the level can still be won once the answer is found.
    _droppedObjectCounter -= 1;
    FailedHandler.Raise();
}

void DragAndDropManager::Register(platform::TypeRegistry& r) {
    r.Type<DragAndDropManager, LevelParent>("DragAndDropManager")
        .Field("objectiveCompleteTag", &DragAndDropManager::objectiveCompleteTag)
        .Field("dragAndDropParentObjetcs", &DragAndDropManager::dragAndDropParentObjetcs)
        .Property("totalObject", &DragAndDropManager::totalObject, &DragAndDropManager::SetTotalObject)
        .Property("droppedObjectCounter", &DragAndDropManager::droppedObjectCounter,
                  &DragAndDropManager::SetDroppedObjectCounter)
        .Field("OnObjectDrop", &DragAndDropManager::OnObjectDrop)
        .Operation("DroppingObject", &DragAndDropManager::DroppingObject);
}

// ---------------------------------------------------------------- StoredDragAndDrop

void StoredDragAndDrop::OnFirstFrame() {
    // The texts start at alpha 0 and AddItToAnswer() reveals one by setting rightColor, so
    // rightColor needs a visible alpha.
    DragAndDropManager::OnFirstFrame();
    OnObjectDrop.Add(this, &StoredDragAndDrop::AddItToAnswer);
    for (const auto& h : answertextList)
        if (platform::Text* t = h.get()) t->SetAlpha(0);
}

// Matches by node name without regard to case, so a piece named Apple finds a text named apple. If
// several texts share the name, the last in the list is taken; a null piece or no match gives
// null, which AcceptsDrop() turns into a refusal.
platform::Text* StoredDragAndDrop::AnswerTextOf(DragAndDropObject* obj) const {
    if (!obj) return nullptr;
    const std::string name = Lower(obj->node().name());
    platform::Text* match = nullptr;
    for (const auto& h : answertextList)
        if (platform::Text* t = h.get(); t && Lower(t->node().name()) == name) match = t;
    return match;
}

void StoredDragAndDrop::AddItToAnswer(DragAndDropObject* obj) {
    if (!obj) return;
    platform::Text* match = AnswerTextOf(obj);
    if (!match) {
        FailedHandler.Raise();
        return;
    }
    match->SetColor(rightColor);
}

void StoredDragAndDrop::Register(platform::TypeRegistry& r) {
    r.Type<StoredDragAndDrop, DragAndDropManager>("StoredDragAndDrop")
        .Field("rightColor", &StoredDragAndDrop::rightColor)
        .Field("answertextList", &StoredDragAndDrop::answertextList)
        .Operation("AddItToAnswer", &StoredDragAndDrop::AddItToAnswer);
}

// ---------------------------------------------------------------- DragAndSequence

void DragAndSequence::OnCreate() {
    DragAndDropManager::OnCreate();
    // Presses reach OnSequenceEvent() through the callback list, so both OnButtonClick() overloads
    // feed the sprites the same way.
    OnSequenceButtonClick.Add(this, &DragAndSequence::OnSequenceEvent);
}

void DragAndSequence::DroppingObject() {
    // The drop is the whole drag phase: the sequence phase begins, nothing is counted.
    _sequencePhase = true;
    if (platform::Image* c = casette.get()) c->node().SetActive(false);
    if (Components::SwitchSprites* s = casettes.get()) s->node().SetActive(true);
    if (platform::Text* t = instructionText.get()) t->SetText(nextInstructionText);
}

// Counts presses, right or wrong: with 4 sequence buttons the fourth press raises the win.
// isClear() stops a repeat once the level counts as cleared.
void DragAndSequence::CheckDone() {
    if (_sequenceCounter >= static_cast<int>(_sequenceButtonList.size()) && !isClear()) ResultHandler.Raise();
}

void DragAndSequence::OnButtonClick() {
    OnSequenceButtonClick.Raise(_sequenceCounter);
    _sequenceCounter += 1;
    CheckDone();
}

void DragAndSequence::OnButtonClick(int index) {
    if (index == _sequenceCounter) OnSequenceButtonClick.Raise(index);
    else FailedHandler.Raise();
    // A wrong press still uses one up.
    _sequenceCounter += 1;
    CheckDone();
}

// The bound on spriteCount() lets a sequence be longer than the sprite list; presses past the last
// sprite change nothing here.
void DragAndSequence::OnSequenceEvent(int index) {
    Components::SwitchSprites* s = casettes.get();
    if (s && index < s->spriteCount()) s->OnResponseCall.Raise();
}

// The casts pick one overload of OnButtonClick() each, since its bare address would be ambiguous.
void DragAndSequence::Register(platform::TypeRegistry& r) {
    r.Type<DragAndSequence, DragAndDropManager>("DragAndSequence")
        .Field("nextInstructionText", &DragAndSequence::nextInstructionText)
        .Field("casette", &DragAndSequence::casette)
        .Field("pencil", &DragAndSequence::pencil)
        .Field("casettes", &DragAndSequence::casettes)
        .Field("OnSequenceButtonClick", &DragAndSequence::OnSequenceButtonClick)
        .Field("_sequenceButtonList", &DragAndSequence::_sequenceButtonList)
        .Operation("OnButtonClick", static_cast<void (DragAndSequence::*)()>(&DragAndSequence::OnButtonClick))
        .Operation("OnButtonClick", static_cast<void (DragAndSequence::*)(int)>(&DragAndSequence::OnButtonClick))
        .Operation("OnSequenceEvent", &DragAndSequence::OnSequenceEvent);
}

// ---------------------------------------------------------------- MoveObjects

void MoveObjects::OnCreate() {
    LevelParent::OnCreate();
    if (platform::Text* t = instructionText.get()) t->SetText(instruction);
    targets.clear();
    for (const auto& h : targetList) {
        auto* d = dynamic_cast<DragObject*>(h.get());
        if (!d) Log::Info("drag target is null.");
        targets.emplace_back(d);
    }
    // _gone runs parallel to targets: both are read with the index the drag reports, so they must
    // keep the same size.
    _gone.assign(targets.size(), false);
}

// With minDistance 100, a drag of 120 slides the object away, while 80 or -150 puts it back. The
// test for d above 0 matters when minDistance is 0 or less, where a drag without movement would
// otherwise win.
void MoveObjects::ReceiveResponseBack(int index) {
    if (index < 0 || index >= static_cast<int>(targets.size())) {
        Log::Warning(platform::Format("Level {0} has no drag target at index {1}", levelName, index));
        return;
    }
    DragObject* target = targets[static_cast<std::size_t>(index)].get();
    if (!target) return;
    // An object already pushed away is on its way out: a drag of it meanwhile changes nothing.
    if (_gone[static_cast<std::size_t>(index)]) return;
    const float d = target->deltaDistance();
    if (d > 0 && d >= minDistance) {
        // Marked before the slide starts, so a second drag during its 1.5 seconds cannot ask for
        // the win again.
        _gone[static_cast<std::size_t>(index)] = true;
        platform::Tweens::MoveX(target->node(), -d, 1.5f).Snap().Owner(*target);
        DelayedResultHandler();
    } else {
        target->SetToInitialPosition();
    }
}

void MoveObjects::Register(platform::TypeRegistry& r) {
    r.Type<MoveObjects, LevelParent>("MoveObjects")
        .Field("minDistance", &MoveObjects::minDistance)
        .Operation("ReceiveResponseBack", static_cast<void (MoveObjects::*)()>(&MoveObjects::ReceiveResponseBack))
        .Operation("ReceiveResponseBack", static_cast<void (MoveObjects::*)(int)>(&MoveObjects::ReceiveResponseBack));
}

void RegisterDragLevelTypes(platform::TypeRegistry& r) {
    DragAndDropManager::Register(r);
    StoredDragAndDrop::Register(r);
    DragAndSequence::Register(r);
    MoveObjects::Register(r);
}

}  // namespace Orvex::Lumiray
