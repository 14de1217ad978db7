// What a level scene tells a player whose device has no accelerometer (a laptop).
//   SensorDemand  the pieces of a level that read the attitude or shakes say so, once
//                 before their first frame
//   SensorHint    on a host without an accelerometer, once a level that needs the phone's
//                 attitude or a shake has been played for showDelay seconds (level time: a
//                 pause does not count) without the player using a sensor key, a short line
//                 says in plain words what the keys do: all of them, so it never tells which
//                 one a level wants. Once per run of the game. It fades in, stays
//                 showDuration seconds (real time) and fades out, and lets pointer hits pass.
//                 A level with two-finger pieces on a host without a touch screen gets, in the
//                 same way, one line naming the mouse's stand-ins (touchMessage).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray {

// Touch: two fingers, on a host without a touch screen (the mouse stands in for them).
enum class SensorNeed { Tilt = 0, Shake = 1, Touch = 2 };

class SensorDemand {
public:
    // A piece of the running level needs the sensor.
    static void Need(SensorNeed need, platform::Component& piece);
    // Takes the oldest pending need whose piece is still alive and active; false when none.
    static bool Take(SensorNeed& need);
    // The same, with the piece that needs it.
    static bool Take(SensorNeed& need, platform::Handle<platform::Component>& piece);
    static void Clear();
};

class SensorHint : public platform::Component {
public:
    platform::Handle<platform::Text> hintText;
    std::string message =
        "Main di komputer? Tombol 1-6 menggerakkan ponselmu: tegak, terbalik, miring kanan, miring kiri, "
        "telentang, tengkurap. Tombol 0: tegak lagi. Tombol S: guncang.";
    std::string touchMessage =
        "Tanpa layar sentuh? Klik kanan = dua jari, roda mouse = cubit, Shift + roda = putar.";
    float showDelay = 8;
    float showDuration = 6;

    void OnFirstFrame() override;
    void OnFrame() override;

    bool isShowing() const { return _shownFor >= 0; }
    // Forgets which hints were shown (a test, a new run).
    static void ResetShown();

    static void Register(platform::TypeRegistry& r);

    // Seconds the pending level has been played; below 0 while none waits.
    float waitedFor() const { return _waited; }

private:
    void Show(const std::string& text);
    void SetAlpha(float a);
    float _shownFor = -1;  // seconds since the hint appeared; below 0 while hidden
    float _waited = -1;
    platform::Handle<platform::Component> _waitingPiece;
    bool _waitingForTouch = false;
    bool _hasStartReading = false;
    platform::Vec3 _startReading{0, -1, 0};
};

}  // namespace Orvex::Lumiray
