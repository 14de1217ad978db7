/*
 * Runs five independent display components that appear for a while or on request and then get out
 * of the way. The banner, the bubbles, the avatar and the April notice work through tweens whose
 * callbacks run later, so those callbacks go through handles, compare a counter or belong to a
 * tween with an owner. The banner also holds back the share buttons through a flag it shares with
 * ShareLinks, and the April notice needs CheckDate to have run before its OnCreate. The
 * leaderboard view has no timer: game services hand it entries, and it stays on the panel stack
 * until Close.
 */
#include "menu/notices.h"

#include <chrono>
#include <random>

#include "links/share.h"
#include "links/sound.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray::Menu {

using platform::Log;
using platform::Node;

// ---------------------------------------------------------------- notice banner

void ShareNotifyText::OnCreate() {
    // The banner hides by alpha and not by deactivating its node, so the node stays active and
    // Show only has to change the group. A missing UI group is added here, which lets the scene
    // leave it out.
    node().SetActive(true);
    platform::UiGroup* group = node().GetComponent<platform::UiGroup>();
    if (!group) group = node().AddComponent<platform::UiGroup>();
    _canvasGroup.Reset(group);
    group->alpha = 0;
    group->blocksInput = false;
    group->interactable = false;
    _instance.Reset(this);
    LoginNotice::instance.Reset(this);
    Log::Info("Subscribing Show Notify to event at fb manager");
}

void ShareNotifyText::OnDestroy() {
    // Both static handles are cleared only if they still point here. If another banner has already
    // registered itself, its entries survive the end of this one.
    if (_instance.get() == this) _instance.Reset();
    if (LoginNotice::instance.get() == this) LoginNotice::instance.Reset();
    // A banner that goes with its scene must not leave the share buttons of the next blocked.
    if (ShareLinks::isShareDelay && _showing != 0) ShareLinks::isShareDelay = false;
}

// Sets the shared delay flag and the listed buttons together. The flag is the inverse of the
// argument: false turns the buttons off and raises isShareDelay. List entries whose button is gone
// are skipped.
void ShareNotifyText::SetShareButtons(bool isActive) {
    ShareLinks::isShareDelay = !isActive;
    Log::Info(std::string(isActive ? "Deactivate" : "Activate") + " buttons...");
    for (const auto& b : shareButtonList)
        if (platform::Button* button = b.get()) button->SetInteractable(isActive);
}

void ShareNotifyText::Show(const std::string& text) {
    platform::UiGroup* group = _canvasGroup.get();
    if (platform::Text* label = notifyText.get()) label->SetText(text);
    SetShareButtons(false);
    if (!group) return;
    // Each showing takes a new number that its completion callback keeps. If a second notice
    // arrives during the first, _showing goes from 1 to 2, and a callback still holding 1 no
    // longer matches, so it cannot turn the share buttons back on under the newer text.
    const std::uint64_t showing = ++_showing;
    platform::Tweens::Kill(node());
    group->alpha = 1;
    group->blocksInput = true;
    group->interactable = true;
    // With the default values the text stays at full alpha for 2 seconds and fades over 0.5, so
    // the share buttons return about 2.5 seconds after the call. The callbacks use a plain this,
    // which is why the tween gets this component as its owner.
    platform::Tweens::Fade(*group, 0, vanishDuration)
        .Delay(showDuration)
        .Owner(*this)
        .OnStart([this] {
            if (platform::UiGroup* g = _canvasGroup.get()) {
                g->blocksInput = false;
                g->interactable = false;
            }
        })
        .OnComplete([this, showing] {
            if (showing == _showing) SetShareButtons(true);
        });
}

void ShareNotifyText::Register(platform::TypeRegistry& r) {
    r.Type<ShareNotifyText>("ShareNotifyText")
        .Field("notifyText", &ShareNotifyText::notifyText)
        .Field("showDuration", &ShareNotifyText::showDuration)
        .Field("vanishDuration", &ShareNotifyText::vanishDuration)
        .Field("shareButtonList", &ShareNotifyText::shareButtonList)
        .Operation("ShowFailedLoginNotify", &ShareNotifyText::ShowFailedLoginNotify)
        .Operation("HaventLoggedInNotify", &ShareNotifyText::HaventLoggedInNotify);
}

// ---------------------------------------------------------------- speech bubbles

namespace {
std::mt19937& BubbleRandom() { return platform::Random::Generator(platform::RandomStream::Menu); }
}  // namespace

void RandomizeBubbleText::Seed(std::uint32_t seed) { platform::Random::SeedStream(platform::RandomStream::Menu, seed); }

// Sorts the two limits first, because uniform_real_distribution requires the lower bound not to
// exceed the upper one. Limits entered as 6 and 3 therefore still give a wait between 3 and 6
// seconds.
float RandomizeBubbleText::DrawInterval() {
    const float lo = std::min(_minInterval, _maxInterval), hi = std::max(_minInterval, _maxInterval);
    return std::uniform_real_distribution<float>(lo, hi)(BubbleRandom());
}

// Records the resting height of each bubble before any Spawn moves it, and flattens both to zero
// width so that they start out invisible. The y and z scale are set to 1 here, and Spawn carries
// those values on.
void RandomizeBubbleText::OnFirstFrame() {
    nextSprite = DrawInterval();
    // The distribution's upper bound is inclusive, hence size minus one; an empty list would give
    // the invalid range 0 to -1. This first index is only what spriteIndex() reports at the start,
    // since OnFrame draws again before it spawns.
    if (!bubbleTextList.empty())
        _spriteIndex = std::uniform_int_distribution<int>(0, static_cast<int>(bubbleTextList.size()) - 1)(BubbleRandom());
    if (Node* left = leftPosition.get()) {
        _initialLeftBubbleY = left->anchoredPosition().y;
        left->SetLocalScale({0, 1, 1});
    }
    if (Node* right = rightPosition.get()) {
        _initialRightBubbleY = right->anchoredPosition().y;
        right->SetLocalScale({0, 1, 1});
    }
}

void RandomizeBubbleText::OnFrame() {
    // Counts down in seconds and spawns on the first frame that finds the timer already below
    // zero, so the frame that crosses zero still returns. The next wait is drawn before the
    // empty-list check, which keeps an empty list from being tested on every frame.
    if (nextSprite >= 0) {
        nextSprite -= platform::Time::deltaTime();
        return;
    }
    nextSprite = DrawInterval();
    if (bubbleTextList.empty()) return;
    _spriteIndex = std::uniform_int_distribution<int>(0, static_cast<int>(bubbleTextList.size()) - 1)(BubbleRandom());
    Spawn(_spriteIndex);
}

void RandomizeBubbleText::Spawn(int index) {
    // Comparing with zero and not with 1 matters for negative indices: -1 % 2 is -1 in C++, which
    // still counts as odd and goes left. Index 3 goes left and index 4 goes right.
    const bool left = index % 2 != 0;
    Node* bubble = left ? leftPosition.get() : rightPosition.get();
    platform::Image* image = bubble ? bubble->GetComponent<platform::Image>() : nullptr;
    if (!image) {
        Log::Info("Bubble Image is Null!");
        return;
    }
    const float rest = left ? _initialLeftBubbleY : _initialRightBubbleY;
    // The offset is added to the recorded resting height and not to the current one, so repeated
    // spawns do not drift. With a limit of 40 and a rest of 100 the bubble lands between 60 and
    // 140. A limit of zero or less gives no offset, as a negative one would turn the range round.
    const float offset = randomLimit > 0 ? std::uniform_real_distribution<float>(-randomLimit, randomLimit)(BubbleRandom()) : 0;
    bubble->SetAnchoredPosition({bubble->anchoredPosition().x, rest + offset});
    // Spawn is also a registered operation, so the index may come from elsewhere than OnFrame. One
    // outside the list still plays the animation, with the picture the bubble already has.
    if (index >= 0 && index < static_cast<int>(bubbleTextList.size()))
        image->SetSprite(bubbleTextList[static_cast<std::size_t>(index)].path);
    platform::Tweens::Kill(*bubble);
    const platform::Vec3 scale = bubble->localScale();
    bubble->SetLocalScale({0, scale.y, scale.z});
    platform::Handle<Node> h(bubble);
    const float stay = duration, away = disappearDuration;
    // Grows to full width, waits, then shrinks to nothing: 0.2 + 2 + 0.2 = 2.4 seconds by default,
    // which is less than the shortest default interval of 3. The callback copies its times and
    // holds the node by handle, so it needs neither this component nor a node that still exists.
    platform::Tweens::Scale(*bubble, {1, scale.y, scale.z}, animationDuration)
        .Ease(platform::Ease::OutBack)
        .OnComplete([h, stay, away, scale] {
            if (Node* n = h.get()) platform::Tweens::Scale(*n, {0, scale.y, scale.z}, away).Delay(stay);
        });
}

void RandomizeBubbleText::Register(platform::TypeRegistry& r) {
    r.Type<RandomizeBubbleText>("RandomizeBubbleText")
        .Field("_minInterval", &RandomizeBubbleText::_minInterval)
        .Field("_maxInterval", &RandomizeBubbleText::_maxInterval)
        .Field("animationDuration", &RandomizeBubbleText::animationDuration)
        .Field("duration", &RandomizeBubbleText::duration)
        .Field("disappearDuration", &RandomizeBubbleText::disappearDuration)
        .Field("randomLimit", &RandomizeBubbleText::randomLimit)
        .Field("leftPosition", &RandomizeBubbleText::leftPosition)
        .Field("rightPosition", &RandomizeBubbleText::rightPosition)
        .Field("bubbleTextList", &RandomizeBubbleText::bubbleTextList)
        .Operation("Spawn", &RandomizeBubbleText::Spawn);
}

// ---------------------------------------------------------------- avatar pop-up

void PopUpAnimation::OnFirstFrame() {
    _initPosition = node().position();
    _hasInitPosition = true;
}

void PopUpAnimation::Move() {
    // A call may come before the first frame, when no home position is recorded yet; without this
    // the avatar would later return to a default position.
    if (!_hasInitPosition) OnFirstFrame();
    if (CampaignSound* sound = SoundLinks::sound()) sound->Giggle();
    Node* target = finishPosition.get();
    if (!target) {
        Log::Info("Avatar finish position is null!");
        return;
    }
    platform::Tweens::Kill(node());
    // The way back leads to the recorded home and not to where the avatar is now. A call that
    // interrupts an earlier slide thus still ends at the right place. By default the trip takes 2
    // seconds, the pause 1.1 and the return 0.1.
    const platform::Vec3 home = _initPosition;
    const float hold = showDuration;
    platform::Handle<Node> self(&node());
    platform::Tweens::Move(node(), target->position(), moveDuration).OnComplete([self, home, hold] {
        if (Node* n = self.get()) platform::Tweens::Move(*n, home, 0.1f).Delay(hold);
    });
}

void PopUpAnimation::Register(platform::TypeRegistry& r) {
    r.Type<PopUpAnimation>("PopUpAnimation")
        .Field("moveDuration", &PopUpAnimation::moveDuration)
        .Field("showDuration", &PopUpAnimation::showDuration)
        .Field("finishPosition", &PopUpAnimation::finishPosition)
        .Operation("Move", &PopUpAnimation::Move);
}

// ---------------------------------------------------------------- April-fool notice

AprilFoolPopUp* AprilFoolPopUp::instance() {
    if (AprilFoolPopUp* live = _instance.get()) return live;
    Log::Info("AprilFoolPopUp is null!");
    return nullptr;
}

// Only ever raises the flag. On the 1st of April with nothing stored under the key it becomes
// true; on another day, or once the key holds a nonzero value, it keeps the value it had.
void AprilFoolPopUp::CheckDate() {
    const platform::DateTime today = platform::Clock::Now();
    if (today.month() == 4 && today.day() == 1 && platform::Settings::Plain().GetInt(_aprilFoolKey, 0) == 0)
        isNeedToCall = true;
}

void AprilFoolPopUp::OnCreate() {
    _instance.Reset(this);
    _isFirstTime = platform::Settings::Plain().GetInt(_aprilFoolKey, 0) == 0;
    Log::Info("[April Fool Pop up]: Ini!");
    // Both conditions are needed: the flag may be unset because the day is wrong, and the stored
    // key may show that the notice has already run its course.
    if (!isNeedToCall || !_isFirstTime) {
        node().SetActive(false);
        return;
    }
    Log::Info("[April Fool Pop up]: Activating april fool pop up");
    _canvasGroup.Reset(node().GetComponent<platform::UiGroup>());
    node().SetActive(true);
    Invoke([this] { FadeOut(); }, popUpDuration);
}

void AprilFoolPopUp::FadeOut() {
    platform::UiGroup* group = _canvasGroup.get();
    if (!group) {
        Log::Warning("Canvas Group is null!");
        node().SetActive(false);
        return;
    }
    // The key is written only when the fade completes, by default 3 + 1.25 = 4.25 seconds after
    // creation. That write is what keeps the notice away in later runs.
    platform::Tweens::Fade(*group, 0, fadingDuration).Ease(platform::Ease::Linear).Owner(*this).OnComplete([this] {
        node().SetActive(false);
        isNeedToCall = false;
        platform::Settings::Plain().SetInt(_aprilFoolKey, 1);
    });
}

void AprilFoolPopUp::OnCloseButtonClick() {
    // Closed by hand: the timer and the fade end here, so nothing is stored later on a notice
    // the player put away. It is not shown again in this run; a later run may show it again.
    CancelInvokes();
    platform::Tweens::Kill(node());
    isNeedToCall = false;
    node().SetActive(false);
}

void AprilFoolPopUp::OnDestroy() {
    if (_instance.get() == this) _instance.Reset();
}

void AprilFoolPopUp::Register(platform::TypeRegistry& r) {
    r.Type<AprilFoolPopUp>("AprilFoolPopUp")
        .Field("popUpDuration", &AprilFoolPopUp::popUpDuration)
        .Field("fadingDuration", &AprilFoolPopUp::fadingDuration)
        .Operation("OnCloseButtonClick", &AprilFoolPopUp::OnCloseButtonClick);
}

// ---------------------------------------------------------------- leaderboard view

void LeaderboardPanel::OnCreate() {
    _registered = true;
    // The callback holds the panel by handle, so a call after the panel is gone does nothing. The
    // first argument is ignored, so whichever board is asked for, the entries passed in are shown.
    platform::GameServices::SetLeaderboardView(
        [h = platform::Handle<LeaderboardPanel>(this)](const std::string&, const std::vector<platform::LeaderboardEntry>& entries) {
            if (LeaderboardPanel* panel = h.get()) panel->Open(entries);
        });
    node().SetActive(false);
}

void LeaderboardPanel::OnDestroy() {
    if (_registered) platform::GameServices::SetLeaderboardView({});
}

bool LeaderboardPanel::isOpen() const { return node().activeInHierarchy(); }

void LeaderboardPanel::Open(const std::vector<platform::LeaderboardEntry>& entries) {
    std::string lines;
    int rank = 0;
    // Rows keep the order they arrive in, and the rank is just a running count, so equal scores
    // get different ranks. Two entries A with 50 and B with 40 become "1. A - 50" and "2. B - 40",
    // with a line break between them and none at the end.
    for (const auto& e : entries) {
        if (!lines.empty()) lines += "\n";
        lines += std::to_string(++rank) + ". " + e.player + " - " + std::to_string(e.score);
    }
    if (platform::Text* text = scoresText.get()) text->SetText(lines.empty() ? emptyText : lines);
    node().SetActive(true);
    Panels::OpenPanel(*this);
}

// Serves both the registered operation and the back key, so both play the button sound and take
// the panel off the stack.
void LeaderboardPanel::Close() {
    SoundLinks::PlayButtonSound();
    node().SetActive(false);
    Panels::ClosePanel(*this);
}

void LeaderboardPanel::Register(platform::TypeRegistry& r) {
    r.Type<LeaderboardPanel>("LeaderboardPanel")
        .Field("scoresText", &LeaderboardPanel::scoresText)
        .Field("emptyText", &LeaderboardPanel::emptyText)
        .Operation("Close", &LeaderboardPanel::Close);
}

}  // namespace Orvex::Lumiray::Menu
