// ShareService: hands a picture and a message to another app (the phone's share sheet).
// One implementation is installed for the process; the desktop one is the default, tests
// install RecordingShareService.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/spawn.h"

namespace platform {

struct ShareRequest {
    std::filesystem::path picture;  // a picture file (the screenshot)
    std::string text;               // the message that goes with it
    std::string title;              // the title of the chooser
};

class ShareService {
public:
    virtual ~ShareService() = default;
    // Starts the share; false (after a log line) when the picture cannot be shared. What the
    // player does afterwards is not reported.
    virtual bool Share(const ShareRequest& request) = 0;
    // Where the last successful share left the picture on this device, when it kept a copy
    // the player should be told about (the desktop's Shared folder); empty otherwise.
    virtual std::filesystem::path savedTo() const { return {}; }

    // The installed implementation; the desktop one until Set is called. Main thread only.
    static ShareService& Get();
    // Installs a share service for the process; null puts the desktop default back.
    static void Set(std::unique_ptr<ShareService> service);
};

// The desktop has no share sheet: the picture is copied into <data folder>/Shared under a
// new name (<name>-<UTC date-time>[-n]<ext>, never overwriting an earlier share), the
// message is written beside it as a .txt file (a failed write undoes the share), both are
// logged, and the Shared folder is opened with the desktop's opener (without a shell)
// when openPicture is set.
class DesktopShareService : public ShareService {
public:
    explicit DesktopShareService(bool openPicture = true, std::string opener = "xdg-open",
                                 Launcher launcher = SpawnDetached);
    bool Share(const ShareRequest& request) override;
    std::filesystem::path savedTo() const override { return _lastShared; }
    // The copy made by the last successful share.
    const std::filesystem::path& lastShared() const { return _lastShared; }

private:
    bool _openPicture;
    std::string _opener;
    Launcher _launcher;
    std::filesystem::path _lastShared;
};

// The test double: records every request and answers with result.
class RecordingShareService : public ShareService {
public:
    bool Share(const ShareRequest& request) override {
        requests.push_back(request);
        return result;
    }
    std::filesystem::path savedTo() const override { return saved; }
    std::vector<ShareRequest> requests;
    bool result = true;
    std::filesystem::path saved;  // what savedTo answers
};

}  // namespace platform
