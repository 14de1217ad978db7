// The process-wide caches of loaded animation data (controllers, rigs) by resource path,
// safe across threads. A failed load is kept as null, so a missing file is reported once.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

template <typename T>
class LoadCache {
public:
    // The entry of path (null for a failed load); nullopt when path was never loaded.
    std::optional<std::shared_ptr<const T>> Find(std::string_view path) const {
        std::lock_guard lock(_mutex);
        if (auto it = _entries.find(path); it != _entries.end()) return it->second;
        return std::nullopt;
    }
    void Store(std::string_view path, std::shared_ptr<const T> value) {
        std::lock_guard lock(_mutex);
        _entries[std::string(path)] = std::move(value);
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _entries.clear();
    }

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> _entries;
};

}  // namespace platform
