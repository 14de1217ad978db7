// SensorKeys: the desktop's stand-in for the phone's accelerometer. Number keys hold the
// phone in one of the six attitudes, S shakes it (a short burst of strong readings, then
// the held attitude again). Readings are gravity in device axes, in g: upright (0, −1, 0),
// face up (0, 0, −1).
#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace platform {

class SensorKeys {
public:
    // Handles a key ('0'…'6', 's' or 'S'); false when the key is not a sensor key.
    bool Press(char key);
    // The reading to feed this frame, if it changed.
    std::optional<Vec3> Next();
    Vec3 held() const { return _held; }
    bool shaking() const { return _burst > 0; }
    // One line for the window's overlay, in the player's words ("Ponselmu terbalik (tombol 0:
    // tegak lagi)"); empty while the phone is held upright and still.
    std::string OverlayText() const;

    // Readings of one shake, one per frame (ShakeReading).
    static constexpr int kShakeFrames = platform::kShakeFrames;

private:
    Vec3 _held{0, -1, 0};
    const char* _name = "tegak";
    int _burst = 0;
    bool _dirty = false;
};

// The key help for --help.
std::string DesktopKeyHelp();

}  // namespace platform
