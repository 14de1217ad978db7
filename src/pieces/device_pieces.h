// Whole-device pieces: the puzzle reaches past the level's own area to the phone around it.
//   HudTarget       a HUD control of the level scene (level counter, coins, a coin dragged out
//                   of the coin counter, energy, pause, hint, skip) answers for the level
//   FakeLevelClear  shows a copy of the scene's level-clear panel while the level goes on;
//                   it never stores progress
//   RuleSwitch      swaps the instruction, the hint and the active group of pieces after the
//                   player's first move
//   ClockAnswer     answers by the local date-time (the hour, the day's name; or waits until
//                   the minute changes)
//   AppSwitch       answers when the game loses the foreground and comes back (switching apps)
// Every one is a ComponentObject: it reports through its level's ResultHandler and
// FailedHandler and raises its view's active event when it answers.
#pragma once

#include <string>
#include <vector>

#include "pieces/component_object.h"
#include "platform/core/callback_list.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "play/level_hud.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Orvex::Lumiray::Components {

// What a device piece reports when its condition is met.
enum class DeviceAnswer { None = 0, Success = 1, WrongMove = 2 };

// A HUD control answers for the level. Each use raises OnHudUse (and the view's active
// event); every useCount-th use gives the answer. The control's own action (the pause panel,
// the hint panel) is skipped unless keepNormalAction is set. The claimed control dragged out
// of the HUD (CoinDrag: a coin copied from the coin counter) follows the finger and is used
// when let go over dropTarget (unset: anywhere on the level, off the HUD); elsewhere it flies
// back. The coin balance is never touched.
class HudTarget : public ComponentObject, public HudClaim {
public:
    HudControl control = HudControl::None;
    DeviceAnswer answer = DeviceAnswer::Success;
    int useCount = 1;
    bool keepNormalAction = false;
    platform::Handle<platform::Node> dropTarget;
    platform::Callbacks OnHudUse;
    int _uses = 0;

    void OnCreate() override;
    void OnFirstFrame() override;

    HudControl claimedControl() const override { return control; }
    bool OnHudUsed() override;
    bool AcceptsDropOn(platform::Node* target, platform::Vec2 at) const override;

    static void Register(platform::TypeRegistry& r);
};

// A convincing fake of the level clear: ShowFake shows the scene's own win panel (or
// `panel`), plays the clear's coin sound and fanfare and greys the level buttons as a clear
// does, but the level stays uncleared, no next level comes and nothing is stored. The nodes
// of shownWith (a "Lanjut" button, the real answer peeking out) are lifted onto the panel
// while it shows. It goes after `duration` seconds (0: only by HideFake), or at once when the
// level is really cleared (the controller then shows the panel for the real clear). While it
// shows it claims the pause control, so the pause button and the back key do nothing, as
// during a real clear.
class FakeLevelClear : public ComponentObject, public HudClaim {
public:
    float duration = 4;
    platform::Handle<platform::Node> panel;
    std::vector<platform::Handle<platform::Node>> shownWith;
    bool playSounds = true;
    platform::Callbacks OnFakeShown;
    platform::Callbacks OnFakeHidden;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowFake();
    void HideFake();
    HudControl claimedControl() const override { return isShowing() ? HudControl::Pause : HudControl::None; }
    bool OnHudUsed() override { return false; }

    bool isShowing() const { return static_cast<bool>(_shown); }
    platform::Node* fakePanel() const { return _shown.get(); }  // the panel while it shows

    static void Register(platform::TypeRegistry& r);

private:
    struct Lifted {
        platform::Handle<platform::Node> node;
        platform::Handle<platform::Node> parent;
        int index = 0;
        bool active = true;
    };
    void PutBack();
    void Hide(bool notify);
    void OnLevelResult();
    platform::Handle<platform::Node> _shown;
    std::vector<Lifted> _lifted;
    std::vector<platform::Handle<platform::Button>> _greyed;
    int _shows = 0;
};

// The rules change after the first move: once the player's first press on the level is let
// go (or SwitchRules is called from a binding), the nodes of firstRules are switched off and
// those of secondRules on (they start off), the instruction becomes newInstruction and the
// hint newHint (either left as it is when empty). The first move itself still plays under the
// first rules.
class RuleSwitch : public ComponentObject {
public:
    std::string newInstruction;
    std::string newHint;
    std::vector<platform::Handle<platform::Node>> firstRules;
    std::vector<platform::Handle<platform::Node>> secondRules;
    bool onFirstMove = true;
    platform::Callbacks OnRulesChanged;

    void OnFirstFrame() override;
    void OnFrame() override;

    void SwitchRules();
    bool switched() const { return _switched; }

    static void Register(platform::TypeRegistry& r);

private:
    bool _switched = false;
    bool _pressed = false;
};

// What ClockAnswer reads from the local date-time. The *Changed readings wait: they are met
// once the minute, hour or day differs from the one the level started in.
enum class ClockReading {
    None = 0, Hour = 1, Hour12 = 2, Minute = 3, DayOfWeek = 4, DayOfMonth = 5, Month = 6,
    MinuteChanged = 7, HourChanged = 8, DayChanged = 9
};

// Answers by the clock. Answer(value), bound from the level's buttons: the right value is a
// success, any other a wrong move (DayOfWeek and Month also take the Indonesian names; for the
// *Changed readings any value is right once the change came). A *Changed reading with
// reportByItself reports its success as soon as the change comes. clockText, when set, shows
// the time in clockFormat: {0} hours, {1} minutes, {2} seconds (two digits each), {3} the
// day's name, {4} the day of the month, {5} the month's name, {6} the year.
class ClockAnswer : public ComponentObject {
public:
    ClockReading reading = ClockReading::Hour;
    bool reportByItself = true;
    platform::Handle<platform::Text> clockText;
    std::string clockFormat = "{0}:{1}";

    void OnFirstFrame() override;
    void OnFrame() override;

    void Answer(int value);
    void AnswerText(std::string value);
    // The reading now, on the local clock.
    int Current() const { return Read(reading, platform::Clock::Now()); }
    bool changed() const;

    static int Read(ClockReading reading, const platform::DateTime& at);
    static const char* DayName(int dayOfWeek);  // 0 = Minggu
    static const char* MonthName(int month);    // 1 = Januari

    static void Register(platform::TypeRegistry& r);

private:
    bool IsRight(int value) const;
    void ShowClock();
    int _start = 0;
    bool _reported = false;
    int _shownSecond = -1;
};

// Answers when the game comes back to the foreground after losing it (on a phone: switching
// to another app and back; on the desktop: the window losing focus or being minimised), if it
// was away at least minSecondsAway seconds of the date-time clock. OnLeave and OnReturn are
// raised on the way out and back in either case.
class AppSwitch : public ComponentObject {
public:
    DeviceAnswer answer = DeviceAnswer::Success;
    float minSecondsAway = 0;
    platform::Callbacks OnLeave;
    platform::Callbacks OnReturn;

    void OnAppPause(bool paused) override;
    bool isAway() const { return _away; }

    static void Register(platform::TypeRegistry& r);

private:
    bool _away = false;
    platform::DateTime _leftAt;
};

void RegisterDevicePieceTypes(platform::TypeRegistry& r);

}  // namespace Orvex::Lumiray::Components
