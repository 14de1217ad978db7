/*
 * Keeps the energy countdown running in fixed physics steps and draws it, while PlayerData holds
 * the actual energy count and `_totalEnergy` is a copy used for the icons. Control starts in
 * OnCreate, which settles which handler stays. OnFirstFrame then runs InitEnergy to turn time away
 * into energy, and OnPhysicsStep carries on from the countdown it leaves. Pausing stores the
 * countdown together with the current time, and resuming feeds both back through InitEnergy.
 * Purchases, losses and the challenge payment change PlayerData first and then call CheckLife, so
 * the icons are drawn from the new count.
 */
#include "energy/energy_handler.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/player_data.h"

#include "platform/anim/animator.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Clock;
using platform::Log;

namespace {

// Seconds needed for one energy; also the upper limit InitEnergy puts on a restored countdown.
constexpr float kPeriod = PlayerData::minutePerLive * 60.0f;

// To the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for other code. 2.5 gives 2 and 3.5 gives 4.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(mode);
    return r;
}

// Whole minutes and seconds of a countdown; a step that crosses zero reads as 0:00.
std::pair<int, int> MinutesAndSeconds(float secondsLeft) {
    // For example, 125.7 seconds gives 2 and 5: fractions are cut off, not rounded. The clamp
    // keeps floor and fmod from producing negative parts.
    const float left = std::max(secondsLeft, 0.0f);
    return {static_cast<int>(std::floor(left / 60.0f)), static_cast<int>(std::floor(std::fmod(left, 60.0f)))};
}

std::string TwoDigits(int value) {
    std::string digits = std::to_string(value);
    if (value <= 9) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

void EnergyHandler::Attach(EnergyScene scene, platform::Component* controller) {
    // The enum value is the index into `_scenes`, so a new EnergyScene value needs a larger array.
    // Attaching replaces whichever controller held the slot.
    _scenes[static_cast<int>(scene)].Reset(controller);
}

void EnergyHandler::Detach(EnergyScene scene, const platform::Component* controller) {
    platform::Handle<platform::Component>& slot = _scenes[static_cast<int>(scene)];
    // Clears the slot only for the controller that holds it: when a new scene's controller
    // attaches before the old one detaches, the late detach must not remove the newcomer.
    if (slot.get() == controller) slot.Reset();
}

platform::Component* EnergyHandler::attached(EnergyScene scene) { return _scenes[static_cast<int>(scene)].get(); }

void EnergyHandler::CountBought(int count) {
    // The cast gives null for an empty slot as well as for a controller that is no EnergyListener,
    // and then nobody is told.
    if (auto* listener = dynamic_cast<EnergyListener*>(attached(EnergyScene::Campaign))) listener->OnEnergyBought(count);
}

std::string EnergyHandler::CountdownText(float secondsLeft) {
    const auto [m, s] = MinutesAndSeconds(secondsLeft);
    return "+1 dalam " + TwoDigits(m) + ":" + TwoDigits(s);
}

// ---------------------------------------------------------------- lifecycle

void EnergyHandler::OnCreate() {
    // A later copy marks itself before it is destroyed, because its other callbacks test
    // `_isDuplicate` to stay away from the shared state and the stored countdown.
    if (_isCreated) {
        _isDuplicate = true;
        Log::Info("This scene already has " + node().name());
        node().SetActive(false);
        node().Destroy();
        return;
    }
    _instance.Reset(this);
    node().KeepAcrossScenes();
}

void EnergyHandler::OnFirstFrame() {
    if (_isDuplicate) return;
    InitEnergy();
    _timeAttackControl.Reset(attached(EnergyScene::Challenge));
    platform::Node* popUp = buyEnergyPopUp.get();
    platform::Node* shopNode = popUp ? popUp->child(0) : nullptr;
    auto* shop = shopNode ? shopNode->GetComponent<EnergyShopPanel>() : nullptr;
    // EnergyShopPanel is not itself a Component, so the panel is cross-cast to the component
    // behind it, which a handle can track. A missing popup, child or panel leaves the handle
    // empty.
    _shop.Reset(dynamic_cast<platform::Component*>(shop));
}

void EnergyHandler::OnDestroy() {
    // The live handler is gone (the app is shutting down its engine): the next scene that
    // holds one makes it the handler.
    if (!_isDuplicate && _instance.get() == this) {
        _instance.Reset();
        _isCreated = false;
    }
}

void EnergyHandler::ResetProcessState() {
    _isCreated = false;
    _instance.Reset();
    for (auto& slot : _scenes) slot.Reset();
}

// ---------------------------------------------------------------- catch-up

void EnergyHandler::InitEnergy() {
    const platform::DateTime now = Clock::UtcNow();
    const std::optional<platform::DateTime> last = PlayerData::lastLogin();
    Log::Info(platform::Format("Now: {0}\nLast Login: {1}", PlayerData::DateTimeText(now),
                               last ? PlayerData::DateTimeText(*last) : std::string("(none)")));
    const float period = kPeriod;
    secondLeftforNextEnergy = platform::Settings::Plain().GetFloat(PlayerData::recoveryLeft, period);
    _totalEnergy = PlayerData::currentPlayerEnergy();
    // The holder is switched on at each catch-up, whether or not energy is missing.
    if (platform::Node* popUp = buyEnergyPopUp.get(); popUp && !popUp->activeSelf()) popUp->SetActive(true);

    if (PlayerData::currentPlayerEnergy() < PlayerData::maxEnergy) {
        const double away = last ? now.SecondsSince(*last) : 0.0;
        Log::Info("Total away in second: " + platform::Format("{0}", away));
        const double minutes = RoundHalfEven(away / 60.0);
        double next = 0;
        // Being away longer than it takes to fill from zero to the cap refills everything and
        // starts a fresh period. The comparison is strict, so exactly that many minutes goes
        // through the step-by-step branch.
        if (minutes > PlayerData::maxEnergy * PlayerData::minutePerLive) {
            PlayerData::ResetEnergy();
            _totalEnergy = PlayerData::currentPlayerEnergy();
            next = period;
        } else {
            const double s = RoundHalfEven(away);
            // The pending energy came due while away: grant it, then one more for each full period
            // after it. Taking a period of 600 s as an example, 100 s left and 1500 s away give l
            // = 100 and k = 1400 / 600 = 2, so three energies in all, and next = 600 + 100 + 1200
            // - 1500 = 400 s.
            if (secondLeftforNextEnergy <= s) {
                _totalEnergy = PlayerData::AddEnergy();
                const double l = std::floor(secondLeftforNextEnergy);
                const int k = static_cast<int>((s - l) / period);
                _totalEnergy = PlayerData::AddEnergy(k);
                next = period + l + k * static_cast<double>(period) - s;
            } else {
                next = secondLeftforNextEnergy - s;
            }
        }
        // A device clock set back makes the time away negative, which would lengthen the
        // countdown; the clamp holds it to one period at most.
        secondLeftforNextEnergy = static_cast<float>(std::clamp(next, 0.0, static_cast<double>(period)));
    }
    // From here on, another handler's OnCreate treats itself as a duplicate, until OnDestroy or
    // ResetProcessState lowers the flag.
    _isCreated = true;
    CheckLife();
}

// ---------------------------------------------------------------- countdown

void EnergyHandler::SetButtonShown(bool shown) {
    // Called on every physics step, so the node is touched only when its state really differs.
    if (platform::Button* button = addEnergyButton.get())
        if (button->node().activeSelf() != shown) button->node().SetActive(shown);
}

void EnergyHandler::SetStopwatchText(const std::string& text) {
    if (platform::Text* label = stopwatch.get(); label && label->text() != text) label->SetText(text);
}

void EnergyHandler::OnPhysicsStep() {
    if (_isDuplicate) return;
    const float period = kPeriod;
    if (PlayerData::currentPlayerEnergy() < PlayerData::maxEnergy) {
        SetButtonShown(true);
        if (_isRecovering) {
            secondLeftforNextEnergy -= platform::Time::fixedDeltaTime();
            std::tie(minute, second) = MinutesAndSeconds(secondLeftforNextEnergy);
            // The text changes once a second: rebuilt only then.
            if (const int shown = minute * 60 + second; shown != _shownCountdown) {
                // Whole seconds are never negative, so the -1 set elsewhere forces a rewrite at
                // the next counting step.
                _shownCountdown = shown;
                SetStopwatchText(CountdownText(secondLeftforNextEnergy));
            }
            if (secondLeftforNextEnergy <= 0) {
                _totalEnergy = PlayerData::AddEnergy();
                // A full period starts again, dropping the fraction of a step by which the
                // countdown passed zero. If this grant reached the cap, the next step takes the
                // branch that hides the countdown.
                secondLeftforNextEnergy = period;
                CheckLife();
            }
        } else {
            // First step below the cap: it only arms the countdown, and the next step begins
            // subtracting. A positive rest, such as one restored by InitEnergy, is kept; zero,
            // left by a full energy, becomes a whole period.
            if (secondLeftforNextEnergy <= 0) secondLeftforNextEnergy = period;
            _isRecovering = true;
        }
    } else {
        _isRecovering = false;
        // Zero marks that no countdown is pending, so the next loss of energy starts with a whole
        // period.
        secondLeftforNextEnergy = 0;
        _shownCountdown = -1;
        SetStopwatchText("");
        SetButtonShown(false);
    }
    if (_timeAttackControl && _shop)
        if (auto* shop = dynamic_cast<EnergyShopPanel*>(_shop.get())) shop->CheckActive();
}

// ---------------------------------------------------------------- icons and purchases

void EnergyHandler::CheckLife() {
    // With neither controller attached, `_totalEnergy` is not refreshed either, so it may lag
    // behind PlayerData until a later call.
    if (!attached(EnergyScene::Campaign) && !attached(EnergyScene::MainMenu)) return;
    _totalEnergy = PlayerData::currentPlayerEnergy();
    for (const auto& icon : _energyList)
        if (platform::Image* image = icon.get()) image->node().SetActive(false);
    // Bounded by both counts: energy beyond the number of icons is simply not drawn, and an icon
    // destroyed with its scene is skipped.
    for (int i = 0; i < _totalEnergy && i < static_cast<int>(_energyList.size()); ++i)
        if (platform::Image* image = _energyList[static_cast<std::size_t>(i)].get()) image->node().SetActive(true);
}

void EnergyHandler::WrongAnswer() {
    _totalEnergy = PlayerData::LostOne();
    CheckLife();
}

void EnergyHandler::OnBuyEnergyClick() {
    PlayerData::BuyEnergyWithCoin();
    CheckLife();
    CountBought(1);
}

void EnergyHandler::OnBuyMaxEnergy() {
    PlayerData::BuyMaxEnergyWithCoin();
    CheckLife();
    CountBought(5);
}

void EnergyHandler::AddChildList(platform::Image* icon) { _energyList.emplace_back(icon); }

void EnergyHandler::ClearList() { _energyList.clear(); }

void EnergyHandler::WireDisplay(platform::Node* iconRow, platform::Button* addButton, platform::Text* countdown,
                                platform::Node* popUp) {
    energyHUD.Reset(iconRow);
    addEnergyButton.Reset(addButton);
    stopwatch.Reset(countdown);
    _shownCountdown = -1;  // the new scene's text is written at the next step
    buyEnergyPopUp.Reset(popUp);
    ClearList();
    if (!iconRow) return;
    for (std::size_t i = 0; i < iconRow->childCount(); ++i) {
        platform::Node* child = iconRow->child(i);
        AddChildList(child->GetComponent<platform::Image>());
        // Set directly rather than through CheckLife, which does nothing when no campaign or main
        // menu controller is attached. A child without an Image still takes a list entry, so list
        // positions match the row.
        child->SetActive(static_cast<int>(i) < _totalEnergy);
    }
    if (static_cast<int>(iconRow->childCount()) < PlayerData::maxEnergy)
        Log::Warning("The energy display holds fewer icons than the energy cap");
}

void EnergyHandler::EnterChalengeLevel(std::function<void()> callback) {
    // Index of the last lit icon: with 3 energy it is 2, with none it is -1 and no icon is found.
    const int index = PlayerData::currentPlayerEnergy() - 1;
    platform::Image* icon =
        index >= 0 && index < static_cast<int>(_energyList.size()) ? _energyList[static_cast<std::size_t>(index)].get()
                                                                   : nullptr;
    // The energy is taken when this runs, which is after the animation if there is one. The
    // callback is copied in because it must outlive this call, and it may be empty.
    auto pay = [this, callback] {
        PlayerData::LostOne();
        CheckLife();
        if (callback) callback();
    };
    if (!icon) {
        // No icon to animate (no display, or no energy): the payment itself still happens.
        Log::Warning("Energy icon to pay with is missing");
        pay();
        return;
    }
    platform::Node& iconNode = icon->node();
    const platform::Vec3 start = iconNode.position();
    const float alpha = icon->GetAlpha();
    // The fade is shorter than the move, so it has ended by the time the move's completion
    // restores the alpha.
    platform::Tweens::Fade(*icon, 0, 0.65f);
    platform::Tweens::MoveY(iconNode, start.y - 75, 0.75f)
        .OnComplete([pay, handle = platform::Handle<platform::Image>(icon), start, alpha] {
            // The icon is reused for later energy, so its place is restored before pay() redraws
            // the row. The handle covers an icon destroyed meanwhile; the payment goes ahead
            // without it.
            if (platform::Image* image = handle.get()) {
                image->node().SetPosition(start);
                // Back to its own alpha, or the icon would stay invisible once the energy is back.
                image->SetAlpha(alpha);
            }
            pay();
        });
}

// ---------------------------------------------------------------- leaving and returning

void EnergyHandler::SaveSecondLeft() {
    // The countdown and the moment of leaving belong together: InitEnergy subtracts the time since
    // that moment from this value. Local time serves only the log line.
    platform::Settings::Plain().SetFloat(PlayerData::recoveryLeft, secondLeftforNextEnergy);
    const platform::DateTime now = Clock::UtcNow();
    PlayerData::SetLastLogin(now);
    const platform::DateTime local = Clock::Now();
    Log::Info("Game Saved at: " + platform::Format("{0}:{1}", TwoDigits(local.hour()), TwoDigits(local.minute())) +
              " with value: " + platform::Format("{0}", secondLeftforNextEnergy));
}

void EnergyHandler::OnAppPause(bool paused) {
    if (_isDuplicate || _instance.get() != this) return;
    if (paused) {
        SaveSecondLeft();
        PlayerData::OnLogout();
    } else {
        InitEnergy();
    }
}

void EnergyHandler::OnAppQuit() {
    // A duplicate holds its own countdown value, which must not overwrite the live handler's
    // stored one.
    if (_isDuplicate || _instance.get() != this) return;
    platform::Settings::Plain().SetFloat(PlayerData::recoveryLeft, secondLeftforNextEnergy);
    PlayerData::OnLogout();
}

void EnergyHandler::Register(platform::TypeRegistry& r) {
    r.Type<EnergyHandler>("EnergyHandler")
        .Field("buyEnergyPopUp", &EnergyHandler::buyEnergyPopUp)
        .Field("addEnergyButton", &EnergyHandler::addEnergyButton)
        .Field("energyHUD", &EnergyHandler::energyHUD)
        .Field("stopwatch", &EnergyHandler::stopwatch)
        .Field("secondLeftforNextEnergy", &EnergyHandler::secondLeftforNextEnergy)
        .Operation("CheckLife", &EnergyHandler::CheckLife)
        .Operation("WrongAnswer", &EnergyHandler::WrongAnswer)
        .Operation("OnBuyEnergyClick", &EnergyHandler::OnBuyEnergyClick)
        .Operation("OnBuyMaxEnergy", &EnergyHandler::OnBuyMaxEnergy)
        .Operation("ClearList", &EnergyHandler::ClearList)
        .Operation("AddChildList", &EnergyHandler::AddChildList)
        .Operation("SaveSecondLeft", &EnergyHandler::SaveSecondLeft)
        .Operation("LoadSecondLeft", &EnergyHandler::LoadSecondLeft);
}

// ---------------------------------------------------------------- AddEnergyButton

void AddEnergyButton::OnFirstFrame() {
    _animator.Reset(node().GetComponent<platform::Animator>());
}

void AddEnergyButton::OnFrame() {
    // Reads PlayerData directly, so the button works without an EnergyHandler; without an Animator
    // it does nothing.
    if (platform::Animator* animator = _animator.get()) animator->SetInteger("emergency", PlayerData::currentPlayerEnergy());
}

void AddEnergyButton::Register(platform::TypeRegistry& r) { r.Type<AddEnergyButton>("AddEnergyButton"); }

}  // namespace Orvex::Lumiray
