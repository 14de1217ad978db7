/*
 * Turns resource paths into files below one assets root and reads them whole. The root is worked
 * out on first use and kept until SetRoot replaces it. A lookup first refuses paths that could
 * leave the root, then tries the path as written, then the extensions in the order given.
 */
#include "platform/core/resources.h"

#include "platform/core/bounded_read.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace platform {

namespace {
Resources::ReadWatcher g_readWatcher = nullptr;
}  // namespace

namespace {

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path DefaultRoot() {
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("LUMIRAY_ASSETS"); env && *env) return env;
    auto dir = ExecutableDir();
    for (auto candidate : {dir / "assets", dir.parent_path() / "assets", std::filesystem::current_path() / "assets"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    // With no candidate found this still names a folder, so later lookups come back empty instead
    // of failing here.
    return std::filesystem::current_path() / "assets";
}

std::filesystem::path& RootRef() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

// Compares whole path parts: "a/../b" is refused, while "a..b" passes.
bool IsSafeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

const std::filesystem::path& Resources::Root() { return RootRef(); }
void Resources::SetRoot(const std::filesystem::path& root) { RootRef() = root; }

std::filesystem::path Resources::Find(std::string_view resourcePath,
                                      std::initializer_list<std::string_view> extensions) {
    std::filesystem::path relative{std::string(resourcePath)};
    if (!IsSafeRelative(relative)) return {};
    auto base = Root() / relative;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (auto ext : extensions) {
        // The extension is appended, not substituted: "Name.v2" with ".json" becomes
        // "Name.v2.json".
        auto candidate = base;
        candidate += std::string(ext);
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath,
                                               std::initializer_list<std::string_view> extensions) {
    auto path = Find(resourcePath, extensions);
    if (path.empty()) return std::nullopt;
    if (g_readWatcher) g_readWatcher(path);
    return ReadFile(path);
}

void Resources::SetReadWatcher(ReadWatcher watcher) { g_readWatcher = watcher; }

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::string error;
    return ReadRegularFile(path, kMaxResourceBytes, error);
}

}  // namespace platform
