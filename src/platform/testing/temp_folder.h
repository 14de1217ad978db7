// Test helpers shared by several test folders and benchmarks: a fresh folder that is removed
// afterwards, a folder name of this process's own, and whole-file read and write. Header
// only; nothing to link.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace platform::testing {

// A new empty folder "lumiray-<tag>-XXXXXX" under base (the system's temporary folder by
// default), removed with everything in it when this goes away.
class TempFolder {
public:
    explicit TempFolder(std::string_view tag = "test",
                        const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / ("lumiray-" + std::string(tag) + "-XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("cannot make a temporary folder from " + pattern);
        _path = made;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// A path "lumiray-<tag>-<process id>-<n>" in the temporary folder that no other process and
// no earlier call in this one is given; nothing is created there.
inline std::filesystem::path UniqueTempPath(std::string_view tag) {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("lumiray-" + std::string(tag) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace platform::testing
