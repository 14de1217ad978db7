// kill-test: plays the headless campaign and kills it (SIGKILL) at random moments, N times;
// after each kill it reloads the stores and checks them against the run's own flushed log:
// no saved level clear, coin, clear flag or purchase may be lost or split from its coins,
// and no reward may be paid twice.
//   kill-test --game build/lumiray --script tools/kill-test/campaign.script [--kills N]
//             [--every-step] [--seed S] [--assets DIR] [--keep DIR]
// Every second run starts from an empty data folder (the first clear pays), the others
// continue the folder the last kill left (a cleared package pays nothing again).
// A run that ends before its moment is checked too but not counted as a kill.
// --every-step also kills the run just before each of its store steps in turn (every rename
// and removal of a store file, LUMIRAY_STORE_KILL_AT), once from an empty folder and once
// continuing a finished run, and says inside which kind of write each kill landed.
// Ends with "N kills, N lost" and exits 1 when anything was lost.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "tools/kill-test/kill_check.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string game, script, assets;
    fs::path keep;
    long kills = 50;
    unsigned seed = 0;
    bool seeded = false;
    bool everyStep = false;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--every-step") {
            o.everyStep = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        char* end = nullptr;
        if (a == "--game") o.game = v;
        else if (a == "--script") o.script = v;
        else if (a == "--assets") o.assets = v;
        else if (a == "--keep") o.keep = v;
        else if (a == "--kills") {
            o.kills = std::strtol(v, &end, 10);
            if (*v == '\0' || *end != '\0' || o.kills < 1 || o.kills > 1000000) return false;
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(std::strtoul(v, &end, 10));
            if (*v == '\0' || *end != '\0') return false;
            o.seeded = true;
        } else return false;
    }
    return !o.game.empty() && !o.script.empty();
}

// killAtStep > 0: the game kills itself just before that store step.
pid_t Start(const Options& o, const fs::path& folder, int killAtStep = 0) {
    std::vector<std::string> args = {o.game, "--headless", "--script", o.script, "--data-dir", folder.string(),
                                      "--scene", "Game Scene", "--package", "1", "--package-list",
                                      "Data/test-packages"};
    if (!o.assets.empty()) args.insert(args.end(), {"--assets", o.assets});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("LUMIRAY_STORE_", 0) != 0) env.emplace_back(*e);
    if (killAtStep > 0) env.push_back("LUMIRAY_STORE_KILL_AT=" + std::to_string(killAtStep));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return err == 0 ? pid : -1;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Fresh(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
}

// Checks the folder a run left against its log; prints and returns the fault, if any.
std::string Check(const fs::path& folder, const killtest::Progress& before, killtest::LoggedRun& run,
                  std::optional<killtest::Progress>& stored) {
    run = killtest::ReadLog(ReadText(folder / "lumiray.log"), before);
    std::string error;
    stored = killtest::ReadStoredProgress(folder, error);
    if (stored) error = killtest::Judge(run, *stored);
    return error;
}

struct StepKills {
    long kills = 0, lost = 0;
    std::map<std::string, long> inside;  // kind of write the kill landed in -> kills
};

// Kills a run started on a copy of base just before its store step 1, 2, ... until a run
// ends by itself (every step has then had its kill).
bool KillAtEveryStep(const Options& o, const fs::path& base, const fs::path& folder, StepKills& out) {
    std::string error;
    const auto start = killtest::ReadStoredProgress(base, error);
    if (!start) {
        std::fprintf(stderr, "kill-test: the starting folder %s cannot be read: %s\n", base.c_str(), error.c_str());
        return false;
    }
    for (int step = 1; step < 100000; ++step) {
        Fresh(folder);
        fs::copy(base, folder, fs::copy_options::recursive);
        std::error_code ec;
        fs::remove(folder / "lumiray.log", ec);
        const pid_t pid = Start(o, folder, step);
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
        killtest::LoggedRun run;
        std::optional<killtest::Progress> stored;
        const std::string fault = Check(folder, *start, run, stored);
        if (!fault.empty()) {
            ++out.lost;
            std::printf("killed at store step %d: %s\n", step, fault.c_str());
        }
        if (WIFEXITED(status)) return true;
        ++out.kills;
        ++out.inside[run.inFlight ? killtest::KindOfChange(run.saved, *run.inFlight) : "between progress writes"];
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: kill-test --game LUMIRAY --script FILE [--kills N] [--every-step] [--seed S] [--assets DIR] "
                     "[--keep DIR]\n");
        return 2;
    }
    platform::Log::SetEchoLevel(platform::LogLevel::Error);
    if (!o.seeded) o.seed = std::random_device{}();
    std::mt19937 random(o.seed);

    const fs::path root = o.keep.empty() ? fs::temp_directory_path() / ("lumiray-kill-" + std::to_string(::getpid()))
                                         : o.keep;
    const fs::path folder = root / "data";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);

    // Three whole runs first: that the campaign passes at all, and how long the quickest takes
    // (the first one pays for cold caches).
    long long wholeUs = 0;
    int status = 0;
    for (int i = 0; i < 3; ++i) {
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        const auto started = Clock::now();
        const pid_t probe = Start(o, folder);
        if (probe < 0 || ::waitpid(probe, &status, 0) != probe || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "kill-test: the campaign does not run to its end unkilled (see %s)\n",
                         (folder / "lumiray.log").c_str());
            return 2;
        }
        const long long us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
        wholeUs = i == 0 ? us : std::min(wholeUs, us);
    }

    long lost = 0, finished = 0, commitsAtKill = 0, midWrite = 0, afterClear = 0;
    killtest::Progress before;  // what the folder holds before the next run
    long k = 0;  // processes really killed; a run that ended before its moment does not count
    for (long attempt = 0; k < o.kills && attempt < 5 * o.kills; ++attempt) {
        if (attempt % 2 == 0) {
            fs::remove_all(folder, ec);
            fs::create_directories(folder);
            before = killtest::Progress{};
        }
        fs::remove(folder / "lumiray.log", ec);
        std::uniform_int_distribution<long long> moment(0, wholeUs * 9 / 10);
        const auto delay = std::chrono::microseconds(moment(random));
        const pid_t pid = Start(o, folder);
        if (pid < 0) {
            std::fprintf(stderr, "kill-test: cannot start %s\n", o.game.c_str());
            return 2;
        }
        std::this_thread::sleep_for(delay);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            ++finished;
            // Mostly ending first (a machine that got faster): draw the moments from less.
            if (attempt >= 10 && finished > k) wholeUs = std::max(wholeUs * 7 / 8, 1000LL);
        } else {
            ++k;
        }

        const killtest::LoggedRun run = killtest::ReadLog(ReadText(folder / "lumiray.log"), before);
        std::string error;
        const auto stored = killtest::ReadStoredProgress(folder, error);
        if (stored) error = killtest::Judge(run, *stored);
        if (!error.empty()) {
            ++lost;
            std::printf("run %ld after %lld us: %s\n", attempt + 1, static_cast<long long>(delay.count()), error.c_str());
            if (!stored) {  // start the next run clean
                fs::remove_all(folder, ec);
                fs::create_directories(folder);
                before = killtest::Progress{};
                continue;
            }
        }
        if (run.inFlight || run.commits > 0) ++commitsAtKill;
        if (run.inFlight && !WIFEXITED(status)) ++midWrite;  // between "saving" and "saved"
        if (!run.saved.cleared.empty() && before.cleared.empty() && !WIFEXITED(status)) ++afterClear;
        before = *stored;
    }
    std::printf("seed %u, kill moments within %lld ms of the start; %ld kills landed after a progress write began, %ld runs ended first\n",
                o.seed, static_cast<long long>(wholeUs / 1000), commitsAtKill, finished);
    std::printf("%ld kills landed inside a progress write, %ld after a first package clear was saved\n", midWrite,
                afterClear);

    long stepKills = 0;
    if (o.everyStep) {
        // From an empty folder, then continuing the folder of a finished run.
        const fs::path base = root / "base";
        Fresh(base);
        StepKills steps;
        bool ok = KillAtEveryStep(o, base, folder, steps);
        const long firstPass = steps.kills;
        if (ok) {
            const pid_t whole = Start(o, base);
            ok = whole > 0 && ::waitpid(whole, &status, 0) == whole && WIFEXITED(status);
            if (ok) ok = KillAtEveryStep(o, base, folder, steps);
        }
        if (!ok) {
            std::fprintf(stderr, "kill-test: the runs killed at every store step could not be played\n");
            return 2;
        }
        std::printf("%ld kills at every store step (%ld from an empty folder, %ld continuing), inside:", steps.kills,
                    firstPass, steps.kills - firstPass);
        for (const auto& [kind, n] : steps.inside) std::printf(" %s %ld,", kind.c_str(), n);
        std::printf("\n");
        stepKills = steps.kills;
        lost += steps.lost;
    }
    std::printf("%ld kills, %ld lost\n", k + stepKills, lost);
    if (k < o.kills) {
        std::printf("kill-test: only %ld of %ld runs could be killed before they ended\n", k, o.kills);
        return 1;
    }
    if (o.keep.empty()) fs::remove_all(root, ec);
    return lost == 0 ? 0 : 1;
}
