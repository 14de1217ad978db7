// SensorHint: on a host without an accelerometer (a laptop), the first level that needs the
// phone's attitude or a shake shows a short line saying which keys (or mouse gesture) stand
// in for it. Each kind is told once per run of the game. It lets pointer hits pass through.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::Components {

class SensorHint : public platform::Component {
public:
    platform::Handle<platform::Text> hintText;
    std::string tiltMessage = "Tanpa sensor? Tekan 1-6 untuk memiringkan ponsel, 0 untuk tegak lagi.";
    std::string shakeMessage = "Tanpa sensor? Tekan S atau goyangkan mouse cepat untuk mengguncang.";
    float showDuration = 4;

    void OnFirstFrame() override;
    void OnFrame() override;

    // Forgets which hints were shown (a test, a new run).
    static void ResetShown();

    static void Register(platform::TypeRegistry& r);

private:
    void Show(const std::string& message);
    platform::UiGroup* group() const;
};

}  // namespace Orvex::Lumiray::Components
