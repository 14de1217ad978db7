/*
 * Carries out what the game asks of the system on the desktop, and holds the one installed service
 * object, created on first use if none was set. Addresses pass through Checked in both the desktop
 * service and the recording one, so tests meet the same refusals as players. Both also send Quit
 * to the current engine, while only the desktop one starts a program or touches SDL.
 */
#include "platform/system/system_services.h"

#include <SDL.h>

#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#if defined(__EMSCRIPTEN__)
#include "platform/system/web_services.h"
#endif
#include "platform/system/address.h"

namespace platform {

namespace {

std::unique_ptr<SystemServices>& Installed() {
    static std::unique_ptr<SystemServices> services;
    return services;
}

// The address to open, or nullopt after logging why it is refused.
std::optional<std::string> Checked(std::string_view address) {
    std::string reason;
    auto resolved = ResolveAddress(address, reason);
    if (!resolved) Log::Warning("Not opening \"" + std::string(address) + "\": " + reason);
    return resolved;
}

// The engine is looked up at the moment of the request, so no service holds a pointer to an engine
// that may have ended.
void RequestQuitOfCurrentEngine() {
    if (Engine* engine = Engine::current()) {
        engine->RequestQuit();
    } else {
        Log::Warning("Quit requested, but no engine is running");
    }
}

}  // namespace

SystemServices& SystemServices::Get() {
    auto& installed = Installed();
#if defined(__EMSCRIPTEN__)
    if (!installed) installed = std::make_unique<WebSystemServices>();
#else
    if (!installed) installed = std::make_unique<DesktopSystemServices>();
#endif
    return *installed;
}

// Passing null empties the slot, and the next Get then builds the default again.
void SystemServices::Set(std::unique_ptr<SystemServices> services) { Installed() = std::move(services); }

// ---------------------------------------------------------------- desktop

DesktopSystemServices::DesktopSystemServices(std::string opener, Launcher launcher)
    : _opener(std::move(opener)), _launcher(launcher ? std::move(launcher) : Launcher(SpawnDetached)) {}

// The opener receives the resolved address, not the text passed in, so a market: address reaches
// it as https.
bool DesktopSystemServices::OpenUrl(std::string_view address) {
    const auto resolved = Checked(address);
    if (!resolved) return false;
    std::string error;
    if (!_launcher({_opener, *resolved}, error)) {
        Log::Warning("Cannot open \"" + *resolved + "\": " + error);
        return false;
    }
    Log::Info("Opening " + *resolved);
    return true;
}

void DesktopSystemServices::Quit() { RequestQuitOfCurrentEngine(); }

// The hint asks whether the screen saver is allowed, so its value is the reverse of on: true gives
// "0".
void DesktopSystemServices::KeepScreenOn(bool on) {
    _screenOn = on;
    // The hint covers a window opened later; a running video subsystem is told at once.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, on ? "0" : "1");
    // SDL's screen saver calls need the video subsystem; before it starts, the hint alone carries
    // the choice.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

std::filesystem::path DesktopSystemServices::DataFolder() const { return DataDir(); }

// ---------------------------------------------------------------- test double

bool RecordingSystemServices::OpenUrl(std::string_view address) {
    // Recorded before the check, so a refused address appears in requested but not in opened.
    requested.emplace_back(address);
    const auto resolved = Checked(address);
    if (!resolved) return false;
    opened.push_back(*resolved);
    return true;
}

void RecordingSystemServices::Quit() {
    // The count rises even when no engine is running; a running one really is asked to stop.
    ++quitCount;
    RequestQuitOfCurrentEngine();
}

void RecordingSystemServices::KeepScreenOn(bool on) {
    _screenOn = on;
    screenCalls.push_back(on);
}

std::filesystem::path RecordingSystemServices::DataFolder() const {
    return dataFolder.empty() ? DataDir() : dataFolder;
}

}  // namespace platform
