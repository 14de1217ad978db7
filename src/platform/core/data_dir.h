// The app's persistent data folder: settings stores, the log file, screenshots; and the
// lock that keeps it to one game process.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// $XDG_DATA_HOME/lumiray, else ~/.local/share/lumiray; SetDataDir (the --data-dir option)
// overrides it. The folder is created on first use.
const std::filesystem::path& DataDir();
void SetDataDir(const std::filesystem::path& dir);

// Takes <DataDir()>/lumiray.lock (an advisory flock held until the process ends, or
// UnlockDataDir) so that a second game on the same folder does not overwrite this one's
// progress. The lock file holds the owner's process id.
struct DataDirLock {
    enum class Result { Locked, InUse, Unavailable };
    Result result = Result::Unavailable;
    std::string detail;  // InUse: the owner's process id, if known; Unavailable: the reason
};
DataDirLock LockDataDir();
void UnlockDataDir();

}  // namespace platform
