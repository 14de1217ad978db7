/*
 * Serves string settings from a single JSON file, with overrides checked first. Keys are looked up
 * whole among the file's top-level members, so a dot in a key has no special meaning. The file is
 * located and read on the first lookup that no override answers, then kept until SetFile. One
 * process-wide State holds all of this, and each public method locks its mutex before touching it.
 */
#include "platform/config/server_settings.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/bounded_read.h"
#include "platform/core/log.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct State {
    std::mutex mutex;
    fs::path file;                          // set by SetFile; empty: search
    // Empty means not tried yet, whereas a JSON null inside means tried and failed; this keeps a
    // bad file from being read on every lookup.
    std::optional<json> loaded;             // null when the file could not be read
    std::map<std::string, json, std::less<>> overrides;
    std::set<std::string, std::less<>> reported;
};

State& TheState() {
    static State* state = new State();  // never destroyed: server workers may read at exit
    return *state;
}

// A non-empty environment variable wins, without a check that the file exists. Next come the
// executable's folder and its parent: for /opt/app/bin/tool, first
// /opt/app/bin/server/settings.json, then /opt/app/server/settings.json. The last resort is
// relative to the working directory and is not checked either.
fs::path Search() {
    if (const char* env = std::getenv("LUMIRAY_SERVER_SETTINGS"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& dir : {exe.parent_path(), exe.parent_path().parent_path()}) {
            const fs::path candidate = dir / "server" / "settings.json";
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return fs::path("server") / "settings.json";
}

fs::path FileOf(const State& s) { return s.file.empty() ? Search() : s.file; }

// The caller must hold the mutex and use the reference only under it, because SetFile discards the
// value it points to.
const json& Loaded(State& s) {
    if (s.loaded) return *s.loaded;
    const fs::path file = FileOf(s);
    std::string error;
    auto value = ReadJsonFile(file, error, ReadLimits{std::size_t{1} << 20, 16});
    if (!value) {
        Log::Warning("Server settings: " + error + "; using defaults");
        value = json();
    } else if (!value->is_object()) {
        Log::Warning("Server settings: " + file.string() + " does not hold a JSON object; using defaults");
        value = json();
    }
    s.loaded = std::move(*value);
    return *s.loaded;
}

}  // namespace

std::string ServerSettings::String(std::string_view key, std::string_view fallback) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    const json* value = nullptr;
    if (auto it = s.overrides.find(key); it != s.overrides.end()) {
        // An override is used without loading the file, so a process that overrides all the keys
        // it reads needs no file.
        value = &it->second;
    } else if (const json& file = Loaded(s); file.is_object()) {
        if (auto f = file.find(key); f != file.end()) value = &*f;
    } else {
        // Without a usable object every key would be missing, so only the file's own warning is
        // logged, not one per key.
        return std::string(fallback);  // the file was reported
    }
    if (value && value->is_string()) return value->get<std::string>();
    if (s.reported.emplace(key).second) {
        Log::Warning("Server settings: " + std::string(key) + (value ? " is not a string" : " has no value") +
                     "; using the default");
    }
    return std::string(fallback);
}

// Gives the path that would be used, which need not exist.
fs::path ServerSettings::File() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return FileOf(s);
}

// Dropping loaded makes the next lookup read the new file, and clearing reported lets its problems
// be logged. An empty path brings back the search; overrides stay.
void ServerSettings::SetFile(fs::path file) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.file = std::move(file);
    s.loaded.reset();
    s.reported.clear();
}

void ServerSettings::Override(std::string_view key, std::string_view valueJson) {
    json value = json::parse(valueJson, nullptr, false);
    if (value.is_discarded()) {
        Log::Warning("Server settings: the override of " + std::string(key) + " is not a JSON value; ignored");
        return;
    }
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    // A second override of the same key replaces the first.
    s.overrides[std::string(key)] = std::move(value);
}

// Later lookups fall back to the file's values, loading it then if no lookup has needed it so far.
void ServerSettings::ClearOverrides() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.overrides.clear();
}

}  // namespace platform
