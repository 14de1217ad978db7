// SaveNotice: the short notice of every scene that progress cannot be saved (a full disk, a
// folder that turned read-only) and, once it can, that it was saved again.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace platform {
class Text;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::Data {

// An engine module rather than a scene part, so no scene has to hold it: on the first
// notice it puts "Templates/Save Notice" into the persistent tree, drawn above every scene,
// and shows its banner for a few seconds; taps go through it. While saving fails it writes
// the unsaved changes again every retrySeconds, so the second notice comes once there is
// room again even if the player changes nothing. Times are real (unscaled) seconds.
class SaveNotice final : public platform::EngineModule {
public:
    static constexpr const char* cannotSaveText = "Progres tidak bisa disimpan.";
    static constexpr const char* savedAgainText = "Progres tersimpan lagi.";
    static constexpr const char* templatePath = "Templates/Save Notice";

    float showSeconds = 3.5f;
    float retrySeconds = 10.f;

    void AfterFrame(platform::Engine& engine) override;
    // The notice on screen now; empty when none is.
    std::string shownText() const;

private:
    void Show(platform::Engine& engine, const char* text);

    platform::Handle<platform::Text> _label;
    platform::Handle<platform::UiGroup> _banner;
    bool _failing = false;
    bool _templateMissing = false;
    float _showLeft = 0;
    float _retryIn = 0;
};

}  // namespace Orvex::Lumiray::Data
