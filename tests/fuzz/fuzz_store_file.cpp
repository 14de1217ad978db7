// Store file reader: any bytes as settings.json and protected.json; both stores open them
// (moving a damaged file aside and writing back what survives) and read every key.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/store/protected_store.h"
#include "platform/store/settings_store.h"

namespace {
namespace fs = std::filesystem;
const fs::path& Folder() {
    static const fs::path folder = [] {
        platform::Log::SetEchoLevel(platform::LogLevel::Out);
        // Memory-backed where there is one: every input is two files and several renames.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("lumiray-fuzz-store-" + std::to_string(::getpid()));
    }();
    return folder;
}
void Put(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    Put(folder / "settings.json", data, size);
    Put(folder / "protected.json", data, size);
    {
        platform::SettingsStore plain(folder / "settings.json");
        for (const char* key : {"lumiray music", "lumiray recovery left", "a", ""}) {
            plain.GetInt(key);
            plain.GetFloat(key);
            plain.GetString(key);
            plain.ValueText(key);
        }
        plain.SetInt("lumiray music", 0);
    }
    {
        platform::ProtectedStore secured(folder / "protected.json", "fuzz secret");
        secured.GetInt("lumiray coin");
        secured.ValueText("lumiray coin");
        secured.SetInt("lumiray coin", 1);
    }
    return 0;
}
