// A level swap of the time attack, for every level of the shipped challenge pool: the
// controller destroys the level on screen, loads and instantiates the next layout under the
// game panel and subscribes to its two callback lists; the frame that follows runs the new
// level's creation and first-frame steps and removes the old one.
//   BM_LevelSwap/<level>      CreateLevel() and the frame after it, layout cache warm
//                             (a level seen before in the run)
//   BM_LevelSwapCold/<level>  the same with the layout read and parsed from disk first
// The counter worst_us is the slowest single swap of the run.
// The whole "Time Attack" scene is loaded headless (no rendering) with a one-level pool, so
// every swap replaces the level by a fresh copy of itself.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "audio/register.h"
#include "levels/register.h"
#include "pieces/random.h"
#include "pieces/register.h"
#include "platform/anim/anim_module.h"
#include "platform/anim/register.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#include "platform/core/data_dir.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/store/settings.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_module.h"
#include "play/campaign.h"
#include "play/puzzle_level.h"
#include "play/scene_links.h"
#include "progress/player_data.h"
#include "timeattack/challenge_pool.h"
#include "timeattack/register.h"
#include "timeattack/time_attack_control.h"

namespace {

using namespace Orvex::Lumiray;

struct World {
    std::unique_ptr<platform::HeadlessHost> host;
};

World& Setup() {
    static World world = [] {
        World w;
        const auto dir = std::filesystem::temp_directory_path() / "lumiray-bench-timeattack";
        std::filesystem::remove_all(dir);
        platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
        platform::SetDataDir(dir);
        platform::Settings::SetProtectedSecret("bench");
        platform::Log::SetEchoLevel(platform::LogLevel::Error);
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
        lumiray::RegisterAllTypes();
        Data::PlayerData::InitPlayerData();
        Components::PieceRandom::Seed(1);
        w.host = std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
        return w;
    }();
    return world;
}

// Loads the scene with a pool of just this level; null when the level could not be made.
TimeAttack::TimeAttackControl* StartWith(const Data::LevelInfo& level) {
    World& w = Setup();
    SceneLinks::timeAttackPackage = Data::LevelPackage("Bench", -1, {level});
    if (!w.host->engine().LoadSceneNow("Time Attack")) return nullptr;
    w.host->Frame();
    TimeAttack::TimeAttackControl* control = TimeAttack::TimeAttackControl::Find();
    return control && control->currentLevel() ? control : nullptr;
}

void Swap(benchmark::State& state, const Data::LevelInfo& level, bool cold) {
    TimeAttack::TimeAttackControl* control = StartWith(level);
    if (!control) {
        state.SkipWithError("the level could not be created");
        return;
    }
    platform::HeadlessHost& host = *Setup().host;
    double worst = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            platform::Layouts::ClearCache();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        control->CreateLevel();
        host.Frame();
        benchmark::DoNotOptimize(control->currentLevel());
        worst = std::max(worst, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // The countdown must not run out and move on while the swaps are measured.
        state.PauseTiming();
        control->TimerReset();
        state.ResumeTiming();
    }
    // The slowest single swap seen, in microseconds.
    state.counters["worst_us"] = worst;
}

const bool registered = [] {
    platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    for (const Data::LevelInfo& level : TimeAttack::LoadChallengePool().levelInfoList) {
        const std::string name = level.levelName.substr(level.levelName.rfind('/') + 1);
        benchmark::RegisterBenchmark(("BM_LevelSwap/" + name).c_str(),
                                     [level](benchmark::State& s) { Swap(s, level, false); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_LevelSwapCold/" + name).c_str(),
                                     [level](benchmark::State& s) { Swap(s, level, true); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
