// SystemServices: what the game asks of the system — open an address (browser or store),
// quit, keep the screen awake, the app's data folder. One implementation is installed for
// the process; the desktop one is the default, tests install RecordingSystemServices.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/spawn.h"

namespace platform {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Opens a web or store address (ResolveAddress in address.h says which are taken and
    // how market: maps). A refused address is logged and returns false.
    virtual bool OpenUrl(std::string_view address) = 0;
    // Quits the application: the running engine is asked to stop after this frame.
    virtual void Quit() = 0;
    // Keeps the screen from sleeping (or lets it sleep again).
    virtual void KeepScreenOn(bool on) = 0;
    virtual bool screenKeptOn() const = 0;
    // The app's persistent data folder.
    virtual std::filesystem::path DataFolder() const = 0;

    // The installed implementation; the desktop one until Set is called. Main thread only.
    static SystemServices& Get();
    // Installs services for the process; null puts the desktop default back.
    static void Set(std::unique_ptr<SystemServices> services);
};

// The desktop: addresses go to the desktop's opener (xdg-open) as a single argument,
// started without a shell; the screen saver is held off through SDL.
class DesktopSystemServices : public SystemServices {
public:
    // opener: the program that opens an address; launcher: how it is started.
    explicit DesktopSystemServices(std::string opener = "xdg-open", Launcher launcher = SpawnDetached);

    bool OpenUrl(std::string_view address) override;
    void Quit() override;
    void KeepScreenOn(bool on) override;
    bool screenKeptOn() const override { return _screenOn; }
    std::filesystem::path DataFolder() const override;

private:
    std::string _opener;
    Launcher _launcher;
    bool _screenOn = false;
};

// The test double: applies the same address rule, opens nothing, records every call.
class RecordingSystemServices : public SystemServices {
public:
    bool OpenUrl(std::string_view address) override;
    void Quit() override;
    void KeepScreenOn(bool on) override;
    bool screenKeptOn() const override { return _screenOn; }
    std::filesystem::path DataFolder() const override;

    std::vector<std::string> requested;  // every address asked for, as given
    std::vector<std::string> opened;     // what would have been opened (market: mapped)
    int quitCount = 0;
    std::vector<bool> screenCalls;       // every KeepScreenOn argument, in order
    std::filesystem::path dataFolder;    // DataFolder(); empty = the real DataDir()

private:
    bool _screenOn = false;
};

}  // namespace platform
