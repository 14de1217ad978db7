// The browser build's system services and sharing (web_services.cpp, emscripten only): an
// address opens in a new tab, quitting stops the game and the page says so, keeping the
// screen on holds a screen wake lock (taken again when the page comes back into view), the
// data folder is the page's persistent one (IDBFS); a share goes to the Web Share API with
// the picture file where the browser can share files, else the picture is downloaded.
#pragma once

#include "platform/system/share_service.h"
#include "platform/system/system_services.h"

namespace platform {

class WebSystemServices : public SystemServices {
public:
    bool OpenUrl(std::string_view address) override;
    void Quit() override;
    void KeepScreenOn(bool on) override;
    bool screenKeptOn() const override { return _screenOn; }
    std::filesystem::path DataFolder() const override;

private:
    bool _screenOn = false;
};

class WebShareService : public ShareService {
public:
    bool Share(const ShareRequest& request) override;
};

}  // namespace platform
