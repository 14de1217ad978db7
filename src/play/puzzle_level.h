// LevelParent: the base of every puzzle level. A level layout's root carries one object of a
// LevelParent subclass; the pieces inside it report here, and the level controllers listen:
//   raise ResultHandler  the puzzle is solved   (the level's OnObjectiveComplete runs first)
//   raise FailedHandler  a wrong move           (the level's OnFailed runs first)
// The controller appends its own handlers after the level's creation step, so the level's
// handlers always come first and the controller sees the level already marked clear.
// The level itself never touches energy, coins or scenes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "progress/game_difficulty.h"

namespace platform {
class Text;
}  // namespace platform

namespace Orvex::Lumiray::Components {
class ComponentObject;  // the base of every piece (src/pieces)
}

namespace Orvex::Lumiray {

class LevelParent : public platform::Component {
public:
    LevelParent();
    ~LevelParent() override;

    // ---- authored fields, in declaration order
    int levelId = 0;                   // no operation reads it
    bool hiddenAnswerChecked = true;   // while false, a reported success counts as a wrong move
    bool isNeedToCallAnimation = false;  // the controller also runs the avatar pop-up on wrong moves
    std::string levelName;             // names the level object and keys the stored hint flag
    std::string instruction;           // level types copy it into instructionText
    std::string hint = "Ini Hint (petunjuk) untuk ditampilkan ketika user sedang stuck";
    float levelClearDelay = 1.75f;     // seconds, for the delayed success operations
    GameDifficulty difficulty = GameDifficulty::Easy;  // no operation reads it
    platform::Handle<platform::Text> instructionText;
    // The level's pieces in authored order; level types address them by position.
    std::vector<platform::Handle<Components::ComponentObject>> targetList;
    std::string sourceName;            // credit of the puzzle's source; no operation reads it
    platform::Handle<platform::Text> sourceText;  // set by the level controller

    // ---- reporting: each list starts with one entry that does nothing
    platform::Callbacks ResultHandler;
    platform::Callbacks FailedHandler;
    // Raised at the solving move of a level that clears after a delay (with the solved tick).
    platform::Callbacks OnSolved;

    // ---- properties
    bool isClear() const { return _isClear; }
    // Reads the stored plain flag "lumiray {levelName} hint" (absent = 0) and caches it.
    bool isUsingHint();
    // Caches and stores 1 or 0 under the same key.
    void SetIsUsingHint(bool value);
    float timeElapsed() const { return _timeElapsed; }
    int targetCount() const { return static_cast<int>(targetList.size()); }
    int hintUsed() const { return _hintUsed; }
    void SetHintUsed(int value) { _hintUsed = value; }
    int clearedTimes() const { return _clearedTimes; }
    void SetClearedTimes(int value) { _clearedTimes = value; }
    int energyConsumed() const { return _energyWasted; }
    void SetEnergyConsumed(int value) { _energyWasted = value; }
    int shareToFriend() const { return _shareToFriend; }
    void SetShareToFriend(int value) { _shareToFriend = value; }

    // ---- lifecycle (level types that extend a step call this one first)
    // Creation: appends OnObjectiveComplete to ResultHandler and OnFailed to FailedHandler,
    // bound as virtual calls so a level type's override is what runs.
    void OnCreate() override;
    // First frame: play time and wasted energy start at 0.
    void OnFirstFrame() override;
    // Every frame: play time grows by the scaled frame time.
    void OnFrame() override;

    // ---- virtual operations, in slot order
    // The level's own wrong-move handler: counts the wasted energy, logs "Wrong Move".
    virtual void OnFailed();
    // The level's own success handler: ignores a second success; while the hidden answer is
    // not found it raises FailedHandler instead; otherwise marks the level clear.
    virtual void OnObjectiveComplete();
    // A piece's end-of-action notice; the base does nothing.
    virtual void ReceiveResponseBack() {}
    virtual void ReceiveResponseBack(int value) { (void)value; }
    virtual void ReceiveResponseBack(float value) { (void)value; }
    virtual void ReceiveResponseBack(std::string value) { (void)value; }
    // Attaches the level under parent with scale 1 and parent's local position.
    virtual void SetParent(platform::Node* parent);
    // Raises ResultHandler.
    virtual void CallResultHandler();

    // ---- for pieces and level types
    // Runs CallResultHandler levelClearDelay seconds later (scaled time; dropped with the level).
    void DelayedResultHandler();
    // Replaces the level's own OnObjectiveComplete in ResultHandler by a delayed one at the end.
    void SwitchToDelayedComplete();
    // Runs OnObjectiveComplete levelClearDelay seconds later.
    void DelayedOnObjectiveComplete();
    // Once a level has reported its success (cleared, or a delayed success on its way), the
    // wrong moves its pieces still raise reach nobody: FailedHandler's entries are set aside
    // and given back only if that success does not clear the level.
    bool wrongMovesHeld() const { return _wrongMovesHeld; }
    // The solving move's feedback: a delayed clear shows a tick at once (within the frame),
    // raises OnSolved and plays the correct-move sound; once per level.
    void ShowSolvedCue();
    bool solvedCueShown() const { return _solvedCueShown; }
    // The node of the tick, once shown (named "Solved Tick", a child of the level).
    platform::Node* solvedTick() const { return _solvedTick.get(); }
    // A correct step that leaves the level unsolved (a counted tap, the next button of a
    // sequence, a right letter, a piece on its place): a soft sound, at most once a frame,
    // never once the level is clear. Also bound from layouts.
    void OnCorrectMove();
    // Bound from layouts: the hidden condition of the level is met.
    void OnHiddenAnswerFound() { hiddenAnswerChecked = true; }
    // True when one of action's entries equals eventHandler.
    static bool IsEventRegistered(const platform::Callbacks& action, const platform::Callback<>& eventHandler);

    // The stored key of the hint flag of a level name ("lumiray {0} hint").
    static std::string HintKey(std::string_view levelName);

    // Registers LevelParent and its fields and operations (all but targetList, see below).
    static void Register(platform::TypeRegistry& registry);

    // Registers the field "targetList": call it where the piece type is complete (the pieces
    // library), after Register. Piece must be Components::ComponentObject.
    template <typename Piece>
    static void RegisterTargetList(platform::TypeRegistry& registry);

protected:
    bool _isClear = false;
    bool _isUsingHint = false;
    int _clearedTimes = 0;
    int _energyWasted = 0;
    int _hintUsed = 0;
    int _shareToFriend = 0;
    float _timeElapsed = 0;

private:
    void HoldWrongMoves();
    bool _solvedCueShown = false;
    float _solvedCueAge = 0;
    platform::Handle<platform::Node> _solvedTick;
    void ReleaseWrongMoves();
    bool _wrongMovesHeld = false;
    std::uint64_t _correctMoveFrame = 0;
    platform::Callbacks _heldFailedHandler;
    std::size_t _heldPlaceholders = 0;
    static inline std::function<void(platform::TypeRegistry&)> _registerTargetList;
};

// The name other code may know the level base by.
using PuzzleLevel = LevelParent;

template <typename Piece>
void LevelParent::RegisterTargetList(platform::TypeRegistry& registry) {
    using List = std::vector<platform::Handle<Piece>>;
    static_assert(std::is_same_v<List, decltype(LevelParent::targetList)>, "the piece type is ComponentObject");
    // Kept so that a later Register (tests register repeatedly) adds the field again.
    _registerTargetList = [](platform::TypeRegistry& r) {
        if (const platform::TypeInfo* type = r.Of<LevelParent>())
            platform::TypeBuilder<LevelParent>(const_cast<platform::TypeInfo*>(type))
                .Field("targetList", static_cast<List LevelParent::*>(&LevelParent::targetList));
    };
    _registerTargetList(registry);
}

}  // namespace Orvex::Lumiray
