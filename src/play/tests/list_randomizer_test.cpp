// The package level order: blocks of rising difficulty, each ending with a very hard level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/game_setup.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/hosts/headless/headless_host.h"
#include "play/game_control.h"
#include "play/list_randomizer.h"

using namespace Orvex::Lumiray;
using Data::LevelInfo;
using Data::LevelPackage;

namespace {

// A package from a difficulty string: E, N, H, V, 0 (None); levels are named "<letter><n>".
LevelPackage Package(const std::string& mix) {
    std::vector<LevelInfo> levels;
    std::map<char, int> counts;
    for (char c : mix) {
        // A character other than E, N, H and V ends up as None, so '0' is a convention and not a
        // special case.
        GameDifficulty d = c == 'E' ? GameDifficulty::Easy
                           : c == 'N' ? GameDifficulty::Normal
                           : c == 'H' ? GameDifficulty::Hard
                           : c == 'V' ? GameDifficulty::VeryHard
                                      : GameDifficulty::None;
        // The counter numbers each letter on its own: "VVH" gives V1, V2, H1.
        std::string name(1, c);
        name += std::to_string(++counts[c]);
        levels.emplace_back(name, d);
    }
    return LevelPackage("Paket", -1, levels);
}

// The difficulty letters of an order.
std::string Pattern(const std::vector<std::string>& order) {
    std::string p;
    for (const auto& name : order) p += name[0];
    return p;
}

}  // namespace

TEST(ListRandomizerTest, BlocksOfRisingDifficultyForSeveralMixes) {
    struct Case {
        const char* mix;
        const char* pattern;
    };
    const Case cases[] = {
        {"VVHHHNNNEE", "ENHHVENNHV"},  // 2 groups of 6 slots, as in the worked example
        {"EENNHHV", "EENNHHV"},        // one very hard level: everything before it, easiest first
        {"VVV", "VVV"},                // as many very hard levels as levels
        {"EVV", "EVV"},                // 2 groups of 2 slots; the second group has only its very hard level
        {"E0V", "EV"},                 // a level of difficulty None is left out
        {"NEHVENHV", "ENHVENHV"},
        {"V", "V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mix);
        const LevelPackage package = Package(c.mix);
        const auto order = ListRandomizer::BuildOrder(package);
        // Only the letters are compared, because levels of one difficulty are shuffled among
        // themselves. The size check below then shows that no level was used twice.
        EXPECT_EQ(Pattern(order), c.pattern);
        std::set<std::string> unique(order.begin(), order.end());
        EXPECT_EQ(unique.size(), order.size());
    }
}

TEST(ListRandomizerTest, TheWorkedExampleInBucketOrder) {
    const LevelPackage package = Package("VVHHHNNNEE");
    // The buckets hold positions in the package's level list: 0 and 1 are V1 and V2, 2 to 4 are H1
    // to H3, and so on. CombineLevel is called directly, without a shuffle before it, so exact
    // names can be expected.
    std::vector<int> veryHard{0, 1}, hard{2, 3, 4}, normal{5, 6, 7}, easy{8, 9};
    EXPECT_EQ(ListRandomizer::CombineLevel(package, veryHard, hard, normal, easy),
              (std::vector<std::string>{"E1", "N2", "H3", "H1", "V1", "E2", "N3", "N1", "H2", "V2"}));
    // CombineLevel takes the entries out of the caller's buckets, so they cannot be used again for
    // a second order.
    EXPECT_TRUE(veryHard.empty() && hard.empty() && normal.empty() && easy.empty());
}

TEST(ListRandomizerTest, NoVeryHardLevelGivesAnEmptyOrder) {
    platform::LogCapture log;
    EXPECT_TRUE(ListRandomizer::BuildOrder(Package("EENH")).empty());
    EXPECT_TRUE(ListRandomizer::BuildOrder(Package("")).empty());
    // One message for each of the two calls: an empty package is reported like one without a very
    // hard level.
    EXPECT_EQ(log.Count("Please insert at least one very hard level mode!"), 2);
}

TEST(ListRandomizerTest, ShufflingKeepsBlocksButVariesTheOrderWithin) {
    const LevelPackage package = Package("EEEEEENV");
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 30; ++i) {
        auto order = ListRandomizer::BuildOrder(package);
        EXPECT_EQ(Pattern(order), "EEEEEENV");
        orders.insert(order);
    }
    // Six easy levels have 720 orders, so with an even shuffle 30 builds that all agree are
    // practically impossible.
    EXPECT_GT(orders.size(), 1u);

    // Equal seeds must give equal shuffles, which shows that the order comes from the generator
    // passed in. Sorting afterwards shows that no element was lost or duplicated.
    std::mt19937 a(7), b(7);
    std::vector<int> x{1, 2, 3, 4, 5, 6}, y = x;
    ListRandomizer::RandomizingList(x, a);
    ListRandomizer::RandomizingList(y, b);
    EXPECT_EQ(x, y);
    std::sort(x.begin(), x.end());
    EXPECT_EQ(x, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ListRandomizerTest, CreationReplacesTheControllersListAndRegisters) {
    ListRandomizer::Register(platform::TypeRegistry::Instance());
    platform::HeadlessHost host;
    ListRandomizer::SetLevelPackage(Package("NEV"));
    GameControl::levelNameList = {"old"};
    platform::LogCapture log;
    platform::Json doc = {{"root", {{"name", "Level Order"}, {"components", {{{"type", "ListRandomizer"}}}}}}};
    auto result = platform::Layouts::InstantiateJson(doc, "order", host.engine().sceneRoot());
    ASSERT_NE(ListRandomizer::instance(), nullptr);
    EXPECT_EQ(GameControl::levelNameList, (std::vector<std::string>{"E1", "N1", "V1"}));
    EXPECT_TRUE(log.Contains("E1\nN1\nV1\n"));
    result.root()->Destroy();
    host.Frame();
    EXPECT_EQ(ListRandomizer::instance(), nullptr);
    lumiray::ResetProcessState();  // the package and the level list it set
}
