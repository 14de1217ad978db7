// The screenshot share as the scenes reach it, and the notice's block on share buttons.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace Orvex::Lumiray {

// The screenshot share of a scene.
class ScreenshotSharer {
public:
    virtual ~ScreenshotSharer() = default;
    // Captures the screen into path and hands it to the share chooser with the two texts.
    virtual void Share(const std::string& path, const std::string& title, const std::string& message) = 0;
    // A share started and not yet handed over: a second press must not start (or pay) again.
    virtual bool isBusy() const { return false; }
};

struct ShareLinks {
    static inline platform::Handle<platform::Component> screenshotSharer;  // a ScreenshotSharer
    // Share buttons are blocked while the notice banner shows (EnergyShopPopUp.isShareDelay).
    static inline bool isShareDelay = false;

    static ScreenshotSharer* sharer() { return dynamic_cast<ScreenshotSharer*>(screenshotSharer.get()); }
};

}  // namespace Orvex::Lumiray
