/*
 * Keeps one process-wide data folder and lets a process claim it through an flock on a file
 * inside. The folder, its creation flag and the lock's descriptor share one static state, whose
 * default path is worked out from the environment on first use. Locking goes through DataDir so
 * that the folder is created before the lock file is opened.
 */
#include "platform/core/data_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/log.h"

namespace platform {

namespace {

// An empty variable counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/lumiray.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "lumiray";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lumiray";
    return std::filesystem::temp_directory_path() / "lumiray";
}

struct DataDirState {
    std::filesystem::path dir;
    bool created = false;
    // -1 while no lock is held; otherwise it stays open, since closing it ends the lock.
    int lockFd = -1;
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
        // Set even after a failure, so the warning comes once per folder and creation is not
        // retried.
        s.created = true;
    }
    return s.dir;
}

void SetDataDir(const std::filesystem::path& dir) {
    // Must precede the assignment, which overwrites lockFd and would leave the old folder locked.
    UnlockDataDir();
    State() = {dir, false, -1};
}

DataDirLock LockDataDir() {
    // A second open of the file would conflict even with this process's own flock, so a repeated
    // call would report InUse.
    UnlockDataDir();
    const std::filesystem::path file = DataDir() / "lumiray.lock";
    DataDirLock out;
    // No O_TRUNC: the owner's id must survive a second process opening the file.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.detail = file.string() + (fd < 0 ? std::string(": ") + std::strerror(errno) : ": not a regular file");
        if (fd >= 0) ::close(fd);
        return out;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            out.result = DataDirLock::Result::InUse;
            char text[24] = {};
            const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
            if (n > 0) {
                // "4711\n" gives "4711"; detail stays empty if the owner has written no id yet.
                for (ssize_t i = 0; i < n; ++i)
                    if (text[i] >= '0' && text[i] <= '9') out.detail += text[i];
                    else break;
            }
        } else {
            out.detail = file.string() + ": " + std::strerror(err);
        }
        ::close(fd);
        return out;
    }
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    // The flock is what holds the folder and the id only informs, so a failed write just warns.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::Warning("Cannot write the process id into " + file.string());
    State().lockFd = fd;
    out.result = DataDirLock::Result::Locked;
    return out;
}

void UnlockDataDir() {
    auto& s = State();
    if (s.lockFd < 0) return;
    ::close(s.lockFd);  // releases the flock
    s.lockFd = -1;
}

}  // namespace platform
