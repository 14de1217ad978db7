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
            else Log::Warning(child->name() + "doesn't have image component to add to list.");
        }
    }
    _homePositions.clear();
    for (const auto& heart : hearts)
        _homePositions.push_back(heart ? heart->node().localPosition() : platform::Vec3{});
    _animating.assign(hearts.size(), false);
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

bool HeartHandler::IsAnimating(std::size_t index) const { return index < _animating.size() && _animating[index]; }

void HeartHandler::OnFrame() {
    if (activeHeart() != _totalHeart) CheckHeart();
}

void HeartHandler::MinusOne() { _totalHeart = std::clamp(_totalHeart - 1, 0, maxHeart); }

void HeartHandler::CheckHeart() {
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        platform::Image* heart = hearts[i].get();
        if (!heart || IsAnimating(i)) continue;
        const bool shown = static_cast<int>(i) < _totalHeart;
        if (heart->node().activeSelf() != shown) heart->node().SetActive(shown);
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
        _animating[i] = false;
    }
    CheckHeart();
}

void HeartHandler::WrongAnswer(std::function<void()> onCompleteCallBack) {
    const int index = _totalHeart;
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    platform::Image* heart = at < hearts.size() ? hearts[at].get() : nullptr;
    if (!heart) {
        // No heart was lost (all three are there): nothing to animate, but a caller waiting
        // for the end of the run still hears of it.
        if (_totalHeart <= 0 && onCompleteCallBack) onCompleteCallBack();
        return;
    }
    platform::Node& node = heart->node();
    const platform::Vec3 home = at < _homePositions.size() ? _homePositions[at] : node.localPosition();
    platform::Tweens::Kill(node);
    node.SetLocalPosition(home);
    if (!node.activeSelf()) node.SetActive(true);
    _animating[at] = true;
    platform::Tweens::Fade(*heart, 0, 0.65f);
    platform::Tweens::MoveLocalY(node, home.y - 75, 0.75f)
        .Owner(*this)
        .OnComplete([this, at, home, callback = std::move(onCompleteCallBack)] {
            if (_totalHeart <= 0) {
                Log::Info("heart is zero!");
                if (callback) callback();
            }
            _animating[at] = false;
            if (platform::Image* h = hearts[at].get()) {
                h->node().SetLocalPosition(home);
                h->node().SetActive(false);
                // Shown again if a continue came while it fell.
                CheckHeart();
            }
        });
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
