// ListRandomizer: the play order of a campaign package. Created with "Game Scene", it sorts
// the package's levels into difficulty buckets, shuffles each bucket and deals them into
// blocks of rising difficulty, each block ending with one very hard level. The result
// replaces GameControl::levelNameList before the controller loads its first level.
#pragma once

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "progress/level_package.h"

namespace platform {
class TypeRegistry;
}

namespace Orvex::Lumiray {

class ListRandomizer : public platform::Component {
public:
    // The builder of the current scene; null once it is gone.
    static ListRandomizer* instance() { return _instance.get(); }
    // The package being played: the same value as GameControl::levelPackage.
    static Data::LevelPackage& levelPackage();
    static void SetLevelPackage(const Data::LevelPackage& package);

    // Creation runs the whole build; there is no other entry point.
    void OnCreate() override;

    // Shuffles in place: position p swaps with p + floor(u * (n - p)), u uniform in [0, 1),
    // using a new time-seeded generator.
    template <typename T>
    static void RandomizingList(std::vector<T>& list);
    template <typename T>
    static void RandomizingList(std::vector<T>& list, std::mt19937& generator);
    // One debug log entry: every element followed by a newline.
    static void PrintListOder(const std::vector<std::string>& list);

    // Deals the buckets (consumed) into groups and reads them out: G = V groups of
    // S = L / V + 1 slots (one group of L slots without a very hard level, which logs an
    // error and gives an empty order). L is the package's level count.
    static std::vector<std::string> CombineLevel(const Data::LevelPackage& package, std::vector<int>& veryHard,
                                                 std::vector<int>& hard, std::vector<int>& normal,
                                                 std::vector<int>& easy);
    // The full build for a package with the given generator (tests fix it).
    static std::vector<std::string> BuildOrder(const Data::LevelPackage& package, std::mt19937* generator = nullptr);

    static void Register(platform::TypeRegistry& registry);

    std::vector<int> _easyIndexList, _normalIndexList, _hardIndexList, _veryHardIndexList;

private:
    // The full build into the given buckets.
    static std::vector<std::string> BuildOrder(const Data::LevelPackage& package, std::mt19937* generator,
                                               std::vector<int>& easy, std::vector<int>& normal,
                                               std::vector<int>& hard, std::vector<int>& veryHard);
    static std::mt19937 TimeSeededGenerator();
    static inline platform::Handle<ListRandomizer> _instance;
};

template <typename T>
void ListRandomizer::RandomizingList(std::vector<T>& list) {
    std::mt19937 generator = TimeSeededGenerator();
    RandomizingList(list, generator);
}

template <typename T>
void ListRandomizer::RandomizingList(std::vector<T>& list, std::mt19937& generator) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::size_t n = list.size();
    for (std::size_t p = 0; p < n; ++p) {
        std::size_t r = p + static_cast<std::size_t>(unit(generator) * static_cast<double>(n - p));
        if (r >= n) r = n - 1;  // u is below 1, but rounding must never reach past the end
        std::swap(list[p], list[r]);
    }
}

}  // namespace Orvex::Lumiray
