#include "platform/hosts/desktop/sensor_keys.h"

#include <cstdio>

namespace platform {

namespace {

struct Attitude {
    char key;
    const char* name;  // the attitude's tilt name, as the game's tilt pieces call it
    Vec3 reading;
};

constexpr Attitude kAttitudes[] = {
    {'0', "Berdiri", {0, -1, 0}},         {'1', "Berdiri", {0, -1, 0}},
    {'2', "BerdiriTerbalik", {0, 1, 0}},  {'3', "MiringKanan", {1, 0, 0}},
    {'4', "MiringKiri", {-1, 0, 0}},      {'5', "Telentang", {0, 0, -1}},
    {'6', "Tengkurap", {0, 0, 1}},
};

}  // namespace

bool SensorKeys::Press(char key) {
    if (key == 's' || key == 'S') {
        _burst = kShakeFrames;
        return true;
    }
    for (const Attitude& a : kAttitudes) {
        if (a.key != key) continue;
        _held = a.reading;
        _name = a.name;
        _dirty = true;
        return true;
    }
    return false;
}

std::optional<Vec3> SensorKeys::Next() {
    if (_burst > 0) {
        int i = kShakeFrames - _burst;
        --_burst;
        if (_burst == 0) _dirty = true;  // back to the held attitude on the next frame
        return ShakeReading(i);
    }
    if (!_dirty) return std::nullopt;
    _dirty = false;
    return _held;
}

std::string SensorKeys::OverlayText() const {
    if (_burst > 0) return "Sensor: guncang";
    if (_held == Vec3{0, -1, 0}) return {};
    char line[96];
    std::snprintf(line, sizeof line, "Sensor: %s (%g, %g, %g) - tombol 0: tegak", _name, _held.x, _held.y, _held.z);
    return line;
}

std::string DesktopKeyHelp() {
    return "Keys in the window (a laptop has no accelerometer, so keys stand in for it):\n"
           "  mouse or touch        finger (click, drag)\n"
           "  Escape                the phone's back key (Backspace too, outside text fields)\n"
           "  letters, Enter        type on a level's on-screen letter keyboard (Backspace deletes)\n"
           "  another window        leaving the game for another app (focus lost, or minimised)\n"
           "  1 / 2                 hold the phone upright / upside down\n"
           "  3 / 4                 tilt the phone right / left\n"
           "  5 / 6                 lay the phone face up / face down\n"
           "  0                     upright again (the attitude at start)\n"
           "  S                     shake the phone (or drag fast left and right on empty space)\n"
           "A line at the top of the window shows the attitude while it is not upright.\n";
}

}  // namespace platform
