// The game executable started as a whole process, as a player starts it:
//   BM_WindowFirstFrame/<scene>  launch to the first frame presented in the window (the game's
//                                own --frame-times: ms since the process started); needs a
//                                DISPLAY (tools/frame-times/measure starts a private Xvfb)
//   BM_HeadlessOneFrame          a one-frame headless run of the start-up scene, launch to exit
//   BM_WindowPeakMemory          the largest resident set of the window through the start-up
//                                scene into the main menu (4 s), and through a level (2 s)
// Every run starts from a data folder that holds only the picture cache. LUMIRAY_GAME names another build's executable
// (to measure before and after in one run).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Game() {
    const char* game = std::getenv("LUMIRAY_GAME");
    return game && *game ? game : LUMIRAY_GAME_PATH;
}

std::filesystem::path Work() {
    static const auto dir = std::filesystem::temp_directory_path() / ("lumiray-bench-startup-" + std::to_string(::getpid()));
    return dir;
}

struct Run {
    bool ok = false;
    double seconds = 0;  // launch to exit
    long maxRssKiB = 0;
};

// Starts the game with args (after a fresh data folder) and waits for it.
Run Start(const std::vector<std::string>& args) {
    // A fresh player each run; the picture cache stays, as it does for a player (the first
    // run of a benchmark warms it).
    const auto data = Work() / "data";
    std::filesystem::create_directories(data);
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename() != "cache") std::filesystem::remove_all(entry.path());
    std::vector<std::string> all = {Game(), "--assets", LUMIRAY_ASSETS_DIR, "--data-dir", data.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.maxRssKiB = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The ms of the first presented frame in a --frame-times file; negative when there is none.
double FirstPresented(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int frame = 0;
        double t = 0, wall = 0, update = 0, draw = 0;
        std::string shown;
        if (fields >> frame >> t >> wall >> update >> draw >> shown && shown == "presented") return t;
    }
    return -1;
}

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no DISPLAY: run under Xvfb (DISPLAY=:N)");
    return false;
}

void BM_WindowFirstFrame(benchmark::State& state, std::vector<std::string> sceneArgs) {
    if (!HasDisplay(state)) return;
    const auto times = Work() / "frames.txt";
    std::vector<std::string> args = {"--quit-after-frames", "1", "--frame-times", times.string()};
    args.insert(args.end(), sceneArgs.begin(), sceneArgs.end());
    for (auto _ : state) {
        std::filesystem::remove(times);
        const Run run = Start(args);
        const double ms = FirstPresented(times);
        if (!run.ok || ms < 0) {
            state.SkipWithError("the game did not present a frame");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK_CAPTURE(BM_WindowFirstFrame, Splash, std::vector<std::string>{})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_WindowFirstFrame, GameScene, std::vector<std::string>{"--scene", "Game Scene", "--package", "1"})
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeadlessOneFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Run run = Start({"--headless", "--quit-after-frames", "1"});
        if (!run.ok) {
            state.SkipWithError("the headless run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(BM_HeadlessOneFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WindowPeakMemory(benchmark::State& state) {
    if (!HasDisplay(state)) return;
    long peak = 0;
    for (auto _ : state) {
        // About 4 s at 60 frames a second: the start-up scene leads on to the main menu.
        const Run menu = Start({"--quit-after-frames", "240"});
        const Run level = Start({"--scene", "Game Scene", "--package", "1", "--quit-after-frames", "120"});
        if (!menu.ok || !level.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        peak = std::max({peak, menu.maxRssKiB, level.maxRssKiB});
        state.SetIterationTime(menu.seconds + level.seconds);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_WindowPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(Work(), ec);
    return 0;
}
