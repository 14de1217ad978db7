#include "platform/store/settings_store.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/store/store_file.h"
#include "platform/store/store_pair.h"
#include "platform/store/value_text.h"

namespace platform {

namespace {

using nlohmann::json;
using Value = std::variant<int, float, std::string>;

// The double that prints as the float's shortest text ("0.1" for 0.1f) when it reads back
// as exactly that float, else the float's own value as a double (always exact, longer text).
double ShortestDouble(float f) {
    // 0.1f prints as "0.1", which reads back as the double 0.1 and narrows to the same float, so
    // the file shows 0.1; a plain cast would show 0.10000000149011612.
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, f);
    double d = 0;
    const auto parsed = std::from_chars(text, printed.ptr, d);
    // Comparing bits rather than values also keeps the sign of zero, since -0 == 0 would pass as
    // equal.
    if (printed.ec == std::errc() && parsed.ec == std::errc() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(d)) == std::bit_cast<std::uint32_t>(f)) {
        return d;
    }
    return static_cast<double>(f);
}

// The doubled braces build a JSON object with one member, the type tag, which is the shape Decode
// insists on. NaN and the infinities go out as words because JSON has no numbers for them.
json Encode(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) return {{"float", "nan"}};
        if (std::isinf(*f)) return {{"float", *f > 0 ? "inf" : "-inf"}};
        return {{"float", ShortestDouble(*f)}};
    }
    const auto& s = std::get<std::string>(value);
    // Text that is not UTF-8 would be altered by the replacing dump in FormatEntries, so it is
    // stored as Base64 under its own tag.
    if (store_file::IsJsonText(s)) return {{"string", s}};
    return {{"bytes", crypto::Base64Encode(s)}};
}

// Gives nullopt for an unknown tag, a value of the wrong JSON type or a number out of range. Open
// then drops the entry and treats the file as damaged, so a new tag in Encode needs its branch
// here too.
std::optional<Value> Decode(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& type = entry.begin().key();
    const json& v = entry.begin().value();
    if (type == "int") {
        if (v.is_number_integer()) {
            // Compare as the type nlohmann holds so huge unsigned values are not wrapped.
            if (v.is_number_unsigned()) {
                // The parser holds non-negative integers as unsigned and negative ones as signed.
                // 2147483648 is therefore refused here instead of turning into a negative int.
                const auto u = v.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
            } else {
                const auto s = v.get<std::int64_t>();
                if (s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max())
                    return static_cast<int>(s);
            }
        }
    } else if (type == "float") {
        // Whole numbers are accepted too, so a hand-written {"float": 300} reads as 300. FLT_MAX
        // is saved as 3.4028235e+38, slightly above its exact value but under the limit below, and
        // rounds back to FLT_MAX.
        if (v.is_number()) {
            const double d = v.get<double>();
            // Below the midpoint between FLT_MAX and 2^128 a double rounds to a finite float.
            if (std::fabs(d) < 0x1.ffffffp+127) return static_cast<float>(d);
        } else if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
            if (s == "inf") return std::numeric_limits<float>::infinity();
            if (s == "-inf") return -std::numeric_limits<float>::infinity();
        }
    } else if (type == "string") {
        if (v.is_string()) return v.get<std::string>();
    } else if (type == "bytes") {
        if (v.is_string()) {
            if (auto bytes = store_file::DecodeBase64(v.get_ref<const std::string&>())) return std::move(*bytes);
        }
    }
    return std::nullopt;
}

// Equal down to the bits, so -0 replaces 0 and a NaN does not rewrite the file every time.
bool Same(const Value& a, const Value& b) {
    // An int 1 and a float 1 count as different, so setting a key with another type replaces the
    // entry.
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) { Open(std::move(file)); }

void SettingsStore::Open(std::filesystem::path file) {
    std::scoped_lock lock(*_mutex);
    _file = std::move(file);
    _values.clear();
    _unsaved = false;
    _damagedOnDisk = false;
    _groupChanged = _groupDepth > 0 && _groupChanged;

    store_file::Contents contents = store_file::Read(_file);
    bool damaged = contents.damaged;
    for (auto& [key, entry] : contents.entries) {
        if (auto value = Decode(entry)) {
            _values.insert_or_assign(key, std::move(*value));
        } else {
            Log::Warning(Format("Setting \"{0}\" in {1} is unreadable and is ignored", key, _file.string()));
            damaged = true;
        }
    }
    if (damaged) {
        _damagedOnDisk = true;
        if (MoveDamagedFileAside() && !_values.empty()) Save();
    }
}

// Keeps the damaged file as it is under another name before anything is written over it.
bool SettingsStore::MoveDamagedFileAside() {
    std::string error;
    const auto kept = store_file::MoveAside(_file, error);
    if (!kept) {
        Log::Error(Format("Settings file {0} is damaged and cannot be moved aside ({1}); changes are not saved",
                          _file.string(), error));
        return false;
    }
    _damagedOnDisk = false;
    Log::Warning(Format("Settings file {0} is damaged; kept {1} readable entries, the file is moved to {2}",
                        _file.string(), _values.size(), kept->string()));
    return true;
}

void SettingsStore::Save() {
    if (_groupDepth > 0) {
        _groupChanged = true;
        return;
    }
    if (_pair) _pair->Commit(true, false);
    else SaveAlone();
}

void SettingsStore::SaveAlone() {
    auto content = Content();
    if (!content) return;
    std::string error;
    Written(store_file::WriteAtomic(_file, *content, error), error);
}

std::optional<std::string> SettingsStore::Content() {
    if (_damagedOnDisk && !MoveDamagedFileAside()) {
        _unsaved = true;
        return std::nullopt;
    }
    std::map<std::string, json, std::less<>> entries;
    for (const auto& [key, value] : _values) entries.emplace(key, Encode(value));
    return store_file::FormatEntries(entries);
}

void SettingsStore::Written(bool ok, const std::string& error) {
    _unsaved = !ok;
    if (_unsaved) Log::Error(Format("Cannot save settings file {0}: {1}", _file.string(), error));
}

bool SettingsStore::RetrySave() {
    std::scoped_lock lock(*_mutex);
    if (_groupDepth > 0) return !_unsaved;
    if (_unsaved) Save();
    return !_unsaved;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::scoped_lock lock(*_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void SettingsStore::Put(std::string_view key, Value value) {
    if (!store_file::IsJsonText(key)) {
        Log::Error("Setting key is not valid UTF-8; not stored");
        return;
    }
    std::scoped_lock lock(*_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) {
        if (Same(it->second, value) && !_unsaved) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    Save();
}

template <typename T>
T SettingsStore::GetAs(std::string_view key, T fallback) const {
    std::scoped_lock lock(*_mutex);
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const { return GetAs(key, fallback); }
float SettingsStore::GetFloat(std::string_view key, float fallback) const { return GetAs(key, fallback); }
std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return GetAs(key, std::string(fallback));
}

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

std::optional<std::string> SettingsStore::ValueText(std::string_view key) const {
    std::scoped_lock lock(*_mutex);
    const auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&it->second)) return FloatText(*f);
    return std::get<std::string>(it->second);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::scoped_lock lock(*_mutex);
    return _values.find(key) != _values.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::scoped_lock lock(*_mutex);
    const auto it = _values.find(key);
    if (it == _values.end() && !_unsaved) return;
    if (it != _values.end()) _values.erase(it);
    Save();
}

bool SettingsStore::HasUnsavedChanges() const {
    std::scoped_lock lock(*_mutex);
    return _unsaved || _groupChanged;
}

void SettingsStore::BeginGroup() {
    std::scoped_lock lock(*_mutex);
    ++_groupDepth;
}

void SettingsStore::EndGroup() {
    std::scoped_lock lock(*_mutex);
    if (_groupDepth == 0 || --_groupDepth > 0 || !_groupChanged) return;
    _groupChanged = false;
    Save();
}

void SettingsStore::DeleteAll() {
    std::scoped_lock lock(*_mutex);
    if (_values.empty() && !_unsaved && !_damagedOnDisk) return;
    _values.clear();
    Save();
}

}  // namespace platform
