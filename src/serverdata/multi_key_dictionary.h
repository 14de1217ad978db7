// MultiKeyDictionary: a dictionary from a first key to a dictionary from a second key to a
// value. Indexing by a first key gives its inner dictionary, creating an empty one for a
// new key.
#pragma once

#include <map>

namespace OrvexStudio::Vexa::Core {

template <typename K1, typename K2, typename V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    // True exactly when the first key's inner dictionary exists and holds the second key;
    // creates nothing.
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) != 0;
    }
    bool ContainsKey(const K1& key1) const { return this->count(key1) != 0; }
};

}  // namespace OrvexStudio::Vexa::Core
