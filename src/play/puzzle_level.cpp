/*
 * Keeps the state of one puzzle level up to its clear and decides which reported successes and
 * wrong moves count. A success either clears the level at once through OnObjectiveComplete or
 * waits levelClearDelay first, with a tick shown meanwhile. Both ways use HoldWrongMoves, which
 * swaps the entries of FailedHandler for placeholders; ReleaseWrongMoves puts them back if the
 * level is not clear after all.
 */
#include "play/puzzle_level.h"

#include <algorithm>

#include "links/sound.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray {

using platform::Log;

LevelParent::LevelParent() {
    // One entry that does nothing, so raising a list is never an error.
    ResultHandler.Add([] {});
    FailedHandler.Add([] {});
}

LevelParent::~LevelParent() = default;

// The name is the whole identity of the flag: two levels with the same name share it, and a
// renamed level starts without one.
std::string LevelParent::HintKey(std::string_view name) {
    return "lumiray " + std::string(name) + " hint";
}

bool LevelParent::isUsingHint() {
    _isUsingHint = platform::Settings::Plain().GetInt(HintKey(levelName), 0) != 0;
    return _isUsingHint;
}

void LevelParent::SetIsUsingHint(bool value) {
    _isUsingHint = value;
    platform::Settings::Plain().SetInt(HintKey(levelName), value ? 1 : 0);
}

void LevelParent::OnCreate() {
    ResultHandler.Add(this, &LevelParent::OnObjectiveComplete);
    FailedHandler.Add(this, &LevelParent::OnFailed);
}

void LevelParent::OnFirstFrame() {
    _timeElapsed = 0;
    _energyWasted = 0;
}

void LevelParent::OnFrame() {
    _timeElapsed += platform::Time::deltaTime();
    // The solved tick pops in over its first 0.2 s (a little past full size, then settles).
    if (platform::Node* tick = _solvedTick.get(); tick && _solvedCueAge < 0.3f) {
        // Unscaled time keeps the pop at its pace when the game's time scale changes. The scale
        // runs from 0.4 to 1.15 at 0.2 s, is 1.075 at 0.25 s and ends at 1: the age grows before
        // the scale is computed, so the last step lands at or past 0.3 and max cuts the overshoot
        // to 0.
        _solvedCueAge += platform::Time::unscaledDeltaTime();
        const float t = std::min(_solvedCueAge / 0.2f, 1.f);
        const float s = t < 1 ? 0.4f + 0.75f * t : 1.f + 0.15f * std::max(0.f, 1.f - (_solvedCueAge - 0.2f) / 0.1f);
        tick->SetLocalScale({s, s, 1});
    }
}

void LevelParent::ShowSolvedCue() {
    if (_solvedCueShown) return;
    _solvedCueShown = true;
    Log::Info("Solved: the level clears in a moment");
    platform::Node* tick = node().CreateChild("Solved Tick");
    // Above the level's pieces, in the middle of the play area; it takes no hits.
    tick->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    tick->SetSizeDelta({220, 236});
    tick->SetAnchoredPosition({0, -40});
    tick->SetLocalScale({0.4f, 0.4f, 1});
    auto* image = tick->AddComponent<platform::Image>();
    image->SetSprite("Sprites/icon-ok");
    image->preserveAspect = true;
    image->SetRaycastTarget(false);
    _solvedTick.Reset(tick);
    _solvedCueAge = 0;
    // Raised after the tick is stored, so handlers can already reach it through solvedTick().
    OnSolved.Raise();
    if (CampaignSound* sound = SoundLinks::sound()) sound->CorrectMoveSound();
}

void LevelParent::OnFailed() {
    _energyWasted += 1;
    Log::Info("Wrong Move");
}

void LevelParent::OnCorrectMove() {
    if (_isClear || _wrongMovesHeld) return;
    // Counted from 1, because _correctMoveFrame starts at 0 and a move in frame 0 would otherwise
    // look like a repeat.
    const std::uint64_t frame = platform::Time::frameCount() + 1;
    if (frame == _correctMoveFrame) return;
    _correctMoveFrame = frame;
    if (CampaignSound* sound = SoundLinks::sound()) sound->CorrectMoveSound();
}

void LevelParent::OnObjectiveComplete() {
    if (_isClear) return;
    if (!hiddenAnswerChecked) {
        // A "solution" before the hidden condition is met is a wrong move.
        ReleaseWrongMoves();
        // The entries must be back on the list by now; raised while held, this would reach just
        // the placeholders.
        FailedHandler.Raise();
        return;
    }
    _isClear = true;
    _clearedTimes += 1;
    Log::Info("Level Clear");
    HoldWrongMoves();
}

void LevelParent::HoldWrongMoves() {
    // A second hold, as when a delayed success finally clears the level, must stop here: it would
    // save the placeholders over the real entries.
    if (_wrongMovesHeld) return;
    _wrongMovesHeld = true;
    _heldFailedHandler = FailedHandler;
    FailedHandler.Clear();
    FailedHandler.Add([] {});
    FailedHandler.Add([] { Log::Info("Wrong move after the level was solved: ignored"); });
    // Marks where the placeholders end; an entry found from this index on was subscribed during
    // the hold.
    _heldPlaceholders = FailedHandler.size();
}

void LevelParent::ReleaseWrongMoves() {
    if (!_wrongMovesHeld) return;
    _wrongMovesHeld = false;
    // Entries subscribed while the moves were held follow the held ones.
    platform::Callbacks restored = _heldFailedHandler;
    const auto& now = FailedHandler.entries();
    // With 3 entries held, 2 placeholders and 1 late subscriber, now has 3 entries and index 2 is
    // copied, giving 4. Since now refers to FailedHandler's own list, the copying has to come
    // before the assignment.
    for (std::size_t i = _heldPlaceholders; i < now.size(); ++i) restored.Add(now[i]);
    FailedHandler = std::move(restored);
    _heldFailedHandler.Clear();
}

void LevelParent::SetParent(platform::Node* parent) {
    if (!parent) return;
    platform::Node& self = node();
    self.SetParent(parent);
    self.SetLocalScale({1, 1, 1});
    self.SetLocalPosition(parent->localPosition());
}

void LevelParent::CallResultHandler() { ResultHandler.Raise(); }

void LevelParent::DelayedResultHandler() {
    // The success is on its way: wrong moves until it lands are not the player's (a letter
    // tapped on a word already shown in full). A success that does not clear the level
    // (the hidden answer still unfound, or no objective handler on the list) gives them back.
    if (hiddenAnswerChecked) {
        HoldWrongMoves();
        ShowSolvedCue();
    }
    Invoke([this] {
        CallResultHandler();
        if (!_isClear) ReleaseWrongMoves();
    }, levelClearDelay);
}

void LevelParent::SwitchToDelayedComplete() {
    // Relies on OnCreate having added this entry. Called earlier, it would remove nothing, and
    // OnCreate would then add the immediate handler next to the delayed one.
    ResultHandler.Remove(this, &LevelParent::OnObjectiveComplete);
    ResultHandler.Add(this, &LevelParent::DelayedOnObjectiveComplete);
}

void LevelParent::DelayedOnObjectiveComplete() {
    if (hiddenAnswerChecked) {
        HoldWrongMoves();
        ShowSolvedCue();
    }
    // hiddenAnswerChecked is read again when the delay ends: an answer found meanwhile clears the
    // level without a tick, and one still missing makes OnObjectiveComplete raise a wrong move.
    // ReleaseWrongMoves does nothing if no hold was made.
    Invoke([this] {
        OnObjectiveComplete();
        if (!_isClear) ReleaseWrongMoves();
    }, levelClearDelay);
}

bool LevelParent::IsEventRegistered(const platform::Callbacks& action, const platform::Callback<>& eventHandler) {
    for (const auto& entry : action.entries())
        if (entry == eventHandler) return true;
    return false;
}

void LevelParent::Register(platform::TypeRegistry& r) {
    r.Enum<GameDifficulty>("GameDifficulty",
                           {{"None", 0}, {"Easy", 1}, {"Normal", 2}, {"Hard", 3}, {"VeryHard", 4}});
    auto b = r.Type<LevelParent>("LevelParent");
    b.Field("levelId", &LevelParent::levelId)
        .Field("hiddenAnswerChecked", &LevelParent::hiddenAnswerChecked)
        .Field("isNeedToCallAnimation", &LevelParent::isNeedToCallAnimation)
        .Field("levelName", &LevelParent::levelName)
        .Field("instruction", &LevelParent::instruction)
        .Field("hint", &LevelParent::hint)
        .Field("levelClearDelay", &LevelParent::levelClearDelay)
        .Field("difficulty", &LevelParent::difficulty)
        .Field("sourceName", &LevelParent::sourceName)
        .Field("_isClear", &LevelParent::_isClear)
        .Field("ResultHandler", &LevelParent::ResultHandler)
        .Field("FailedHandler", &LevelParent::FailedHandler)
        .Field("OnSolved", &LevelParent::OnSolved);
    b.Field("instructionText", &LevelParent::instructionText).Field("sourceText", &LevelParent::sourceText);
    // The ReceiveResponseBack operations share one name; the casts pick each overload by its
    // parameter type, as a bare member pointer would be ambiguous.
    b.Operation("OnFailed", &LevelParent::OnFailed)
        .Operation("OnObjectiveComplete", &LevelParent::OnObjectiveComplete)
        .Operation("ReceiveResponseBack", static_cast<void (LevelParent::*)()>(&LevelParent::ReceiveResponseBack))
        .Operation("ReceiveResponseBack", static_cast<void (LevelParent::*)(int)>(&LevelParent::ReceiveResponseBack))
        .Operation("ReceiveResponseBack", static_cast<void (LevelParent::*)(float)>(&LevelParent::ReceiveResponseBack))
        .Operation("ReceiveResponseBack",
                   static_cast<void (LevelParent::*)(std::string)>(&LevelParent::ReceiveResponseBack))
        .Operation("SetParent", &LevelParent::SetParent)
        .Operation("CallResultHandler", &LevelParent::CallResultHandler)
        .Operation("DelayedResultHandler", &LevelParent::DelayedResultHandler)
        .Operation("SwitchToDelayedComplete", &LevelParent::SwitchToDelayedComplete)
        .Operation("DelayedOnObjectiveComplete", &LevelParent::DelayedOnObjectiveComplete)
        .Operation("OnHiddenAnswerFound", &LevelParent::OnHiddenAnswerFound)
        .Operation("ShowSolvedCue", &LevelParent::ShowSolvedCue)
        .Operation("OnCorrectMove", &LevelParent::OnCorrectMove);
    // Empty until RegisterTargetList has run once, and calling an empty std::function throws; on
    // later registrations it adds targetList again.
    if (_registerTargetList) _registerTargetList(r);
}

}  // namespace Orvex::Lumiray
