// What a level scene tells a player whose device has no accelerometer (a laptop).
//   SensorDemand  the pieces of a level that read the attitude or shakes say so, once
//                 before their first frame
//   SensorHint    on a host without an accelerometer, the first level that needs the phone's
//                 attitude or a shake shows a short line saying which keys (or mouse gesture)
//                 stand in for it; each kind is told once per run of the game. It fades in,
//                 stays showDuration seconds (real time, so a pause does not freeze it) and
//                 fades out, and lets pointer hits pass through.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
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
    static void Clear();
};

class SensorHint : public platform::Component {
public:
    platform::Handle<platform::Text> hintText;
    std::string tiltMessage = "Tanpa sensor? Tekan 1-6 untuk memiringkan ponsel, 0 untuk tegak lagi.";
    std::string shakeMessage = "Tanpa sensor? Tekan S atau goyangkan mouse cepat untuk mengguncang.";
    std::string touchMessage =
        "Tanpa layar sentuh? Klik kanan = dua jari, roda mouse = cubit, Shift + roda = putar.";
    float showDuration = 4;

    void OnFirstFrame() override;
    void OnFrame() override;

    bool isShowing() const { return _shownFor >= 0; }
    // Forgets which hints were shown (a test, a new run).
    static void ResetShown();

    static void Register(platform::TypeRegistry& r);

private:
    void Show(const std::string& message);
    void SetAlpha(float a);
    float _shownFor = -1;  // seconds since the hint appeared; below 0 while hidden
};

}  // namespace Orvex::Lumiray
