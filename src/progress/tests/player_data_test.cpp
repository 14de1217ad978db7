/*
 * Checks how PlayerData loads, keeps and stores progress: start-up defaults, package clear flags
 * and their reward, level, highscore, achievements and the date-time text. The tests often write
 * rows straight into the protected store, call InitPlayerData and then InitPackageList, and look
 * at PlayerData and the store afterwards. That order matters, because PlayerData holds values in
 * static fields that a later change of the store does not reach. FreshStore resets those fields,
 * and its Restart plays a new process on the same data.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "progress/game_services_link.h"
#include "progress/stored_keys.h"
#include "progress/tests/fresh_store.h"
#include "progress/tests/recording_reporter.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Data;
using lumiray_test::FreshStore;
using lumiray_test::RecordingReporter;
using platform::Clock;
using platform::LogCapture;
using platform::Settings;

namespace {

// The packageId of -1 leaves it to InitPackageList to give the list position as id. The packages
// have no levels, as the clear flags do not depend on them.
std::vector<LevelPackage> Packages(int count) {
    std::vector<LevelPackage> list;
    for (int i = 0; i < count; ++i) list.emplace_back("Paket " + std::to_string(i + 1), -1, std::vector<LevelInfo>{});
    return list;
}

}  // namespace

TEST(PlayerDataTest, FirstRunStartsWithTheDefaults) {
    FreshStore store;
    PlayerData::InitPlayerData();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(PlayerData::currentPlayerLevel(), 0);
    ASSERT_TRUE(PlayerData::lastLogin().has_value());
    // With no stored login the current moment is taken, so a first run starts with no time away.
    EXPECT_EQ(*PlayerData::lastLogin(), Clock::UtcNow());
    EXPECT_TRUE(PlayerData::isShareLevelAvailable());
    EXPECT_TRUE(PlayerData::isEnergyMax());
    EXPECT_EQ(PlayerData::currentHighscore(), 0);
}

TEST(PlayerDataTest, SecondInitInTheSameProcessChangesNothing) {
    FreshStore store;
    PlayerData::InitPlayerData();
    // Changed behind PlayerData's back: a second load would show 7 coins and 1 energy. The second
    // init returns without reading, so 500 and 5 remain. This is why Restart has to reset the
    // process state before it loads again.
    Settings::Protected().SetInt("lumiray coin", 7);
    Settings::Protected().SetInt("lumiray energy", 1);
    PlayerData::InitPlayerData();
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
}

TEST(PlayerDataTest, InitPackageListReadsTheStoredClearFlags) {
    struct Case {
        std::vector<int> stored;
        bool allClear;
    };
    // An empty list counts as all clear, and a single 0 is enough to make the result false.
    const Case cases[] = {{{1, 1, 0}, false}, {{1, 1, 1}, true}, {{}, true}, {{0, 1}, false}};
    for (const Case& c : cases) {
        FreshStore store;
        PlayerData::InitPlayerData();
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            Settings::Protected().SetInt("level package-" + std::to_string(i), c.stored[i]);
        auto list = Packages(static_cast<int>(c.stored.size()));
        PlayerData::InitPackageList(list);
        EXPECT_EQ(PlayerData::isAllClear(), c.allClear) << c.stored.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].isClear(), c.stored[i] != 0) << i;
            // The packages were built with the id -1, so this shows that the list position was
            // filled in.
            EXPECT_EQ(list[i].packageId, static_cast<int>(i));
            EXPECT_EQ(PlayerData::GetPackageClearStatus(static_cast<int>(i)), c.stored[i] != 0);
        }
    }
}

TEST(PlayerDataTest, PackageMapKeepsItsFirstFillingWhileFlagsRefresh) {
    FreshStore store;
    PlayerData::InitPlayerData();
    auto list = Packages(2);
    PlayerData::InitPackageList(list);
    Settings::Protected().SetInt("level package-0", 1);
    auto again = Packages(2);
    // The second call sets the flags in the list it is given from the store but leaves the map
    // alone. The list therefore says clear while GetPackageClearStatus still says not clear.
    PlayerData::InitPackageList(again);
    EXPECT_TRUE(again[0].isClear());
    EXPECT_FALSE(PlayerData::GetPackageClearStatus(0));  // map: first filling
    EXPECT_FALSE(PlayerData::isAllClear());
}

TEST(PlayerDataTest, PackageRewardIsPaidOnceAlsoAcrossRestarts) {
    FreshStore store;
    PlayerData::InitPlayerData();
    auto list = Packages(3);
    PlayerData::InitPackageList(list);
    PlayerData::SetPackageClear(1);
    // The repeated call must not pay again: 500 + 100 stays 600.
    PlayerData::SetPackageClear(1);
    EXPECT_EQ(PlayerData::playerCoin(), 600);
    EXPECT_EQ(Settings::Protected().GetInt("level package-1"), 1);
    EXPECT_FALSE(list[1].isClear());  // refreshed by the next InitPackageList only

    store.Restart();
    auto reloaded = Packages(3);
    PlayerData::InitPackageList(reloaded);
    EXPECT_TRUE(reloaded[1].isClear());
    // The reloaded map already holds package 1 as cleared, so no reward is due after the restart
    // either.
    PlayerData::SetPackageClear(1);
    EXPECT_EQ(PlayerData::playerCoin(), 600);

    // Without a loaded list the stored flag decides.
    store.Restart();
    LogCapture log;
    // The map is empty after this restart, as InitPackageList was not called. Package 1 is stored
    // as cleared and pays nothing, package 2 pays on its first call only: 600 + 100 = 700. The
    // message is logged on all three calls, paid or not.
    PlayerData::SetPackageClear(1);
    PlayerData::SetPackageClear(2);
    PlayerData::SetPackageClear(2);
    EXPECT_EQ(PlayerData::playerCoin(), 700);
    EXPECT_EQ(log.Count("index value is more than dictionary count."), 3);

    // Authored ids that are not list positions: an index the map does not hold is decided
    // by the stored flag as well, never read from the map.
    store.Restart();
    // These ids are kept, so the map holds 5 and 6 but not 0. Index 0 has no stored flag yet, so
    // the first call pays, 700 + 100 = 800, and the second finds the flag set.
    std::vector<LevelPackage> ids;
    ids.emplace_back("Paket A", 5, std::vector<LevelInfo>{});
    ids.emplace_back("Paket B", 6, std::vector<LevelInfo>{});
    PlayerData::InitPackageList(ids);
    PlayerData::SetPackageClear(0);
    PlayerData::SetPackageClear(0);
    EXPECT_EQ(PlayerData::playerCoin(), 800);
    EXPECT_EQ(Settings::Protected().GetInt("level package-0"), 1);
    // The status is answered from the map, so it is false here although the stored flag is 1.
    EXPECT_FALSE(PlayerData::GetPackageClearStatus(0));
}

TEST(PlayerDataTest, SetHighScoreKeepsTheBest) {
    struct Case {
        int stored, score, result, after;
    };
    // The result is the best score after the call, not the one passed in: with 12 stored, 10
    // returns 12 and 15 returns 15.
    const Case cases[] = {{12, 10, 12, 12}, {12, 15, 15, 15}, {0, 0, 0, 0}, {12, 12, 12, 12}};
    for (const Case& c : cases) {
        FreshStore store;
        Settings::Protected().SetInt("lumiray highscore", c.stored);
        PlayerData::InitPlayerData();
        EXPECT_EQ(PlayerData::SetHighScore(c.score), c.result);
        EXPECT_EQ(PlayerData::currentHighscore(), c.after);
    }
}

TEST(PlayerDataTest, LevelClearStoresAndReturnsTheNextIndex) {
    FreshStore store;
    PlayerData::InitPlayerData();
    EXPECT_EQ(PlayerData::LevelClear(3), 4);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray current level"), 4);
    // Follows a stored 4, so the 0 after the restart shows that SetLevel wrote it; a lost write
    // would bring back 4.
    PlayerData::SetLevel(0);
    store.Restart();
    EXPECT_EQ(PlayerData::currentPlayerLevel(), 0);
}

TEST(PlayerDataTest, CheckAchievementsReportsClearedPackagesOnce) {
    FreshStore store;
    RecordingReporter reporter;
    GameServicesLink::Register(&reporter);
    PlayerData::InitPlayerData();
    Settings::Protected().SetInt("level package-0", 1);
    Settings::Protected().SetInt("level package-2", 1);

    // The number of packages is not known until InitPackageList has run, so there are no positions
    // to go through yet.
    PlayerData::CheckAchievements();  // before any package list: nothing
    EXPECT_TRUE(reporter.reported.empty());

    auto list = Packages(3);
    PlayerData::InitPackageList(list);
    PlayerData::CheckAchievements();
    EXPECT_EQ(reporter.reported, (std::vector<int>{0, 2}));
    EXPECT_TRUE(PlayerData::CheckAchievement(0));
    EXPECT_FALSE(PlayerData::CheckAchievement(1));
    // The flags stored by the first call keep packages 0 and 2 from being reported twice.
    PlayerData::CheckAchievements();
    EXPECT_EQ(reporter.reported.size(), 2u);
    GameServicesLink::Unregister(&reporter);

    // Set after the list was loaded and still picked up below, so CheckAchievements goes by the
    // stored flag and not by the map.
    Settings::Protected().SetInt("level package-1", 1);
    LogCapture log;
    PlayerData::CheckAchievements();
    EXPECT_EQ(log.Count("Play games manager is null!"), 1);
    // Without a registered reporter the achievement flag stays unset, so the package can still be
    // reported later.
    EXPECT_FALSE(PlayerData::CheckAchievement(1));
}

TEST(PlayerDataTest, LastLoginRoundTripsThroughTheStore) {
    FreshStore store;
    PlayerData::InitPlayerData();
    // 3725.4 seconds take the clock from 12:00:00 to 13:02:05.4. The stored text ends at the
    // second, 13:02:05.
    Clock::Advance(3725.4);
    const auto left = Clock::UtcNow();
    {
        LogCapture log;
        PlayerData::OnLogout();
        EXPECT_TRUE(log.Contains("Save last login: " + PlayerData::DateTimeText(left)));
    }
    Clock::Advance(60);
    LogCapture log;
    store.Restart();
    ASSERT_TRUE(PlayerData::lastLogin().has_value());
    // Compared as text because the fraction is lost in the store. The same loss explains the 60.4
    // below: 60 seconds of waiting plus the 0.4 cut off.
    EXPECT_EQ(PlayerData::DateTimeText(*PlayerData::lastLogin()), PlayerData::DateTimeText(left));
    EXPECT_NEAR(Clock::UtcNow().SecondsSince(*PlayerData::lastLogin()), 60.4, 0.001);
    EXPECT_TRUE(log.Contains("Last Login: : " + PlayerData::DateTimeText(left)));
}

TEST(PlayerDataTest, UnreadableDateTimesWarnAndFallBack) {
    {
        // The last login counts from now: a damaged value grants no time away.
        FreshStore store;
        // Written before InitPlayerData, which is where the text is parsed. Slashes, dots and PM
        // do not fit "yyyy-MM-dd HH:mm:ss".
        Settings::Protected().SetString("lumiray lastlogin", "10/03/2024 12.00.00 PM");
        LogCapture log;
        PlayerData::InitPlayerData();
        EXPECT_TRUE(log.Contains("Error parsing"));
        ASSERT_TRUE(PlayerData::lastLogin().has_value());
        EXPECT_EQ(*PlayerData::lastLogin(), Clock::UtcNow());
    }
    {
        // The last share bonus counts as none: the count starts at 0 and the next bonus
        // writes a readable moment again.
        FreshStore store;
        Settings::Protected().SetString("lumiray last share level", "kemarin");
        // A count of 5 would normally block the next bonus. It is dropped together with the
        // unreadable moment, so the bonus below stores 1 and not 6.
        Settings::Protected().SetInt("lumiray share level today", 5);
        LogCapture log;
        PlayerData::InitPlayerData();
        EXPECT_TRUE(log.Contains("Error parsing"));
        EXPECT_TRUE(PlayerData::isShareLevelAvailable());
        PlayerData::GetCoinWithShare();
        EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 1);
        EXPECT_EQ(Settings::Protected().GetString("lumiray last share level"), PlayerData::DateTimeText(Clock::UtcNow()));
    }
}

TEST(PlayerDataTest, DateTimeTextRoundTripsToTheSecond) {
    // A whole second, so the moment read back can be compared for equality.
    const auto moment = platform::DateTime::FromCivil(2023, 12, 31, 23, 59, 58, platform::DateTime::Kind::Utc);
    const std::string text = PlayerData::DateTimeText(moment);
    EXPECT_EQ(text, "2023-12-31 23:59:58");
    auto back = PlayerData::ParseDateTimeText(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, moment);
    EXPECT_FALSE(PlayerData::ParseDateTimeText("").has_value());
    // The shape is right but February has no 31st, so the date itself is checked and not rolled
    // over into March.
    EXPECT_FALSE(PlayerData::ParseDateTimeText("2023-02-31 10:00:00").has_value());
}

TEST(PlayerDataTest, TheKeyTableAgreesWithTheStore) {
    // The shared table names the rows PlayerData writes.
    FreshStore store;
    PlayerData::InitPlayerData();
    PlayerData::LostOne();
    PlayerData::GetCoin(RewardCoinType::Video);
    PlayerData::LevelClear(0);
    PlayerData::SetHighScore(9);
    PlayerData::GetCoinWithShare();
    PlayerData::OnLogout();
    PlayerData::SaveAchievement(3);
    // No package list is loaded, so the stored flag decides and the first-clear reward of 100 is
    // paid, which the coin sum below includes.
    PlayerData::SetPackageClear(2);
    namespace K = StoredKeys;
    auto& p = Settings::Protected();
    EXPECT_EQ(p.GetInt(K::energy), 4);
    // Default 500, video 50, share 50 and package 100 make 700.
    EXPECT_EQ(p.GetInt(K::coin), 500 + 50 + 50 + 100);
    EXPECT_EQ(p.GetInt(K::currentLevel), 1);
    EXPECT_EQ(p.GetInt(K::highscore), 9);
    EXPECT_EQ(p.GetInt(K::shareLevelToday), 1);
    EXPECT_TRUE(p.KeyExists(K::lastShareLevel));
    EXPECT_TRUE(p.KeyExists(K::lastLogin));
    EXPECT_EQ(p.GetInt(std::string(K::achievementPrefix) + "3"), 1);
    EXPECT_EQ(p.GetInt(std::string(K::levelPackagePrefix) + "2"), 1);
    // The calls above do not write these two plain-store names, so the texts themselves are
    // compared.
    EXPECT_STREQ(K::recoveryLeft, PlayerData::recoveryLeft);
    EXPECT_STREQ(K::hintPattern, PlayerData::hintUsedKey);
}
