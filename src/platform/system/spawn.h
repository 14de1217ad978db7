// Starting a helper program (the desktop's opener) without a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts argv[0] (found on PATH) with exactly the given arguments through posix_spawnp:
// no shell ever sees them, so no character of an argument has a special meaning. Does not
// wait for the program; it is reaped in the background when it ends. False with the
// reason in error when it cannot start.
bool SpawnDetached(const std::vector<std::string>& argv, std::string& error);

// The form services take it in, so tests can see the argv instead of starting a program.
using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

}  // namespace platform
