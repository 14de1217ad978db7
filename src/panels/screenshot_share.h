// ScreenshotShare: the screenshot share of a scene (ShareLinks::screenshotSharer). A share
// waits for the end of the frame, captures the screen into a 24-bit PNG at the owner's
// path, and hands the picture, the message and the chooser title to the installed share
// service (the phone's chooser, or the desktop's Shared folder). When the service kept a
// copy on this device, a short notice says where it went. One share runs at a time.
#pragma once

#include <string>

#include "links/share.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace platform {
class Text;
}

namespace Orvex::Lumiray {

class ScreenshotShare : public platform::Component, public ScreenshotSharer {
public:
    // The notice: its node slides down from above its authored place, stays, slides back.
    platform::Handle<platform::Node> notice;
    platform::Handle<platform::Text> noticeText;
    // {0} receives the folder the picture went to.
    std::string savedNoticeFormat = "Gambar disimpan di folder:\n{0}";
    std::string failedNotice = "Gambar belum bisa dibagikan. Coba lagi, ya!";
    float noticeSeconds = 2.5f;

    void Share(const std::string& path, const std::string& title, const std::string& message) override;
    bool isBusy() const override { return _busy; }
    // How many shares reached the share service (tests and scripts).
    int sharedCount() const { return _sharedCount; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    platform::Routine ShareRoutine(std::string path, std::string title, std::string message);
    void ShowNotice(const std::string& text);

    bool _busy = false;
    int _sharedCount = 0;
    float _noticeY = 0;
    bool _hasNoticeY = false;
};

}  // namespace Orvex::Lumiray
