// Start-up and menu costs in the headless host:
//   BM_ProcessStartToFirstFrame  a fresh process (this program, started again as a child) from
//                                its start to the first drawn frame of the start-up scene,
//                                offline: type registration, the host and its modules, the
//                                stored progress, the scene, its first frame and its drawing
//   BM_ProcessStartToMain        a fresh process of this program that returns at once: the
//                                floor the loader sets (every library of the game mapped and bound)
//   BM_FirstFrameWarm            the first drawn frame inside one process, after the first run
//   BM_MenuFrameUpdate           one frame of "Main Menu" (front page or package list), not drawn
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "audio/sound_manager.h"
#include "energy/energy_handler.h"
#include "menu/main_menu_manager.h"
#include "panels/register.h"
#include "menu/register.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/register.h"
#include "platform/config/build_settings.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/net/net_module.h"
#include "platform/render/render_module.h"
#include "platform/social/scripted_game_services.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/tween/register.h"
#include "platform/tween/tween.h"
#include "platform/ui/register.h"
#include "platform/ui/ui_module.h"
#include "play/campaign.h"
#include "progress/player_data.h"
#include "services/play_games_manager.h"

namespace {

// Plays three roles in one program: main looks at its arguments and returns at once, acts as the
// measured child, or runs the benchmarks. The two process benchmarks fork and exec the path held
// in g_self, so main fills it before anything else. The other two stay in this process, keep a
// Scene alive around their hosts and reset the game's static state before making one. Child and
// in-process runs alike go through Prepare, then RegisterTypes, then MakeHost.
std::string g_self;

void RegisterTypes() { lumiray::RegisterAllTypes(); }

std::unique_ptr<platform::HeadlessHost> MakeHost() {
    return std::make_unique<platform::HeadlessHost>([](platform::Engine& e) { lumiray::AddEngineModules(e, true); });
}

void Prepare(const std::filesystem::path& data) {
    platform::Log::SetEchoLevel(platform::LogLevel::Error);
    platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    platform::SetDataDir(data);
    platform::Settings::SetProtectedSecret("bench");
    // Comes after the data directory and the secret are set, so that the settings are opened with
    // both in place.
    platform::Settings::Reopen();
    platform::SystemServices::Set(std::make_unique<platform::RecordingSystemServices>());
    platform::GameServices::Set(std::make_unique<platform::ScriptedGameServices>());
    // Offline: nothing listens on the discard port.
    platform::BuildSettings::Override("game.servers.probe", "\"http://127.0.0.1:9/health\"");
}

void ResetStatics() { lumiray::ResetProcessState(); }

// Start-up scene, first frame, drawn. False when a step failed.
bool FirstDrawnFrame(platform::HeadlessHost& host) {
    if (!host.engine().LoadSceneNow("Splash")) return false;
    host.Frame();
    auto* render = host.engine().GetModule<platform::HeadlessRenderModule>();
    // Drawing is a separate step after the frame and belongs to the measured time. A missing
    // render module counts as a failed start.
    return render && render->RenderNow(host.engine());
}

// The child: one cold start, then a byte on the pipe.
int RunChild(int fd, const char* data) {
    Prepare(data);
    RegisterTypes();
    auto host = MakeHost();
    const bool ok = FirstDrawnFrame(*host);
    // The parent judges the run by this byte alone: '1' for a drawn frame, '0' for a failed step.
    const char byte = ok ? '1' : '0';
    if (::write(fd, &byte, 1) != 1) return 3;
    // _Exit runs no destructors and no exit handlers, so the child ends without tearing down the
    // host.
    std::_Exit(ok ? 0 : 2);  // the measured part ends at the drawn frame
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("lumiray-bench-start-" + std::to_string(::getpid()));
    // Cleared once before the loop and not between iterations, so later children start on whatever
    // the earlier ones stored there.
    std::filesystem::remove_all(data);
    for (auto _ : state) {
        int pipefd[2];
        if (::pipe(pipefd) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        // Taken before the fork, so the fork, the exec and the loader's work are all in the
        // result.
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipefd[0]);
            // The write end of the pipe stays open across exec, so the child only needs its
            // number, passed as text.
            const std::string fd = std::to_string(pipefd[1]);
            ::execl(g_self.c_str(), g_self.c_str(), "--first-frame-child", fd.c_str(), data.c_str(), nullptr);
            // Reached only when exec fails. _Exit keeps this copy of the parent from running the
            // parent's exit handlers or flushing its buffered output a second time.
            std::_Exit(127);
        }
        ::close(pipefd[1]);
        char byte = 0;
        // Blocks until the child writes. The parent has closed its own write end by now, so a
        // child that dies without writing makes read return 0 and not wait for ever.
        const bool got = ::read(pipefd[0], &byte, 1) == 1;
        // Read before waitpid, so the child's exit is not counted.
        const auto drawn = std::chrono::steady_clock::now();
        ::close(pipefd[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!got || byte != '1') {
            state.SkipWithError("the child did not draw its first frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProcessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessStartToMain(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::execl(g_self.c_str(), g_self.c_str(), "--return-at-once", nullptr);
            std::_Exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Unlike the first-frame benchmark, this one reads the clock after waitpid, so the child's
        // exit is part of the time.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ProcessStartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Readies this process for a host and owns the data directory, whose name holds the process id to
// keep parallel runs apart. Declare it before the host: locals are destroyed in reverse order, so
// the host is gone before the directory is removed.
struct Scene {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("lumiray-bench-menu-" + std::to_string(::getpid()));
    Scene() {
        std::filesystem::remove_all(data);
        Prepare(data);
        RegisterTypes();
        platform::Clock::UseVirtual(platform::HeadlessHost::DefaultClockStart());
    }
    ~Scene() { std::filesystem::remove_all(data); }
};

void BM_FirstFrameWarm(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        ResetStatics();
        auto host = MakeHost();
        if (!FirstDrawnFrame(*host)) {
            state.SkipWithError("no frame");
            return;
        }
        state.PauseTiming();
        // Destroys the host with the timer stopped, so the result covers the start and not the
        // teardown.
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrameWarm)->Unit(benchmark::kMillisecond);

void BM_MenuFrameUpdate(benchmark::State& state) {
    Scene scene;
    ResetStatics();
    // This benchmark loads the menu directly, without going through "Splash", so the player data
    // is set up here, after the reset.
    Orvex::Lumiray::Data::PlayerData::InitPlayerData();
    auto host = MakeHost();
    if (!host->engine().LoadSceneNow("Main Menu")) {
        state.SkipWithError("no menu");
        return;
    }
    host->Frames(120);  // past the first frame and the page switches
    if (state.range(0) == 1) {
        auto* menu = Orvex::Lumiray::Menu::MainMenuManager::instance();
        if (menu) menu->OnPlayButtonClick();
        // Lets the switch to the package list pass before the timed frames begin.
        host->Frames(60);
    }
    for (auto _ : state) host->Frame();
    state.SetLabel(state.range(0) == 1 ? "package list" : "front page");
}
BENCHMARK(BM_MenuFrameUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    // Both child modes are handled before the benchmark library is initialized, so a child spends
    // no time on it. Only the path lookup above is added to the floor.
    if (argc == 2 && std::strcmp(argv[1], "--return-at-once") == 0) return 0;
    if (argc == 4 && std::strcmp(argv[1], "--first-frame-child") == 0) return RunChild(std::atoi(argv[2]), argv[3]);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The SDL variables are set with overwrite 0, so a value from the caller wins. The children
    // started later inherit them through execl.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
