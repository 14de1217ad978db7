/*
 * Turns key presses into accelerometer readings, at most one for each call of Next. Press records
 * a held attitude or starts a shake; Next plays out the shake first and otherwise hands over the
 * held attitude once after a press. OverlayText describes the same state without altering it.
 */
#include "platform/hosts/desktop/sensor_keys.h"


namespace platform {

namespace {

struct Attitude {
    char key;
    const char* name;  // how the player would say it: "Ponselmu <name>"
    Vec3 reading;
};

constexpr Attitude kAttitudes[] = {
    {'0', "tegak", {0, -1, 0}},            {'1', "tegak", {0, -1, 0}},
    {'2', "terbalik", {0, 1, 0}},          {'3', "miring ke kanan", {1, 0, 0}},
    {'4', "miring ke kiri", {-1, 0, 0}},   {'5', "telentang", {0, 0, -1}},
    {'6', "tengkurap", {0, 0, 1}},
};

}  // namespace

bool SensorKeys::Press(char key) {
    if (key == 's' || key == 'S') {
        // Pressing S again during a shake restarts the burst from its first reading.
        _burst = kShakeFrames;
        return true;
    }
    for (const Attitude& a : kAttitudes) {
        if (a.key != key) continue;
        _held = a.reading;
        // Keeps a pointer to the table's string literal, which lives as long as the program.
        _name = a.name;
        // Set even when this attitude is already held, so a repeated press feeds its reading
        // again; during a shake it waits until the burst ends.
        _dirty = true;
        return true;
    }
    return false;
}

std::optional<Vec3> SensorKeys::Next() {
    if (_burst > 0) {
        // Counts up while the burst counts down: a full burst gives reading 0, the last one
        // kShakeFrames − 1.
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
    if (_burst > 0) return "Ponselmu diguncang";
    // Compares the reading, not the key, so 0 and 1 both leave the overlay empty.
    if (_held == Vec3{0, -1, 0}) return {};
    return std::string("Ponselmu ") + _name + " (tombol 0: tegak lagi)";
}

std::string DesktopKeyHelp() {
    return "Keys in the window (a laptop has no accelerometer, so keys stand in for it):\n"
           "  mouse or touch        finger (click, drag)\n"
           "  hold the left button  long press\n"
           "  double click          double tap\n"
           "  fast drag, let go     flick (released while still moving)\n"
           "  right button          two fingers either side of the pointer (right click: two-finger tap)\n"
           "  mouse wheel           spread (up) or pinch (down) two fingers about the pointer\n"
           "  Shift + wheel         turn two fingers (up: counter-clockwise)\n"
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
