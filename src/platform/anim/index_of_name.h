// Lookup by name in the animation data's lists (parameters, states, clips, parts, pictures,
// animations).
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Index of the first entry of list whose name equals name by equal; -1 when there is none.
template <typename List, typename Equal>
int IndexOfName(const List& list, std::string_view name, Equal equal) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (equal(list[i].name, name)) return static_cast<int>(i);
    return -1;
}

// The same with names compared exactly.
template <typename List>
int IndexOfName(const List& list, std::string_view name) {
    return IndexOfName(list, name, [](std::string_view a, std::string_view b) { return a == b; });
}

}  // namespace platform
