/*
 * Builds the order in which a package's levels are played and publishes it in GameControl.
 * Creation runs a straight chain: level indices are sorted into four difficulty buckets, each
 * bucket is shuffled, and CombineLevel deals them hardest first into a grid that is then read
 * backwards. The buckets hold indices into levelInfoList, so the package must stay the same from
 * filling to dealing.
 */
#include "play/list_randomizer.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/registry.h"
#include "play/game_control.h"

namespace Orvex::Lumiray {

using Data::LevelPackage;
using platform::Log;

Data::LevelPackage& ListRandomizer::levelPackage() { return GameControl::levelPackage; }

void ListRandomizer::SetLevelPackage(const Data::LevelPackage& package) { GameControl::levelPackage = package; }

std::mt19937 ListRandomizer::TimeSeededGenerator() {
    // Each shuffle gets a generator of its own, drawn from the level-order stream: the order
    // differs between plays (the stream starts from the clock) unless --seed fixed it.
    return std::mt19937(platform::Random::Generator(platform::RandomStream::LevelOrder)());
}

void ListRandomizer::PrintListOder(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& name : list) text += name + "\n";
    Log::Info(text);
}

std::vector<std::string> ListRandomizer::CombineLevel(const LevelPackage& package, std::vector<int>& veryHard,
                                                      std::vector<int>& hard, std::vector<int>& normal,
                                                      std::vector<int>& easy) {
    const int total = package.levelCount();
    const int v = static_cast<int>(veryHard.size());
    const int groups = v >= 1 ? v : 1;
    // The extra slot covers the remainder of the division: 7 levels with 2 very hard ones give 7 /
    // 2 + 1 = 4 slots in each of 2 groups, 8 cells for 7 levels.
    const int slots = v >= 1 ? total / v + 1 : total;
    std::vector<std::vector<std::string>> layout(static_cast<std::size_t>(groups),
                                                 std::vector<std::string>(static_cast<std::size_t>(slots)));
    if (v == 0) {
        Log::Error("Please insert at least one very hard level mode!");
        return {};
    }
    std::vector<int>* buckets[] = {&veryHard, &hard, &normal, &easy};
    // Fills one slot of every group before moving to the next slot, each cell taking the hardest
    // level left. With as many groups as very hard levels, slot 0 uses up exactly those. Buckets
    // V1 V2, H1 H2, N1 N2 and E1 give group 0 as V1 H1 N1 E1 and group 1 as V2 H2 N2 and a blank.
    for (int j = 0; j < slots; ++j) {
        for (int k = 0; k < groups; ++k) {
            for (std::vector<int>* bucket : buckets) {
                if (bucket->empty()) continue;
                const int index = bucket->front();
                bucket->erase(bucket->begin());
                layout[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] =
                    package.levelInfoList[static_cast<std::size_t>(index)].levelName;
                break;
            }
        }
    }
    // Reading each group from its last slot turns hardest first into easiest first: the example
    // gives E1 N1 H1 V1 N2 H2 V2. Blank cells are skipped, and so is a level with an empty name.
    std::vector<std::string> order;
    for (const auto& group : layout)
        for (auto it = group.rbegin(); it != group.rend(); ++it)
            if (!it->empty()) order.push_back(*it);
    return order;
}

namespace {

// Appends each level index to the bucket of its difficulty; None goes to no bucket.
void FillBuckets(const LevelPackage& package, std::vector<int>& easy, std::vector<int>& normal,
                 std::vector<int>& hard, std::vector<int>& veryHard) {
    easy.clear();
    normal.clear();
    hard.clear();
    veryHard.clear();
    for (int i = 0; i < package.levelCount(); ++i) {
        switch (package.levelInfoList[static_cast<std::size_t>(i)].difficulty) {
            case GameDifficulty::Easy: easy.push_back(i); break;
            case GameDifficulty::Normal: normal.push_back(i); break;
            case GameDifficulty::Hard: hard.push_back(i); break;
            case GameDifficulty::VeryHard: veryHard.push_back(i); break;
            default: break;
        }
    }
}

}  // namespace

std::vector<std::string> ListRandomizer::BuildOrder(const LevelPackage& package, std::mt19937* generator) {
    std::vector<int> easy, normal, hard, veryHard;
    return BuildOrder(package, generator, easy, normal, hard, veryHard);
}

std::vector<std::string> ListRandomizer::BuildOrder(const LevelPackage& package, std::mt19937* generator,
                                                    std::vector<int>& easy, std::vector<int>& normal,
                                                    std::vector<int>& hard, std::vector<int>& veryHard) {
    FillBuckets(package, easy, normal, hard, veryHard);
    for (std::vector<int>* bucket : {&easy, &normal, &hard, &veryHard}) {
        // A bucket of one or none draws no numbers. With a given generator the shuffles share one
        // stream of draws, so the order of this loop and the bucket sizes both affect the result
        // for a fixed seed.
        if (bucket->size() <= 1) continue;
        if (generator) RandomizingList(*bucket, *generator);
        else RandomizingList(*bucket);
    }
    return CombineLevel(package, veryHard, hard, normal, easy);
}

void ListRandomizer::OnCreate() {
    _instance.Reset(this);
    std::vector<std::string> order = BuildOrder(levelPackage(), nullptr, _easyIndexList, _normalIndexList,
                                                _hardIndexList, _veryHardIndexList);
    PrintListOder(order);
    GameControl::levelNameList = std::move(order);
}

void ListRandomizer::Register(platform::TypeRegistry& r) { r.Type<ListRandomizer>("ListRandomizer"); }

}  // namespace Orvex::Lumiray
