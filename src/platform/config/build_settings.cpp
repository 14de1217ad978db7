/*
 * Resolves dotted keys to typed JSON values, with overrides taking precedence over the files. Each
 * typed getter goes through Typed, which asks Lookup for a copy of the value and checks its kind.
 * Lookup reads a file on first use and keeps it in one process-wide cache. One mutex guards that
 * cache and is held even while a file loads, so concurrent readers wait and do not load it twice.
 */
#include "platform/config/build_settings.h"

#include "platform/core/bounded_read.h"

#include "platform/core/log.h"
#include "platform/core/resources.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace platform {

namespace {

using nlohmann::json;

// The mutex guards all the members below. The std::less<> comparators let find take a string_view
// without building a string.
struct Cache {
    std::mutex mutex;
    std::map<std::string, json, std::less<>> files;  // a file that failed to load is cached as null
    std::map<std::string, json, std::less<>> overrides;
    std::set<std::string, std::less<>> reported;     // keys already logged as missing or mistyped
};

Cache& TheCache() {
    static Cache* cache = new Cache();  // never destroyed: worker threads may read at exit
    return *cache;
}

// The caller must hold the cache's mutex. The returned reference stays valid while other files are
// added, since map nodes do not move, but Reload destroys it.
const json& LoadFile(Cache& cache, std::string_view file) {
    if (auto it = cache.files.find(file); it != cache.files.end()) return it->second;
    const std::string resource = "Config/" + std::string(file) + ".json";
    json value;  // null
    if (auto text = Resources::ReadText(resource)) {
        // The error names the place only, never the text there, which may be a key.
        std::string error;
        auto parsed = ParseJson(*text, resource, error, ReadLimits{std::size_t{1} << 20, 16});
        if (!parsed) {
            // error is "<resource>: line L, column C: reason"
            Log::Warning("Build settings: " + resource + " is not valid JSON (" + error.substr(resource.size() + 2) +
                         "); using defaults");
        } else if (!parsed->is_object()) {
            Log::Warning("Build settings: " + resource + " does not hold a JSON object; using defaults");
        } else {
            value = std::move(*parsed);
        }
    } else {
        Log::Warning("Build settings: cannot read " + resource + "; using defaults");
    }
    // Failures are stored too, as null, so a broken file is read and logged once and not again
    // until Reload.
    return cache.files.emplace(std::string(file), std::move(value)).first->second;
}

// The value for key, or nullopt (after one log line) when it is absent.
std::optional<json> Lookup(std::string_view key) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // An override matches the whole key only: overriding "a.b" has no effect on a lookup of
    // "a.b.c".
    if (auto it = cache.overrides.find(key); it != cache.overrides.end()) return it->second;
    const std::size_t dot = key.find('.');
    // A key with no dot, or with nothing before it, names no file and goes straight to the
    // missing-key report.
    if (dot != std::string_view::npos && dot > 0) {
        const json* node = &LoadFile(cache, key.substr(0, dot));
        if (node->is_null()) return std::nullopt;  // the file was already reported
        std::string_view rest = key.substr(dot + 1);
        // Each pass takes one member name off rest. For "backend.userData.serverUrl" the file is
        // "backend", then node moves to userData and then to serverUrl. A missing member, or a
        // step into something that is not an object, makes node null and ends the walk.
        while (node && !rest.empty()) {
            const std::size_t next = rest.find('.');
            const std::string member(rest.substr(0, next));
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
            auto it = node->is_object() ? node->find(member) : node->end();
            node = node->is_object() && it != node->end() ? &*it : nullptr;
        }
        // A JSON null in the file counts as absent. The value is returned as a copy, so it
        // outlives the lock.
        if (node && !node->is_null()) return *node;
    }
    // emplace reports an insertion only the first time, which limits the log to one line per key.
    if (cache.reported.emplace(key).second)
        Log::Warning("Build settings: no value for " + std::string(key) + "; using the default");
    return std::nullopt;
}

// Takes the mutex itself, so it must not be called with the lock held: std::mutex is not
// recursive. Typed calls it after Lookup has released the lock.
void ReportType(std::string_view key, const char* wanted) {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.reported.emplace(key).second)
        Log::Warning("Build settings: " + std::string(key) + " is not " + wanted + "; using the default");
}

// The value for key when it is of the kind isKind accepts; else fallback, after one log line.
template <typename T>
T Typed(std::string_view key, T fallback, bool (json::*isKind)() const noexcept, const char* wanted) {
    auto v = Lookup(key);
    if (!v) return fallback;
    if (((*v).*isKind)()) return v->get<T>();
    ReportType(key, wanted);
    return fallback;
}

}  // namespace

std::string BuildSettings::String(std::string_view key, std::string_view fallback) {
    return Typed(key, std::string(fallback), &json::is_string, "a string");
}

// The kind check is strict: 2 is accepted, but 2.0 is stored as a floating-point number and gives
// the fallback.
std::int64_t BuildSettings::Int(std::string_view key, std::int64_t fallback) {
    return Typed(key, fallback, &json::is_number_integer, "an integer");
}

// Integers pass this check as well, so a file holding 2 yields 2.0.
double BuildSettings::Double(std::string_view key, double fallback) {
    return Typed(key, fallback, &json::is_number, "a number");
}

bool BuildSettings::Bool(std::string_view key, bool fallback) {
    return Typed(key, fallback, &json::is_boolean, "true or false");
}

// Parsing runs with exceptions off, so bad text comes back as a discarded value and any earlier
// override stays. A string needs its JSON quotes: the bare word text is refused.
void BuildSettings::Override(std::string_view key, std::string_view valueJson) {
    json value = json::parse(valueJson, nullptr, false);
    if (value.is_discarded()) {
        Log::Warning("Build settings: the override of " + std::string(key) + " is not a JSON value; ignored");
        return;
    }
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.overrides[std::string(key)] = std::move(value);
}

// Cached files and the record of reported keys stay, so a key already logged stays quiet.
void BuildSettings::ClearOverrides() {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.overrides.clear();
}

// Clearing reported lets the same problems be logged again after the fresh load. Overrides
// survive.
void BuildSettings::Reload() {
    auto& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.files.clear();
    cache.reported.clear();
}

}  // namespace platform
