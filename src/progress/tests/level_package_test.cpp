/*
 * Checks that package lists are read from JSON text with the right defaults, that broken parts are
 * logged and left out without losing the rest, and that the list among the game's assets is
 * usable.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "progress/level_package.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Data;

TEST(LevelPackageTest, ReadsPackagesLevelsAndDifficulties) {
    // Difficulty may be a name or a number: 4 reads as VeryHard, a missing one as None. A missing
    // packageId becomes -1, and a package without levelInfoList has zero levels.
    auto list = ParseLevelPackages(R"({"packages": [
        {"levelPackageName": "Paket 1", "levelInfoList": [
            {"levelName": "A", "difficulty": "Easy"}, {"levelName": "B", "difficulty": 4},
            {"levelName": "C"}]},
        {"levelPackageName": "Paket 2", "packageId": 7}]})",
                                   "test");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].levelPackageName, "Paket 1");
    EXPECT_EQ(list[0].packageId, -1);
    ASSERT_EQ(list[0].levelCount(), 3);
    EXPECT_EQ(list[0].levelInfoList[0].difficulty, GameDifficulty::Easy);
    EXPECT_EQ(list[0].levelInfoList[1].difficulty, GameDifficulty::VeryHard);
    EXPECT_EQ(list[0].levelInfoList[2].difficulty, GameDifficulty::None);
    EXPECT_EQ(list[1].packageId, 7);
    EXPECT_EQ(list[1].levelCount(), 0);
    EXPECT_FALSE(list[0].isClear());
}

TEST(LevelPackageTest, BrokenInputIsLoggedAndSkipped) {
    platform::LogCapture log;
    EXPECT_TRUE(ParseLevelPackages("{not json", "bad").empty());
    EXPECT_TRUE(ParseLevelPackages(R"({"levels": []})", "bad").empty());
    // The number 3 is no package, the first level has no name and the second an unknown
    // difficulty, so one package with the level Y remains.
    auto list = ParseLevelPackages(
        R"({"packages": [3, {"levelInfoList": [{"difficulty": 1}, {"levelName": "X", "difficulty": "Impossible"},
                                                 {"levelName": "Y", "difficulty": "Hard"}]}]})",
        "bad");
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].levelCount(), 1);
    EXPECT_EQ(list[0].levelInfoList[0].levelName, "Y");
    // One line at least for each of the five faults: two unusable texts, one package, two levels.
    EXPECT_GE(log.Lines().size(), 5u);
}

TEST(LevelPackageTest, TheShippedListLoads) {
    // The test's own assets folder: the environment of a discovered test is not relied on.
    platform::Resources::SetRoot(LUMIRAY_ASSETS_DIR);
    auto list = LoadLevelPackages();
    // Stops here on an empty list, for which the loop below would pass without checking a thing.
    ASSERT_FALSE(list.empty());
    for (const auto& package : list) {
        EXPECT_FALSE(package.levelPackageName.empty());
        EXPECT_GT(package.levelCount(), 0);
    }
}
