#include "app/game_setup.h"

#include <mutex>

#include "platform/core/log.h"

namespace lumiray {

void RegisterAllTypes() {
    static std::once_flag once;
    std::call_once(once, [] {});
}

void AddEngineModules(platform::Engine& engine, bool headless) {
    (void)engine;
    (void)headless;
}

void LoadGameState() {}

bool ApplyStartOptions(const StartOptions& options, std::string& error) {
    if (options.package != 0) {
        error = "--package needs the campaign";
        return false;
    }
    return true;
}

std::optional<std::string> TextOf(platform::Node& node) {
    (void)node;
    return std::nullopt;
}

bool Screenshot(platform::Engine& engine, const std::string& path) {
    (void)engine;
    platform::Log::Warning("Screenshots need the renderer: " + path);
    return false;
}

std::optional<std::string> StoredSetting(const std::string& store, const std::string& key) {
    (void)store;
    (void)key;
    return std::nullopt;
}

std::string FirstScene() { return "Main Menu"; }

}  // namespace lumiray
