/*
 * Starts a program without waiting for it and reaps it from a detached thread; in a browser build
 * it only reports an error.
 */
#include "platform/system/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace platform {

bool SpawnDetached(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv.front().empty()) {
        error = "no program to start";
        return false;
    }
#if defined(__EMSCRIPTEN__)
    error = "a page cannot start " + argv.front();  // the browser build opens addresses itself (web_services.cpp)
    return false;
#else
    // These pointers borrow the strings of argv, which must stay unchanged until the spawn call
    // returns; the closing null ends the list.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The helper reads nothing from us: its standard input is /dev/null.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int result = ::posix_spawnp(&pid, args.front(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (result != 0) {
        error = "cannot start " + argv.front() + ": " + std::strerror(result);
        return false;
    }
    // Without a waitpid the ended child would stay a zombie. The exit status is dropped, so true
    // means started, not succeeded.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
#endif
}

}  // namespace platform
