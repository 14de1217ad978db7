// Layout builder: any bytes as a layout file (parsed with the layout limits, built with the
// registered widget, tween and animation types; instances may name the shipped templates).
// A layout that builds is also created in a live scene and run for a few frames, so the
// creation and frame steps of the widgets see whatever values a file can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/core/bounded_read.h"

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/resources.h"
#include "platform/setup/engine_setup.h"

namespace {
const std::filesystem::path& Scratch() {
    static const std::filesystem::path file = [] {
        platform::Log::SetEchoLevel(platform::LogLevel::Out);
        if (const char* assets = std::getenv("LUMIRAY_ASSETS")) platform::Resources::SetRoot(assets);
        platform::RegisterEngineTypes();
        return std::filesystem::temp_directory_path() / ("lumiray-fuzz-layout-" + std::to_string(::getpid()) + ".json");
    }();
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& file = Scratch();
    { std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)); }
    const platform::LayoutResult checked = platform::Layouts::CheckFile(file.string());
    if (checked.errors.empty()) {
        std::string error;
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto doc = platform::ParseJson(text, "fuzz", error)) {
            platform::Engine engine;
            // Layout and motion: what a layout's widgets and animation controllers run on.
            platform::AddStandardModules(engine, {.phases = {platform::ModulePhase::Tweens, platform::ModulePhase::Animation,
                                                             platform::ModulePhase::Layout}});
            platform::Layouts::InstantiateJson(*doc, "fuzz", engine.sceneRoot());
            for (int i = 0; i < 3; ++i) engine.RunFrame(1.f / 60);
        }
    }
    return 0;
}
