// Resources: files below the assets folder, found by the game's resource paths
// ("Levels/Paket 1/Name", "Sounds/button sfx", "News/NewsItem").
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Resources {
public:
    // The assets folder. Default: $LUMIRAY_ASSETS, else "assets" beside the executable,
    // else "../assets" from it, else "./assets".
    static const std::filesystem::path& Root();
    static void SetRoot(const std::filesystem::path& root);

    // The file for a resource path: the path as written if it names a file, else the first
    // of the extensions (".json", ".ogg", …) that exists. Empty when none exists.
    // A path that climbs out of the assets folder ("..") or is absolute finds nothing.
    static std::filesystem::path Find(std::string_view resourcePath,
                                      std::initializer_list<std::string_view> extensions = {});
    static std::optional<std::string> ReadText(std::string_view resourcePath,
                                               std::initializer_list<std::string_view> extensions = {});

    // Called with each file ReadText opens (tests count the reads of a file); none by default.
    using ReadWatcher = void (*)(const std::filesystem::path& file);
    static void SetReadWatcher(ReadWatcher watcher);
};

// Files larger than this are not read (no shipped asset comes near it).
inline constexpr std::size_t kMaxResourceBytes = std::size_t{64} << 20;

// Reads a whole regular file of at most kMaxResourceBytes; nullopt when it cannot be read
// (missing, a folder, a FIFO or device, too large). ReadRegularFile says why.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
