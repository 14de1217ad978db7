/*
 * Picks the data folder once from the environment, lets SetDataDir replace it, and creates it when
 * it is first asked for.
 */
#include "platform/core/data_dir.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace platform {

namespace {

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lumiray";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lumiray";
    return std::filesystem::temp_directory_path() / "lumiray";
}

struct DataDirState {
    std::filesystem::path dir;
    bool created = false;
};

DataDirState& State() {
    static DataDirState state{DefaultDataDir()};
    return state;
}

}  // namespace

const std::filesystem::path& DataDir() {
    auto& s = State();
    if (!s.created) {
        std::error_code ec;
        std::filesystem::create_directories(s.dir, ec);
        if (ec) Log::Warning("Cannot create the data folder " + s.dir.string() + ": " + ec.message());
        // Set even after a failure, so the attempt and its warning come once per folder.
        s.created = true;
    }
    return s.dir;
}

void SetDataDir(const std::filesystem::path& dir) {
    // Clearing the flag makes the next DataDir call create the new folder; references returned
    // earlier see the new path.
    State() = {dir, false};
}

}  // namespace platform
