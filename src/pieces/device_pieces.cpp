/*
 * Holds pieces whose puzzle reaches beyond the level's own objects: the HUD, a pretended win,
 * rules that change midway, the device's clock and leaving the app. HudTarget and AppSwitch wait
 * for their event and pass the authored answer to the level through Give, while ClockAnswer
 * compares a value or the passage of time with the clock. FakeLevelClear and RuleSwitch report no
 * result; they change what the level shows and raise their own events. Where a piece reports a
 * success, it raises the view's active event first, so the response starts before the level
 * reacts.
 */
#include "pieces/device_pieces.h"

#include <algorithm>
#include <charconv>

#include "links/sound.h"
#include "platform/core/ascii.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "play/game_control.h"

namespace Orvex::Lumiray::Components {

using platform::Handle;
using platform::Input;
using platform::Log;
using platform::Node;

namespace {

// DeviceAnswer::None matches neither branch: the piece then raises its own events and leaves the
// level's result alone.
void Give(ComponentObject& piece, DeviceAnswer answer) {
    if (answer == DeviceAnswer::Success) piece.ReportSuccess();
    else if (answer == DeviceAnswer::WrongMove) piece.ReportWrong();
}

// The node that stands for the level on screen: its root, or the piece's own when it has none.
Node& LevelNode(const ComponentObject& piece) {
    LevelParent* l = piece.level();
    return l ? l->node() : piece.node();
}

// Pads to two places: 7 becomes 07, 12 stays 12.
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// A short grow-and-back of a text, so that a line that changed under the player is noticed.
void Pulse(Node& n) {
    // The scale to return to is read from the node itself, so the node should be at rest when the
    // pulse starts. It grows by 12 percent in 0.15 s and takes the same time back.
    platform::Vec3 s = n.localScale();
    Handle<Node> h(&n);
    platform::Tweens::Scale(n, {s.x * 1.12f, s.y * 1.12f, s.z}, 0.15f).OnComplete([h, s] {
        if (Node* node = h.get()) platform::Tweens::Scale(*node, s, 0.15f);
    });
}

}  // namespace

// ---------------------------------------------------------------- HudTarget

void HudTarget::OnCreate() {
    ComponentObject::OnCreate();
    // At once, not at the first frame: a tap in the level's very first frame counts too. The
    // level scene exists by now (the level is created inside it).
    LevelHud::Watch(control);
}

void HudTarget::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    LevelHud::Watch(control);  // a piece set up in code after its creation
}

// The result tells the HUD whether the control's normal action should follow as well.
bool HudTarget::OnHudUsed() {
    _uses += 1;
    RaiseViewActive();
    OnHudUse.Raise();
    // With a useCount of 3 the first two uses raise only the events, and the third also gives the
    // answer and starts the count over. A useCount of 0 or less acts as 1.
    if (_uses >= std::max(1, useCount)) {
        _uses = 0;
        Give(*this, answer);
    }
    return keepNormalAction;
}

bool HudTarget::AcceptsDropOn(Node* target, platform::Vec2 at) const {
    // A set dropTarget decides alone: the node that was hit must belong to it, and a drop that hit
    // nothing is refused.
    if (Node* want = dropTarget.get()) return target && target->IsDescendantOf(want);
    // Anywhere on the level off the HUD's bars, on a part of the level that takes hits or a bare one.
    Node& levelNode = LevelNode(*this);
    // Asked before the level's area, because a bar may lie over the level's rectangle and the test
    // below would then accept the drop.
    if (LevelHud::IsOverHud(at)) return false;
    // The second half serves bare spots where no node took the hit. The point is converted first,
    // as the rectangle is in the level's local space.
    return (target && target->IsDescendantOf(&levelNode)) || levelNode.rect().Contains(levelNode.WorldToLocal(at));
}

void HudTarget::Register(platform::TypeRegistry& r) {
    r.Type<HudTarget, ComponentObject>("HudTarget")
        .Field("control", &HudTarget::control)
        .Field("answer", &HudTarget::answer)
        .Field("useCount", &HudTarget::useCount)
        .Field("keepNormalAction", &HudTarget::keepNormalAction)
        .Field("dropTarget", &HudTarget::dropTarget)
        .Field("OnHudUse", &HudTarget::OnHudUse)
        .Field("_uses", &HudTarget::_uses);
}

// ---------------------------------------------------------------- FakeLevelClear

void FakeLevelClear::OnCreate() {
    // Resolves the level, so it has to run before the listener below is added.
    ComponentObject::OnCreate();
    // A real clear while the fake shows: the fake goes, so the real panel is seen.
    if (LevelParent* l = level()) l->ResultHandler.Add(this, &FakeLevelClear::OnLevelResult);
}

void FakeLevelClear::OnLevelResult() {
    LevelParent* l = level();
    // ResultHandler is raised for a piece's success as well, so the fake goes only when the level
    // says that it is clear.
    if (l && l->isClear()) HideFake();
}

void FakeLevelClear::OnDestroy() {
    // The level goes (the scene ends): what it lent the panel goes with it, and the panel is
    // hidden without raising the level's bindings.
    for (const auto& lifted : _lifted)
        if (Node* n = lifted.node.get()) n->Destroy();
    // Emptied before Hide, whose PutBack would otherwise go through these nodes again.
    _lifted.clear();
    Hide(false);
}

void FakeLevelClear::ShowFake() {
    LevelParent* l = level();
    // A second call while the fake shows would record the lifted nodes with the panel as their
    // home.
    if (isShowing() || (l && l->isClear())) return;
    GameControl* control = GameControl::instance();
    // An authored panel comes first, then the scene's win panel; without a GameControl only the
    // authored one can serve.
    Node* shown = panel ? panel.get() : (control ? control->winPanel.get() : nullptr);
    if (!shown) {
        Log::Warning("Fake level clear of " + node().name() + " has no panel to show");
        return;
    }
    // The scene's own win panel, shown as a clear shows it (its animation starts over).
    if (auto* group = shown->GetComponent<platform::UiGroup>()) group->Show();
    else shown->SetActive(true);
    // Marks the fake as showing; Hide does nothing while this is empty.
    _shown.Reset(shown);

    _lifted.clear();
    for (const auto& h : shownWith) {
        Node* n = h.get();
        // A node without a parent would have no place to return to, so it is not lifted.
        if (!n || !n->parent()) continue;
        // Parent, sibling index and active state are saved here because the next two lines change
        // them.
        _lifted.push_back({h, Handle<Node>(n->parent()), n->siblingIndex(), n->activeSelf()});
        // Keeping the world transform leaves the node at its place on screen while it is drawn
        // with the panel.
        n->SetParentKeepWorld(shown);
        n->SetActive(true);
    }

    if (playSounds) {
        if (CampaignSound* sound = SoundLinks::sound()) sound->CoinSound();
        if (CampaignFanfare* fanfare = SoundLinks::fanfare()) fanfare->PlayWinSound();
    }
    // As a clear does: the level buttons go grey.
    _greyed.clear();
    if (control)
        for (const auto* b : {&control->skipButton, &control->pauseButton, &control->hintButton, &control->shareButton})
            if (platform::Button* button = b->get(); button && button->interactable) {
                // Only buttons that were usable are greyed and remembered, so Hide does not switch
                // on one that was already off.
                button->SetInteractable(false);
                _greyed.emplace_back(button);
            }

    Log::Info("Fake level clear shown");
    RaiseViewActive();
    OnFakeShown.Raise();
    // Each showing has a number and its timer hides only that one. If showing 1 is closed by hand
    // and showing 2 opens before the first timer ends, that timer finds 2 instead of 1 and leaves
    // the panel alone.
    const int show = ++_shows;
    // With a duration of 0 or less the fake stays until HideFake is called or the level is really
    // cleared.
    if (duration > 0)
        Invoke([this, show] {
            if (show == _shows) HideFake();
        }, duration);
}

void FakeLevelClear::PutBack() {
    // Backwards, because each index was taken after the earlier nodes had left. With children A,
    // B, C and both A and B lifted, each saved index is 0: putting back B and then A gives A, B,
    // C, while the forward order would give B, A, C.
    for (auto it = _lifted.rbegin(); it != _lifted.rend(); ++it) {
        Node* n = it->node.get();
        Node* home = it->parent.get();
        // A node or home that was destroyed in the meantime is passed over.
        if (!n || !home) continue;
        n->SetParentKeepWorld(home);
        n->SetSiblingIndex(it->index);
        n->SetActive(it->active);
    }
    _lifted.clear();
}

void FakeLevelClear::HideFake() { Hide(true); }

void FakeLevelClear::Hide(bool notify) {
    Node* shown = _shown.get();
    // The timer, a binding, a real clear and the destruction can each end the fake; whichever
    // comes after the first finds nothing to do.
    if (!shown) return;
    PutBack();
    if (auto* group = shown->GetComponent<platform::UiGroup>()) group->Hide();
    else shown->SetActive(false);
    // Emptied before the events below, so a listener that calls HideFake does not hide a second
    // time.
    _shown.Reset();
    LevelParent* l = level();
    // A real clear keeps them grey: the level controller greys them for its own clear.
    if (!l || !l->isClear())
        for (const auto& h : _greyed)
            if (platform::Button* button = h.get()) button->SetInteractable(true);
    _greyed.clear();
    if (!notify) return;
    RaiseViewEnd();
    OnFakeHidden.Raise();
}

void FakeLevelClear::Register(platform::TypeRegistry& r) {
    r.Type<FakeLevelClear, ComponentObject>("FakeLevelClear")
        .Field("duration", &FakeLevelClear::duration)
        .Field("panel", &FakeLevelClear::panel)
        .Field("shownWith", &FakeLevelClear::shownWith)
        .Field("playSounds", &FakeLevelClear::playSounds)
        .Field("OnFakeShown", &FakeLevelClear::OnFakeShown)
        .Field("OnFakeHidden", &FakeLevelClear::OnFakeHidden)
        .Operation("ShowFake", &FakeLevelClear::ShowFake)
        .Operation("HideFake", &FakeLevelClear::HideFake);
}

// ---------------------------------------------------------------- RuleSwitch

void RuleSwitch::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    // Another component may have called SwitchRules before this first frame, and the second rules
    // must then stay on.
    if (_switched) return;
    for (const auto& h : secondRules)
        if (Node* n = h.get()) n->SetActive(false);
}

void RuleSwitch::OnFrame() {
    // Without onFirstMove the rules change only through a call of SwitchRules.
    if (_switched || !onFirstMove) return;
    // Pointer events run before the per-frame steps: the release of the first move has
    // already been delivered under the first rules when it is seen here.
    if (Input::pointerWentDown())
        if (Node* at = Input::pointerDownTarget(); at && at->IsDescendantOf(&LevelNode(*this))) _pressed = true;
    // A press and release within one frame still counts, since the press is noted just above. A
    // press that began outside the level does not.
    if (_pressed && !Input::pointerHeld()) SwitchRules();
}

void RuleSwitch::SwitchRules() {
    if (_switched) return;
    // Set before the work starts, so a listener that calls back in cannot run the change twice;
    // there is no way back to the first rules.
    _switched = true;
    for (const auto& h : firstRules)
        if (Node* n = h.get()) n->SetActive(false);
    // Runs after the first rules went off, so a node listed in both sets ends up on.
    for (const auto& h : secondRules)
        if (Node* n = h.get()) n->SetActive(true);
    if (LevelParent* l = level()) {
        // An empty text keeps the present wording, here and for the hint.
        if (!newInstruction.empty()) {
            // The level's own field is changed too, so the new wording holds even where no text
            // object shows it.
            l->instruction = newInstruction;
            if (platform::Text* t = l->instructionText.get()) {
                t->SetText(newInstruction);
                Pulse(t->node());
            }
        }
        if (!newHint.empty()) l->hint = newHint;
    }
    Log::Info("Rules changed: " + newInstruction);
    RaiseViewActive();
    OnRulesChanged.Raise();
}

void RuleSwitch::Register(platform::TypeRegistry& r) {
    r.Type<RuleSwitch, ComponentObject>("RuleSwitch")
        .Field("newInstruction", &RuleSwitch::newInstruction)
        .Field("newHint", &RuleSwitch::newHint)
        .Field("firstRules", &RuleSwitch::firstRules)
        .Field("secondRules", &RuleSwitch::secondRules)
        .Field("onFirstMove", &RuleSwitch::onFirstMove)
        .Field("OnRulesChanged", &RuleSwitch::OnRulesChanged)
        .Operation("SwitchRules", &RuleSwitch::SwitchRules);
}

// ---------------------------------------------------------------- ClockAnswer

const char* ClockAnswer::DayName(int dayOfWeek) {
    // Counted from 0 for Minggu; a number outside 0 to 6 gives an empty name.
    static const char* names[] = {"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
    return dayOfWeek >= 0 && dayOfWeek < 7 ? names[dayOfWeek] : "";
}

const char* ClockAnswer::MonthName(int month) {
    // Months count from 1, so month 1 reads entry 0; a number outside 1 to 12 gives an empty name.
    static const char* names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
                                  "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

int ClockAnswer::Read(ClockReading reading, const platform::DateTime& at) {
    switch (reading) {
        case ClockReading::Hour: return at.hour();
        // Hours 0 and 12 both have remainder 0 and read as 12, while 15 reads as 3.
        case ClockReading::Hour12: return at.hour() % 12 == 0 ? 12 : at.hour() % 12;
        case ClockReading::Minute: return at.minute();
        case ClockReading::DayOfWeek: return at.dayOfWeek();
        case ClockReading::DayOfMonth: return at.day();
        case ClockReading::Month: return at.month();
        // Counted from 1970, so that a change is seen across hours and days too.
        case ClockReading::MinuteChanged: return static_cast<int>(at.civilMillis() / 60000);
        // The division keeps whole hours, so the step from 10:59:59 to 11:00:00 raises the count
        // by one although a single second went by.
        case ClockReading::HourChanged: return static_cast<int>(at.civilMillis() / 3600000);
        case ClockReading::DayChanged: return static_cast<int>(at.Date().civilMillis() / 86400000);
        case ClockReading::None: break;
    }
    return 0;
}

bool ClockAnswer::changed() const {
    switch (reading) {
        case ClockReading::MinuteChanged:
        case ClockReading::HourChanged:
        // Compared with the count kept at the first frame. Any difference will do, so a clock that
        // was set back counts as changed too.
        case ClockReading::DayChanged: return Current() != _start;
        default: return false;
    }
}

void ClockAnswer::OnFirstFrame() {
    ComponentObject::OnFirstFrame();
    // The waiting readings measure from here, the piece's first frame, not from its creation.
    _start = Current();
    ShowClock();
}

void ClockAnswer::ShowClock() {
    platform::Text* t = clockText.get();
    if (!t) return;
    const platform::DateTime now = platform::Clock::Now();
    // Called every frame, but the text is built again only when the second differs from the one on
    // show.
    if (now.second() == _shownSecond) return;
    _shownSecond = now.second();
    // In clockFormat {0}, {1} and {2} are hour, minute and second with two digits, {3} the day's
    // name, {4} the day, {5} the month's name and {6} the year.
    t->SetText(platform::Format(clockFormat, TwoDigits(now.hour()), TwoDigits(now.minute()), TwoDigits(now.second()),
                                DayName(now.dayOfWeek()), now.day(), MonthName(now.month()), now.year()));
}

void ClockAnswer::OnFrame() {
    ShowClock();
    // The flag limits this to one report, as changed() usually stays true on the following frames.
    // For readings that do not wait for a change it is false, so they do not report by themselves.
    if (reportByItself && !_reported && changed()) {
        _reported = true;
        Log::Info("The clock moved on");
        RaiseViewActive();
        ReportSuccess();
    }
}

bool ClockAnswer::IsRight(int value) const {
    switch (reading) {
        case ClockReading::MinuteChanged:
        case ClockReading::HourChanged:
        // The value plays no part for these readings: any answer is wrong before the change and
        // right after it.
        case ClockReading::DayChanged: return changed();
        // Both sides are reduced, so at 15:00 the answers 3 and 15 are right, and at noon or
        // midnight 0 and 12 are.
        case ClockReading::Hour12: return value % 12 == Current() % 12;
        default: return value == Current();
    }
}

void ClockAnswer::Answer(int value) {
    if (IsRight(value)) {
        RaiseViewActive();
        ReportSuccess();
    } else {
        ReportWrong();
    }
}

void ClockAnswer::AnswerText(std::string value) {
    if (reading == ClockReading::DayOfWeek || reading == ClockReading::Month) {
        // The bounds follow the name tables: months 1 to 12, days 0 to 6.
        for (int i = reading == ClockReading::Month ? 1 : 0; i < (reading == ClockReading::Month ? 13 : 7); ++i) {
            const char* name = reading == ClockReading::Month ? MonthName(i) : DayName(i);
            // Letter case does not matter: "rabu" answers 3 and "MEI" answers 5. A text that
            // matches no name goes on to the number test, so the digit itself works as well.
            if (platform::EqualIgnoringCase(value, name)) return Answer(i);
        }
    }
    int number = 0;
    const char* end = value.data() + value.size();
    auto [p, ec] = std::from_chars(value.data(), end, number);
    // The whole text has to be a number: "12" passes, while "12a", " 12" and an empty text do not.
    if (ec != std::errc() || p != end) {
        // Not a value of this reading at all: a wrong answer, unless the wait is over.
        if (changed()) Answer(0);
        else ReportWrong();
        return;
    }
    Answer(number);
}

void ClockAnswer::Register(platform::TypeRegistry& r) {
    // Answer is registered twice, once for a number and once for a text, so either kind of value
    // can be bound to it.
    r.Type<ClockAnswer, ComponentObject>("ClockAnswer")
        .Field("reading", &ClockAnswer::reading)
        .Field("reportByItself", &ClockAnswer::reportByItself)
        .Field("clockText", &ClockAnswer::clockText)
        .Field("clockFormat", &ClockAnswer::clockFormat)
        .Operation("Answer", &ClockAnswer::Answer)
        .Operation("Answer", &ClockAnswer::AnswerText);
}

// ---------------------------------------------------------------- AppSwitch

void AppSwitch::OnAppPause(bool paused) {
    if (paused) {
        // A further pause while already away is ignored, so the time counts from the first one.
        if (_away) return;
        _away = true;
        // UTC, so that a change of time zone during the absence does not alter its measured
        // length.
        _leftAt = platform::Clock::UtcNow();
        Log::Info("The game lost the foreground");
        OnLeave.Raise();
        return;
    }
    if (!_away) return;  // a resume without a pause first
    _away = false;
    const double away = platform::Clock::UtcNow().SecondsSince(_leftAt);
    Log::Info(platform::Format("The game is back after {0} s", static_cast<int>(away)));
    // Raised after an absence of any length; only the answer below depends on minSecondsAway.
    OnReturn.Raise();
    // The extra millisecond absorbs rounding: with a minimum of 5, a stay of 4.9995 s counts and
    // one of 4.99 s does not.
    if (away + 1e-3 >= minSecondsAway) {
        RaiseViewActive();
        Give(*this, answer);
    }
}

void AppSwitch::Register(platform::TypeRegistry& r) {
    r.Type<AppSwitch, ComponentObject>("AppSwitch")
        .Field("answer", &AppSwitch::answer)
        .Field("minSecondsAway", &AppSwitch::minSecondsAway)
        .Field("OnLeave", &AppSwitch::OnLeave)
        .Field("OnReturn", &AppSwitch::OnReturn);
}

// ---------------------------------------------------------------- registration

void RegisterDevicePieceTypes(platform::TypeRegistry& r) {
    // The enums are entered ahead of the pieces whose answer and reading fields use them.
    r.Enum<DeviceAnswer>("DeviceAnswer", {{"None", 0}, {"Success", 1}, {"WrongMove", 2}});
    r.Enum<HudControl>("HudControl", {{"None", 0}, {"LevelCounter", 1}, {"Coins", 2}, {"CoinDrag", 3}, {"Energy", 4},
                                      {"Pause", 5}, {"Hint", 6}, {"Skip", 7}});
    r.Enum<ClockReading>("ClockReading", {{"None", 0}, {"Hour", 1}, {"Hour12", 2}, {"Minute", 3}, {"DayOfWeek", 4},
                                          {"DayOfMonth", 5}, {"Month", 6}, {"MinuteChanged", 7}, {"HourChanged", 8},
                                          {"DayChanged", 9}});
    HudTarget::Register(r);
    FakeLevelClear::Register(r);
    RuleSwitch::Register(r);
    ClockAnswer::Register(r);
    AppSwitch::Register(r);
}

}  // namespace Orvex::Lumiray::Components
