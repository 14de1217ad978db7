// Update time of one level frame (input, physics step, pointer events, per-frame steps,
// tweens; no rendering) in the two busiest motion cases:
//   BM_DragFrame20Pieces  a drag-and-drop level of 20 pieces and 20 targets, one piece held
//                         and moved every frame (each move looks up what lies under it)
//   BM_TiltFrame10Pieces  10 rolling pieces reading the accelerometer every physics step,
//                         the phone tilted back and forth so they keep moving
// Frames are 0.02 s, so every frame runs one physics step. Goal: under 50 µs a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "levels/register.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/input/input.h"
#include "platform/setup/engine_setup.h"
#include "platform/tween/tween.h"

namespace {

using platform::Input;
using platform::Vec2;

// What a level's pieces run on: tweens, animation and widget layout (no sound, no drawing).
void Setup(platform::Engine& e) {
    platform::AddStandardModules(e, {.phases = {platform::ModulePhase::Tweens, platform::ModulePhase::Animation,
                                                platform::ModulePhase::Layout}});
}

platform::Node* Build(platform::HeadlessHost& host, const std::string& json) {
    platform::RegisterEngineTypes();
    Orvex::Lumiray::RegisterLevelTypes();
    platform::Node* canvas = host.engine().sceneRoot().CreateChild("Canvas");
    canvas->SetAnchors({0, 0}, {1, 1});
    canvas->SetSizeDelta({0, 0});
    auto result = platform::Layouts::InstantiateJson(nlohmann::json::parse(json), "bench level", *canvas);
    for (const auto& e : result.errors) platform::Log::Error(e);
    host.Frames(2);
    return result.root();
}

std::string At(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "[%.1f, %.1f]", static_cast<double>(x), static_cast<double>(y));
    return text;
}

void BM_DragFrame20Pieces(benchmark::State& state) {
    platform::Log::SetEchoLevel(platform::LogLevel::Error);
    platform::HeadlessHost host(Setup, 0.02f);
    std::string kids, targets;
    for (int i = 0; i < 20; ++i) {
        const float x = -450.f + 100.f * static_cast<float>(i % 10), y = i < 10 ? -500.f : -650.f;
        std::string id = "p";
        id += std::to_string(i);
        kids += R"({"name": "Piece )" + std::to_string(i) + R"(", "rect": {"pos": )" + At(x, y) + R"(, "size": [90, 90]},
            "components": [{"type": "Image"}, {"type": "DragAndDropObject", "id": ")" + id + R"(", "fields": {
            "parent": {"ref": "game"}, "dragAndDropManager": {"ref": "game"}, "objectiveCompleteTag": "T"}}]},)";
        kids += R"({"name": "Target )" + std::to_string(i) + R"(", "tag": "T", "rect": {"pos": )" +
                At(x, 300.f + 100.f * static_cast<float>(i / 10)) + R"(, "size": [90, 90]}, "components": [{"type": "Image"}]},)";
        if (i) targets += ",";
        targets += R"({"ref": ")";
        targets += id;
        targets += R"("})";
    }
    kids += R"({"name": "End"})";
    platform::Node* root = Build(host, R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "DragAndDropManager", "id": "game", "fields": {"levelName": "Bench", "targetList": [)" +
                                               targets + R"(]}}], "children": [)" + kids + "]}}");
    const Vec2 start = root->Find("Piece 0")->worldCenter();
    Input::FeedPointerDown(start);
    host.Frame();
    Input::FeedPointerMove(start + Vec2{0, 40});
    host.Frame();
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over the targets, so the lookup under the piece finds one half the time.
        const float t = static_cast<float>(frame++ % 120) / 120.f;
        Input::FeedPointerMove(start + Vec2{400.f * t, 200.f + 700.f * t});
        host.Frame();
    }
    // The held piece followed the finger (a drag that did not start would measure nothing).
    state.counters["moved_px"] = (root->Find("Piece 0")->worldCenter() - start).Length();
    Input::FeedPointerUp(start);
    host.Frame();
    platform::Log::SetEchoLevel(platform::LogLevel::Info);
}
BENCHMARK(BM_DragFrame20Pieces)->Unit(benchmark::kMicrosecond);

void BM_TiltFrame10Pieces(benchmark::State& state) {
    platform::Log::SetEchoLevel(platform::LogLevel::Error);
    platform::HeadlessHost host(Setup, 0.02f);
    std::string kids;
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i);
        kids += R"({"name": "Ball )" + n + R"(", "id": "b)" + n + R"(", "rect": {"pos": )" + At(-450.f + 100.f * static_cast<float>(i), 0) +
                R"(, "size": [80, 80]}, "components": [{"type": "Image"}]},
            {"name": "Sensor )" + n + R"(", "components": [{"type": "Accelerometer", "fields": {"parent": {"ref": "game"},
                "testObject": {"ref": "b)" + n + R"("}, "moveType": "Free", "acceleroLimit": 400, "speedMove": 600}}]},)";
    }
    kids += R"({"name": "End"})";
    Build(host, R"({"root": {"name": "Level", "rect": {"anchors": "stretch"},
        "components": [{"type": "LevelParent", "id": "game", "fields": {"levelName": "Bench"}}], "children": [)" + kids + "]}}");
    int frame = 0;
    for (auto _ : state) {
        const bool right = (frame++ / 40) % 2 == 0;
        Input::FeedAcceleration(right ? platform::Vec3{0.8f, 0.6f, -0.2f} : platform::Vec3{-0.8f, -0.6f, -0.2f});
        host.Frame();
    }
    platform::Log::SetEchoLevel(platform::LogLevel::Info);
}
BENCHMARK(BM_TiltFrame10Pieces)->Unit(benchmark::kMicrosecond);

}  // namespace
