// Per-frame update cost of "Game Scene" (engine frame without rendering) on the fixture
// package, with the silent audio output:
//   BM_GameSceneSlidingPanelMascotAnd60Particles  the hint panel's holder sliding all the time,
//       the win panel's mascot in its looping animation, the package-complete rain with 60
//       particles falling at once
//   BM_GameSceneWithAPanelOpen                    the pause panel open and still
// "allocs_per_frame" counts heap allocations during the measured frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_setup.h"
#include "audio/particles_behaviour.h"
#include "audio/register.h"
#include "panels/register.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/register.h"
#include "platform/anim/skeleton_view.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/system/share_service.h"
#include "platform/testing/allocation_counter.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_module.h"
#include "play/campaign.h"
#include "play/game_control.h"

namespace {

using namespace Orvex::Lumiray;

// Measures engine frames of the game scene without drawing, once with much in motion and once with
// a panel at rest. LoadGameScene sets up the process-wide services, registers the types, builds
// the engine and loads the scene. Each benchmark then brings the scene into its state, runs
// warm-up frames and reads the allocation counter on both sides of the timed loop. Scene owns the
// engine, so it has to outlive the node and component pointers taken from it.
struct Scene {
    std::unique_ptr<platform::Engine> engine;
    std::filesystem::path data;
};

Scene LoadGameScene() {
    platform::Log::SetEchoLevel(platform::LogLevel::Error);
    platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    Scene s;
    s.data = std::filesystem::temp_directory_path() / "lumiray-bench-panels";
    std::filesystem::remove_all(s.data);
    platform::SetDataDir(s.data);
    platform::Settings::Reopen();
    platform::Clock::UseVirtual(platform::DateTime{});
    platform::ShareService::Set(std::make_unique<platform::RecordingShareService>());
    lumiray::RegisterAllTypes();
    s.engine = std::make_unique<platform::Engine>();
    lumiray::AddEngineModules(*s.engine, true);
    std::string error;
    if (!StartPackage(1, error, "Data/test-packages") || !s.engine->LoadSceneNow("Game Scene"))
        platform::Log::Error("bench: cannot start the fixture package: " + error);
    for (int i = 0; i < 10; ++i) s.engine->RunFrame(1 / 60.f);
    return s;
}

void Report(benchmark::State& state, long long allocs) {
    // kAvgIterations divides the total by the number of timed frames: 500 allocations over 1000
    // frames show as 0.5.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = platform::Tweens::Count();
}

void BM_GameSceneSlidingPanelMascotAnd60Particles(benchmark::State& state) {
    Scene s = LoadGameScene();
    platform::Engine& e = *s.engine;
    // A panel that never stops sliding.
    platform::Node* hint = e.FindNode("Canvas/Hint Panel");
    // At 1/60 s a frame, one run of 0.45 s takes 27 frames, so the timed loop covers many of them.
    platform::Tweens::MoveAnchoredX(*hint, -2160, 0.45f).Ease(platform::Ease::OutBack).RepeatIncremental();
    // The win panel shown with its mascot looping.
    platform::Node* win = e.FindNode("Canvas/Win Panel");
    win->GetComponent<platform::UiGroup>()->Show();
    auto* view = e.FindNode("Canvas/Win Panel/Mascot")->GetComponent<platform::SkeletonView>();
    view->SetAnimation(0, "level complete loop", true);
    // One particle a frame, each falling 60 frames: 60 in the air at once.
    e.FindNode("Canvas/Level Complete Panel")->GetComponent<platform::UiGroup>()->Show();
    auto* rain = e.FindNode("Canvas/Level Complete Panel/Level Complete Rain")->GetComponent<ParticlesBehaviour>();
    rain->spawnInterval = 1 / 60.f;
    rain->durationSpeed = 1.0f;
    rain->StartRaining();
    // 240 frames are 4 s, four times the 60 frames a particle falls. By then as many particles
    // land as start, and the number in the air is level.
    for (int i = 0; i < 240; ++i) e.RunFrame(1 / 60.f);
    state.counters["falling"] = rain->fallingCount();
    // Read after the warm-up and after the first "falling" entry is stored, so neither adds to the
    // count.
    const long long before = platform::testing::AllocationCount();
    for (auto _ : state) e.RunFrame(1 / 60.f);
    // The difference is worked out before Report runs, so the counters it stores are not counted
    // as frame allocations.
    Report(state, platform::testing::AllocationCount() - before);
    // Writes to the same key as before the loop, so the reported number is the one after the last
    // timed frame.
    state.counters["falling"] = rain->fallingCount();
}
BENCHMARK(BM_GameSceneSlidingPanelMascotAnd60Particles)->Unit(benchmark::kMicrosecond);

void BM_GameSceneWithAPanelOpen(benchmark::State& state) {
    Scene s = LoadGameScene();
    platform::Engine& e = *s.engine;
    GameControl::instance()->SetDelay(0);
    e.FindNode("Canvas/Pause Panel/Pause")->GetComponent<PauseMenuPanel>()->CallPauseMenu();
    // 120 frames give the panel 2 s to come to rest, so the timed frames show an open panel and
    // not its slide.
    for (int i = 0; i < 120; ++i) e.RunFrame(1 / 60.f);  // slid in and still
    const long long before = platform::testing::AllocationCount();
    for (auto _ : state) e.RunFrame(1 / 60.f);
    Report(state, platform::testing::AllocationCount() - before);
}
BENCHMARK(BM_GameSceneWithAPanelOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
