/*
 * Keeps the heart count and lets the images catch up with it later. MinusOne lowers the count at
 * once and marks the lost heart as held; WrongAnswer turns held into animating and plays the fall,
 * whose end hides the image. CheckHeart matches the other images to the count and leaves held or
 * falling ones alone. The hearts, their home positions and both flag lists share one index, so
 * they must stay the same length.
 */
#include "timeattack/heart_handler.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "timeattack/time_attack_control.h"

namespace Orvex::Lumiray::TimeAttack {

using platform::Log;

HeartHandler* HeartHandler::instance() {
    HeartHandler* h = _instance.get();
    if (!h) Log::Info("Time Attack is null!");
    return h;
}

void HeartHandler::OnCreate() {
    _instance.Reset(this);
    if (hearts.empty() && heartHUD) {
        for (const auto& child : heartHUD->children()) {
            if (auto* image = child->GetComponent<platform::Image>()) hearts.emplace_back(image);
            else Log::Warning(child->name() + " doesn't have image component to add to list.");
        }
    }
    // A null heart still gets an entry, so index i means the same heart in every list. The
    // positions are read here, before a fall can have moved an image.
    _homePositions.clear();
    for (const auto& heart : hearts)
        _homePositions.push_back(heart ? heart->node().localPosition() : platform::Vec3{});
    _animating.assign(hearts.size(), false);
    _held.assign(hearts.size(), false);
}

void HeartHandler::OnFirstFrame() { _control.Reset(TimeAttackControl::Find()); }

void HeartHandler::OnDestroy() {
    if (_instance.get() == this) _instance.Reset();
}

int HeartHandler::activeHeart() const {
    int shown = 0;
    for (const auto& heart : hearts)
        if (heart && heart->node().activeSelf()) ++shown;
    return shown;
}

bool HeartHandler::IsAnimating(std::size_t index) const {
    return (index < _animating.size() && _animating[index]) || (index < _held.size() && _held[index]);
}

void HeartHandler::OnFrame() {
    // While a lost heart is held the two numbers differ, for example 3 shown against a count of 2,
    // so CheckHeart runs each frame and skips that heart.
    if (activeHeart() != _totalHeart) CheckHeart();
}

void HeartHandler::MinusOne() {
    const int before = _totalHeart;
    // From 3 the count becomes 2 and index 2 is held. At 0 the clamp leaves 0, the count has not
    // dropped, and no heart is marked.
    _totalHeart = std::clamp(before - 1, 0, maxHeart);
    // The heart just lost stays up until its fall is played (WrongAnswer), which after a
    // run-out countdown waits for the explosion.
    if (const auto lost = static_cast<std::size_t>(_totalHeart); _totalHeart < before && lost < _held.size())
        _held[lost] = true;
}

void HeartHandler::CheckHeart() {
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        platform::Image* heart = hearts[i].get();
        if (!heart || IsAnimating(i)) continue;
        const bool shown = static_cast<int>(i) < _totalHeart;
        if (heart->node().activeSelf() != shown) heart->node().SetActive(shown);
        // Restores the alpha that the fade took away, ready for the next time the heart is shown.
        heart->SetColor(platform::Color::White());
    }
}

void HeartHandler::ResetHeart() {
    _totalHeart = maxHeart;
    // A heart still falling goes back to its place at once.
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        if (!IsAnimating(i)) continue;
        if (platform::Image* heart = hearts[i].get()) {
            platform::Tweens::Kill(heart->node());
            if (i < _homePositions.size()) heart->node().SetLocalPosition(_homePositions[i]);
        }
        // Both flags must be cleared before CheckHeart below, which would otherwise skip this
        // heart and leave it faded.
        _animating[i] = false;
        _held[i] = false;
    }
    CheckHeart();
}

void HeartHandler::WrongAnswer(std::function<void()> onCompleteCallBack) {
    // The count is cast to an unsigned index below, where a negative value would wrap to a huge
    // one.
    if (_totalHeart < 0) return;
    // Every lost heart still waiting for its fall plays it now (normally the one at index
    // totalHeart; a second one when two losses came before an explosion ended). A heart
    // that has already fallen does not fall again.
    std::size_t last = hearts.size();
    // Ends with the highest waiting index. With a count of 1 and hearts 1 and 2 held, last is 2:
    // both fall, and the callback goes to heart 2 alone, so it cannot run twice.
    for (std::size_t i = static_cast<std::size_t>(_totalHeart); i < hearts.size(); ++i)
        if (i < _held.size() && _held[i] && hearts[i]) last = i;
    if (last == hearts.size()) {
        if (_totalHeart <= 0 && onCompleteCallBack) {
            Log::Info("heart is zero!");
            onCompleteCallBack();
        }
        return;
    }
    for (std::size_t i = static_cast<std::size_t>(_totalHeart); i <= last; ++i) {
        if (!_held[i] || !hearts[i]) continue;
        _held[i] = false;
        platform::Image* heart = hearts[i].get();
        platform::Node& node = heart->node();
        const platform::Vec3 home = i < _homePositions.size() ? _homePositions[i] : node.localPosition();
        platform::Tweens::Kill(node);
        // Starts from home, so the drop is 75 units from there even if an earlier fall was cut
        // short.
        node.SetLocalPosition(home);
        if (!node.activeSelf()) node.SetActive(true);
        _animating[i] = true;
        platform::Tweens::Fade(*heart, 0, 0.65f);
        std::function<void()> callback = i == last ? std::move(onCompleteCallBack) : std::function<void()>();
        platform::Tweens::MoveLocalY(node, home.y - 75, 0.75f)
            .Owner(*this)
            .OnComplete([this, i, home, callback = std::move(callback)] {
                // The count is read when the fall ends, so hearts regained in the meantime keep
                // the callback from running.
                if (_totalHeart <= 0) {
                    Log::Info("heart is zero!");
                    if (callback) callback();
                }
                // Cleared before CheckHeart, which skips hearts that are still animating.
                _animating[i] = false;
                if (platform::Image* h = hearts[i].get()) {
                    h->node().SetLocalPosition(home);
                    h->node().SetActive(false);
                    // Shown again if a continue came while it fell.
                    CheckHeart();
                }
            });
    }
}

void HeartHandler::Register(platform::TypeRegistry& r) {
    r.Type<HeartHandler>("HeartHandler")
        .Field("heartHUD", &HeartHandler::heartHUD)
        .Field("hearts", &HeartHandler::hearts)
        .Operation("MinusOne", &HeartHandler::MinusOne)
        .Operation("CheckHeart", &HeartHandler::CheckHeart)
        .Operation("ResetHeart", &HeartHandler::ResetHeart);
}

}  // namespace Orvex::Lumiray::TimeAttack
