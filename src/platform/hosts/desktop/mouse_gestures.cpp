/*
 * Turns right-button and wheel input into ordered Down, Move and Up feeds for pointers 0 and 1.
 * The mode lets one gesture own both pointers at a time, from its Downs to its Ups. Feeds are
 * placed from the shared centre, gap and angle, so these must be updated before Place is called.
 */
#include "platform/hosts/desktop/mouse_gestures.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<MouseGestures::Feed> MouseGestures::Place(Feed::Kind kind) const {
    const float a = _angle * 3.14159265f / 180.f;
    const Vec2 off{_gap * std::cos(a), _gap * std::sin(a)};
    return {{kind, 0, _centre - off}, {kind, 1, _centre + off}};
}

std::vector<MouseGestures::Feed> MouseGestures::RightDown(Vec2 at) {
    if (_mode != Mode::None) return {};
    _mode = Mode::Right;
    _centre = at;
    _gap = kRightGap;
    _angle = 0;
    return Place(Feed::Down);
}

std::vector<MouseGestures::Feed> MouseGestures::RightMove(Vec2 at) {
    if (_mode != Mode::Right || at == _centre) return {};
    _centre = at;
    return Place(Feed::Move);
}

std::vector<MouseGestures::Feed> MouseGestures::RightUp(Vec2 at) {
    if (_mode != Mode::Right) return {};
    // Moves first when the pointer has shifted, so the fingers lift at the release point; an
    // unshifted release gives the two Ups alone.
    auto out = RightMove(at);
    for (const Feed& f : Place(Feed::Up)) out.push_back(f);
    _mode = Mode::None;
    return out;
}

std::vector<MouseGestures::Feed> MouseGestures::Wheel(Vec2 at, float notches, bool turn, double seconds) {
    if (_mode == Mode::Right || notches == 0 || !std::isfinite(notches)) return {};
    std::vector<Feed> out;
    if (_mode == Mode::None) {
        _mode = Mode::Wheel;
        _centre = at;
        _gap = kWheelGap;
        _angle = 0;
        // The Downs use the starting gap and the Moves below the changed one, so a single notch up
        // already spreads 150 to 172.5.
        out = Place(Feed::Down);
    }
    _lastNotch = seconds;
    if (turn) _angle += kWheelTurnStep * notches;
    else _gap = std::clamp(_gap * std::pow(kWheelScaleStep, notches), 20.f, 2000.f);
    for (const Feed& f : Place(Feed::Move)) out.push_back(f);
    return out;
}

std::vector<MouseGestures::Feed> MouseGestures::Tick(double seconds) {
    if (_mode != Mode::Wheel || seconds - _lastNotch < kWheelRelease) return {};
    _mode = Mode::None;
    return Place(Feed::Up);
}

std::vector<MouseGestures::Feed> MouseGestures::Release() {
    if (_mode == Mode::None) return {};
    _mode = Mode::None;
    return Place(Feed::Up);
}

}  // namespace platform
