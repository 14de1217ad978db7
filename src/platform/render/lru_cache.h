// LruCache: values by a 64-bit key, bounded by a total cost (bytes) and an entry count;
// the least recently used entries go first. A hit moves the entry to the front without
// allocating; only inserts allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename V>
class LruCache {
public:
    LruCache(std::size_t maxCost, std::size_t maxEntries) : _maxCost(maxCost), _maxEntries(maxEntries) {}

    // The value for key, marked as just used; null when absent.
    V* Find(std::uint64_t key) {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, it->second);
        return &it->second->value;
    }
    // Inserts (or replaces) and evicts older entries beyond the bounds; the new entry stays
    // even when it alone exceeds the cost bound.
    V& Insert(std::uint64_t key, V value, std::size_t cost) {
        Erase(key);
        _order.push_front(Entry{key, std::move(value), cost});
        _index[key] = _order.begin();
        _cost += cost;
        while ((_cost > _maxCost || _order.size() > _maxEntries) && _order.size() > 1) {
            Entry& last = _order.back();
            _cost -= last.cost;
            _index.erase(last.key);
            _order.pop_back();
        }
        return _order.front().value;
    }
    void Erase(std::uint64_t key) {
        auto it = _index.find(key);
        if (it == _index.end()) return;
        _cost -= it->second->cost;
        _order.erase(it->second);
        _index.erase(it);
    }
    void Clear() {
        _index.clear();
        _order.clear();
        _cost = 0;
    }
    std::size_t size() const { return _order.size(); }
    std::size_t cost() const { return _cost; }

private:
    struct Entry {
        std::uint64_t key;
        V value;
        std::size_t cost;
    };
    std::size_t _maxCost, _maxEntries, _cost = 0;
    std::list<Entry> _order;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> _index;
};

}  // namespace platform
