// Layout builder: any bytes as a layout file (parsed with the layout limits, built with the
// registered widget, tween and animation types; instances may name the shipped templates).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/register.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/tween/register.h"
#include "platform/ui/register.h"

namespace {
const std::filesystem::path& Scratch() {
    static const std::filesystem::path file = [] {
        platform::Log::SetEchoLevel(platform::LogLevel::Out);
        if (const char* assets = std::getenv("LUMIRAY_ASSETS")) platform::Resources::SetRoot(assets);
        platform::RegisterUiTypes();
        platform::RegisterTweenTypes();
        platform::RegisterAnimTypes();
        return std::filesystem::temp_directory_path() / ("lumiray-fuzz-layout-" + std::to_string(::getpid()) + ".json");
    }();
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& file = Scratch();
    { std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)); }
    platform::Layouts::CheckFile(file.string());
    platform::Node parent("fuzz");
    platform::Layouts::Instantiate("Templates/Energy Popup", parent);  // the cached templates stay intact
    return 0;
}
