// Lumiray: starts the game in a window, or headless for player scripts, or checks layouts.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/game_setup.h"
#include "platform/core/data_dir.h"
#if defined(__EMSCRIPTEN__)
#include "platform/hosts/desktop/web_page.h"
#include "platform/store/store_file.h"
#endif
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/hosts/headless/headless_host.h"
#include "platform/hosts/headless/player_script.h"
#include "play/package_check.h"
#include "platform/render/font_library.h"
#include "platform/audio/mixer_library.h"
#include "platform/hosts/desktop/desktop_host.h"
#include "platform/hosts/desktop/sensor_keys.h"

namespace {

const char* kHelp = R"(Usage: lumiray [options]
       lumiray check-layouts [--assets DIR]

Options:
  --headless            run without a window (virtual clock, no sound device)
  --script FILE         run a player script headless; prints failures and
                        "N passed, N failed"; exits 1 when any failed, 2 when
                        FILE is no readable script with at least one command
  --scene NAME          start in this scene ("Main Menu", "Game Scene", ...)
  --package N           with --scene "Game Scene": play package N directly
  --package-list RES    the package list --package picks from (default
                        Data/packages; Data/test-packages holds test levels)
  --seed N              seed the game's random source (shuffles, the challenge's
                        draws), so a headless run plays the same every time
  --data-dir DIR        keep settings, the log and screenshots in DIR (one game at a
                        time: a folder another game process uses is refused, the
                        game says so and exits with 3)
  --assets DIR          read the game's assets from DIR
  --server-base URL     use URL (http://host:port) as the root of every server the
                        game talks to: version file, probe, news, more games, question
                        form, user data; also taken from LUMIRAY_SERVER_BASE
  --reset-progress      remove this game's stored progress and settings from the
                        data folder (asks nothing), then start afresh
  --quit-after-frames N quit after N frames (drawn or not); headless without a
                        script: run N frames instead of 3 s
  --frame-times FILE    in the window: write one line per frame to FILE (wall time,
                        update and draw CPU time in ms, whether it was presented,
                        textures made); tools/frame-times/measure reads it
  --redraw-all          in the window: draw and present every frame, changed or not
                        (to measure what skipping unchanged frames saves)
  --help                this text

check-layouts checks every layout file and every package list under the assets
folder (each named level exists and loads, level names are unique, every package
has a very hard level) and ends with "N passed, N failed".

)";

// What Parse fills in and main acts on. An empty string or a zero quitAfterFrames means the option
// was not given, which is why Parse refuses empty values and a frame count of 0.
struct Options {
    bool help = false;
    int quitAfterFrames = 0;
    bool redrawAll = false;
    std::string frameTimes;
    bool checkLayouts = false;
    bool resetProgress = false;
    std::string script;
    std::string dataDir;
    std::string assets;
    std::string serverBase;
    lumiray::StartOptions start;
};

// A whole number in [low, high]; anything else (a sign where none fits, a fraction, digits
// that overflow) is an error naming the option.
template <typename Count>
bool ParseCount(const std::string& option, const std::string& text, long long low, long long high, Count& out,
                std::string& error) {
    // Parsed as long long so that limits up to the largest 32-bit unsigned value can be compared
    // before narrowing: "4294967296" for --seed parses here and is then refused by the high bound.
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars skips no spaces and takes no leading plus, and it stops at the first character
    // that does not fit. "12x" leaves end short of the text's end, and "1.5" stops at the point,
    // so both are refused. out stays untouched on failure.
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) {
        error = option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not \"" + text + "\"";
        return false;
    }
    // Cannot lose digits as long as the caller's low and high both fit in Count.
    out = static_cast<Count>(v);
    return true;
}

// Walks the arguments from left to right and stops at the first bad one, with error set. A
// repeated option overwrites its earlier value. --script also switches headless on, so main needs
// no separate check for that pair.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the option's own element: value moves i on to the next argument, yet a
        // still names the option in the messages that follow.
        const std::string& a = args[i];
        // An empty value would silently mean the default (the player's own data folder).
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            // Advancing i consumes the value, so the loop does not read it again as an option.
            out = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "check-layouts") o.checkLayouts = true;
        else if (a == "--reset-progress") o.resetProgress = true;
        else if (a == "--headless") o.start.headless = true;
        else if (a == "--redraw-all") o.redrawAll = true;
        else if (a == "--script") { if (!value(o.script)) return false; o.start.headless = true; }
        else if (a == "--scene") { if (!value(o.start.scene)) return false; }
        else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--assets") { if (!value(o.assets)) return false; }
        else if (a == "--server-base") { if (!value(o.serverBase)) return false; }
        else if (a == "--package-list") { if (!value(o.start.packageList)) return false; }
        else if (a == "--frame-times") { if (!value(o.frameTimes)) return false; }
        else if (a == "--package") {
            std::string n;
            if (!value(n) || !ParseCount(a, n, 1, std::numeric_limits<int>::max(), o.start.package, error))
                return false;
        } else if (a == "--quit-after-frames") {
            std::string n;
            if (!value(n) || !ParseCount(a, n, 1, std::numeric_limits<int>::max(), o.quitAfterFrames, error))
                return false;
        } else if (a == "--seed") {
            std::string n;
            // Parsed into a local first, so start.seed stays unset unless the number is valid.
            // Being optional, it can tell a given seed of 0 from no seed at all.
            std::uint32_t seed = 0;
            if (!value(n) || !ParseCount(a, n, 0, std::numeric_limits<std::uint32_t>::max(), seed, error))
                return false;
            o.start.seed = seed;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// A file is a layout when it holds "root" or "nodes", or sits in a folder of layouts.
bool IsLayoutFile(const std::filesystem::path& file, const std::filesystem::path& root) {
    // CheckLayouts depends on this order: a .package file is turned away here and lands in its
    // list of package lists.
    if (file.extension() != ".json") return false;
    // generic_string gives forward slashes on every platform, which the folder prefixes below rely
    // on. rfind with position 0 matches only at the start, so "Old/Scenes/a.json" is not taken for
    // a file in Scenes.
    std::string rel = std::filesystem::relative(file, root).generic_string();
    for (const char* folder : {"Scenes/", "Levels/", "Templates/", "Panels/", "News/", "Demo/"})
        if (rel.rfind(folder, 0) == 0) return true;
    // Outside those folders the content decides. Files inside them never get this far, so a broken
    // one still counts as a layout and is checked rather than passed over.
    auto text = platform::ReadFile(file);
    if (!text) return false;
    try {
        auto j = nlohmann::json::parse(*text);
        return j.is_object() && (j.contains("root") || j.contains("nodes"));
    } catch (...) {
        // Text that does not parse is no layout; CheckLayouts then hands the .json file to the
        // package-list check.
        return false;
    }
}

int CheckLayouts() {
    lumiray::RegisterAllTypes();
    const auto& root = platform::Resources::Root();
    std::error_code dirError;
    if (!std::filesystem::is_directory(root, dirError)) {
        std::fprintf(stderr, "No assets folder at %s\n", root.string().c_str());
        return 2;
    }
    std::vector<std::filesystem::path> files, lists, unreadable;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        if (!it->is_regular_file(typeError)) {
            // A FIFO, a device or a dangling link where a layout or a list should be is no file
            // the game can read (and must not be opened: a FIFO would block).
            const auto ext = it->path().extension();
            if (ext == ".json" || ext == ".package") unreadable.push_back(it->path());
            continue;
        }
        if (IsLayoutFile(it->path(), root)) files.push_back(it->path());
        else if (it->path().extension() == ".json" || it->path().extension() == ".package") lists.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::sort(lists.begin(), lists.end());
    int passed = 0, failed = 0;
    std::sort(unreadable.begin(), unreadable.end());
    for (const auto& f : unreadable) {
        ++failed;
        std::printf("FAILED %s (not a regular file)\n", f.string().c_str());
    }
    for (const auto& f : files) {
        auto result = platform::Layouts::CheckFile(f.string());
        if (result.ok()) ++passed;
        else {
            ++failed;
            std::printf("FAILED %s (%zu problem%s)\n", f.string().c_str(), result.errors.size(),
                        result.errors.size() == 1 ? "" : "s");
            for (const auto& e : result.errors) std::printf("  %s\n", e.c_str());
        }
    }
    if (files.empty() && unreadable.empty()) {
        std::fprintf(stderr, "No layout files under %s\n", root.string().c_str());
        return 2;
    }
    for (const auto& f : lists) {
        auto check = Orvex::Lumiray::CheckPackageList(f);
        if (!check.isPackageList && check.ok()) continue;
        if (check.ok()) {
            ++passed;
            continue;
        }
        const char* verdict = check.fixture ? "FIXTURE" : "FAILED";
        if (check.fixture) ++passed;
        else ++failed;
        std::printf("%s %s (%zu problem%s%s)\n", verdict, f.string().c_str(), check.problems.size(),
                    check.problems.size() == 1 ? "" : "s", check.fixture ? ", on purpose" : "");
        for (const auto& p : check.problems) std::printf("  %s\n", p.c_str());
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

// Loads the stored game state and applies the start options, as every start does once its
// clock is in place; false (with the message printed) when the options cannot be used.
bool StartGame(const lumiray::StartOptions& start) {
    lumiray::LoadGameState();
    std::string error;
    if (lumiray::ApplyStartOptions(start, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

platform::HeadlessHost::Setup HeadlessModules() {
    return [](platform::Engine& e) {
        lumiray::UseHeadlessServices();
        lumiray::AddEngineModules(e, true);
    };
}

// Runs one player script on a headless host and turns the outcome into the exit code: 0 when every
// check passed, 1 when any failed, 2 when the script or the start could not be used.
int RunScript(const Options& o) {
    // A folder, a device or a pipe is no script: reading one would hang or find nothing to
    // check, and an empty run must not report success.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.script, ec)) {
        std::fprintf(stderr, "Cannot read script %s: not a file\n", o.script.c_str());
        return 2;
    }
    auto source = platform::ReadFile(o.script);
    if (!source) {
        std::fprintf(stderr, "Cannot read script %s\n", o.script.c_str());
        return 2;
    }
    // A script that does not open with a scene command starts where the game starts.
    lumiray::StartOptions start = o.start;
    {
        // This parse only looks at the opening command and catches an empty script; the runner
        // gets the source text again below. A script with parse errors is let through to the
        // runner, which is why lines may still be empty at the scene test.
        std::vector<platform::ScriptLine> lines;
        std::vector<std::string> errors;
        const bool parsed = platform::ParsePlayerScript(*source, lines, errors);
        if (parsed && lines.empty()) {
            std::fprintf(stderr, "Script %s has no commands\n", o.script.c_str());
            return 2;
        }
        // A scene given with --scene is kept, even when the script opens with its own scene
        // command. The emptiness test must come before front(), which is undefined on an empty
        // vector.
        if (start.scene.empty() && (lines.empty() || lines.front().command != "scene")) start.scene = lumiray::FirstScene();
    }
    // The host first: its virtual clock is what the game state reads its times from.
    platform::HeadlessHost host(HeadlessModules());
    if (!StartGame(start)) return 2;
    if (!start.scene.empty()) {
        if (!host.engine().LoadSceneNow(start.scene)) return 2;
        host.Frame();  // as the script's own scene command does
    }
    platform::ScriptHooks hooks;
    hooks.textOf = lumiray::TextOf;
    // Captures the host by reference, which holds because host is declared before the runner and
    // outlives it.
    hooks.screenshot = [&host](const std::string& path) { return lumiray::Screenshot(host.engine(), path); };
    // A restart reloads the stored state only; the start options, such as --package, are not
    // applied again by this hook.
    hooks.afterRestart = lumiray::LoadGameState;
    hooks.setting = lumiray::StoredSetting;
    hooks.visibleText = lumiray::VisibleTextOf;
    hooks.interactable = lumiray::IsInteractable;
    platform::PlayerScriptRunner runner(host, hooks);
    auto result = runner.RunSource(*source, std::cout);
    std::printf("%d passed, %d failed\n", result.passed, result.failed);
    return result.failed == 0 ? 0 : 1;
}

// One game per data folder: a second one would write over the first one's progress. It
// says so (a message window when it would have had a window) and quits with 3.
bool LockDataFolder(const Options& o) {
    const auto lock = platform::LockDataDir();
    const std::string folder = platform::DataDir().string();
    if (lock.result == platform::DataDirLock::Result::Unavailable) {
        platform::Log::Warning("Cannot lock the data folder (" + lock.detail +
                               "); another game on this folder would not be noticed");
        return true;
    }
    if (lock.result == platform::DataDirLock::Result::Locked) return true;
    platform::Log::Error("The data folder " + folder + " is in use by another Lumiray process" +
                         (lock.detail.empty() ? std::string() : " (process " + lock.detail + ")") +
                         "; this one quits so that neither overwrites the other's progress");
    if (!o.start.headless)
        platform::ShowMessageWindow("Lumiray sudah terbuka",
                                    "Lumiray sudah jalan di jendela lain. Tutup yang itu dulu, lalu buka lagi ya.");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Textures and rasterised pictures are large and die with their scene. Kept as mappings
    // of their own they go back to the system when freed; by default glibc raises this bound
    // after the first such free and they end as holes in the heap (the menu held 7 MB more).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // One heap for every thread: the start-up's helper threads (fonts, sound library, picture
    // rasterising) would each leave an arena of freed blocks behind (~1 MB of the peak).
    mallopt(M_ARENA_MAX, 1);
#endif
#if defined(__EMSCRIPTEN__)
    // Every store commit reaches the page's persistent storage too.
    platform::store_file::SetAfterWrite(platform::WebPagePersist);
#endif
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::fprintf(stderr, "%s\n\n%s", error.c_str(), kHelp);
        return 2;
    }
    if (o.help) {
        std::printf("%s", kHelp);
        std::printf("%s", platform::DesktopKeyHelp().c_str());
        return 0;
    }
    if (!o.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.assets, ec)) {
            std::fprintf(stderr, "No assets folder at %s\n", o.assets.c_str());
            return 2;
        }
        platform::Resources::SetRoot(o.assets);
    }
    if (o.checkLayouts) return CheckLayouts();
    if (o.serverBase.empty())
        if (const char* base = std::getenv("LUMIRAY_SERVER_BASE"); base && *base) o.serverBase = base;
    if (!o.serverBase.empty() && !lumiray::UseServerBase(o.serverBase, error)) {
        std::fprintf(stderr, "--server-base %s: %s\n", o.serverBase.c_str(), error.c_str());
        return 2;
    }
    if (!o.dataDir.empty()) platform::SetDataDir(o.dataDir);
    if (!LockDataFolder(o)) return 3;
    if (o.resetProgress) {
        const auto removed = lumiray::ResetProgress();
        std::printf("Progress reset in %s (%zu file%s removed)\n", platform::DataDir().string().c_str(), removed.size(),
                    removed.size() == 1 ? "" : "s");
    }
#if !defined(__EMSCRIPTEN__)  // the page's log is the browser's console
    platform::Log::SetFile(platform::DataDir() / "lumiray.log");
#endif
    lumiray::RegisterAllTypes();
    if (!o.script.empty()) return RunScript(o);

    if (o.start.scene.empty()) o.start.scene = lumiray::FirstScene();
    if (o.start.headless) {
        // Headless without a script: start the scene, run a few seconds, report.
        platform::HeadlessHost host(HeadlessModules());
        if (!StartGame(o.start)) return 2;
        if (!host.engine().LoadSceneNow(o.start.scene)) return 2;
        if (o.quitAfterFrames > 0) {
            host.Frames(o.quitAfterFrames);
            std::printf("Ran scene \"%s\" headless for %d frames\n", o.start.scene.c_str(), o.quitAfterFrames);
        } else {
            host.Advance(3);
            std::printf("Ran scene \"%s\" headless for 3 s\n", o.start.scene.c_str());
        }
        return 0;
    }
    if (!StartGame(o.start)) return 2;
    platform::DesktopOptions desktop;
    desktop.scene = o.start.scene;
    desktop.maxFrames = o.quitAfterFrames;
    desktop.frameTimesFile = o.frameTimes;
    desktop.redrawAll = o.redrawAll;
#if defined(__EMSCRIPTEN__)
    platform::WebPageWindowSize(desktop.width, desktop.height);  // pictures are not kept between visits
#else
    desktop.pictureCache = platform::DataDir() / "cache" / "pictures";
    desktop.composeTable = platform::Resources::Root() / "Data" / "compose";
#endif
    // The fonts and the sound library are found while the window and the first scene are made.
    // (Headless, a second thread only competes with the first.)
    desktop.windowSystemStarted = [] {
        platform::FontLibrary::Instance().FindFacesInBackground();
        platform::PreloadMixerLibrary();
    };
    return platform::RunDesktop(desktop, [](platform::Engine& e) { lumiray::AddEngineModules(e, false); });
}
