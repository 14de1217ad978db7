// The app's persistent data folder: settings stores, the log file, screenshots.
#pragma once

#include <filesystem>

namespace platform {

// $XDG_DATA_HOME/lumiray, else ~/.local/share/lumiray; SetDataDir (the --data-dir option)
// overrides it. The folder is created on first use.
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& dir);

}  // namespace platform
