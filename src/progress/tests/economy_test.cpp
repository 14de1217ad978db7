/*
 * Checks what PlayerData charges, grants and refuses in coins, energy and share bonuses. The tests
 * run on a FreshStore: StartWith, where used, writes energy and coins to the protected store and
 * reloads PlayerData from it, then the test makes its calls and compares the result in memory, in
 * the store or after another Restart. Time is the virtual clock, so share limits are reached by
 * moving it with Clock::Advance. Stored keys are spelled out as text, so renaming one makes these
 * tests fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/log.h"
#include "progress/tests/fresh_store.h"

using namespace Orvex::Lumiray;
using namespace Orvex::Lumiray::Data;
using lumiray_test::FreshStore;
using platform::Clock;
using platform::LogCapture;
using platform::Settings;

namespace {
// Must match the logged text exactly; refused coin and energy share bonuses both log it.
constexpr const char* kLimit = "limit bonus share are exceeded. User unable to receive bonus coin.";
}

TEST(EconomyTest, PricesAndTheBalanceCheck) {
    struct Case {
        SpendCoinType type;
        int price;   // GetPrice
        int taken;   // what UseCoin takes
        const char* name;
    };
    // Price and amount taken are separate columns because they can differ: Solution has the price
    // -1, yet UseCoin takes 100. The cast value 9 stands for a type outside the enum and is logged
    // by its number.
    const Case cases[] = {
        {SpendCoinType::None, -1, 0, "None"},
        {SpendCoinType::Hint, 100, 100, "Hint"},
        {SpendCoinType::Solution, -1, 100, "Solution"},
        {SpendCoinType::BuyEnergy, 50, 50, "BuyEnergy"},
        {SpendCoinType::BuyMaxEnergy, 250, 250, "BuyMaxEnergy"},
        {SpendCoinType::RetryChalengeMode, 100, 100, "RetryChalengeMode"},
        {SpendCoinType::SkipLevel, 100, 100, "SkipLevel"},
        {static_cast<SpendCoinType>(9), -1, 0, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStore store;
        EXPECT_EQ(PlayerData::GetPrice(c.type), c.price);
        // A priced type is tried on both sides of the limit: Hint is refused with 99 coins and
        // accepted with 100. A type priced -1 must be refused even with 100000 coins, so the -1
        // may not be compared as an ordinary price.
        if (c.price > 0) {
            store.StartWith(5, c.price - 1);
            EXPECT_FALSE(PlayerData::CheckCoinStatus(c.type));
            store.StartWith(5, c.price);
            EXPECT_TRUE(PlayerData::CheckCoinStatus(c.type));
        } else {
            store.StartWith(5, 100000);
            EXPECT_FALSE(PlayerData::CheckCoinStatus(c.type));
        }
        // 1000 coins cover the dearest case, 250, so the deduction is seen in full: BuyMaxEnergy
        // leaves 750.
        store.StartWith(5, 1000);
        LogCapture log;
        PlayerData::UseCoin(c.type);
        EXPECT_EQ(PlayerData::playerCoin(), 1000 - c.taken);
        EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 1000 - c.taken);
        EXPECT_TRUE(log.Contains(std::string("Player spent coin for: ") + c.name));
    }
}

TEST(EconomyTest, UseCoinNeverTakesTheBalanceBelowZero) {
    FreshStore store;
    store.StartWith(5, 99);
    EXPECT_FALSE(PlayerData::CheckCoinStatus(SpendCoinType::Hint));
    // Called although the check above has just refused, to show that UseCoin tests the balance
    // itself: 99 stays 99, while exactly 100 goes down to 0.
    PlayerData::UseCoin(SpendCoinType::Hint);
    EXPECT_EQ(PlayerData::playerCoin(), 99);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 99);
    store.StartWith(5, 100);
    PlayerData::UseCoin(SpendCoinType::Hint);
    EXPECT_EQ(PlayerData::playerCoin(), 0);
}

TEST(EconomyTest, CoinRewards) {
    struct Case {
        RewardCoinType type;
        int coins;
    };
    const Case cases[] = {{RewardCoinType::None, 0},       {RewardCoinType::CoinPack1, 500}, {RewardCoinType::CoinPack2, 900},
                          {RewardCoinType::CoinPack3, 3000}, {RewardCoinType::CoinPack4, 6000}, {RewardCoinType::Video, 50},
                          {RewardCoinType::Share, 50},     {static_cast<RewardCoinType>(0), 0}, {static_cast<RewardCoinType>(7), 0}};
    for (const Case& c : cases) {
        FreshStore store;
        PlayerData::InitPlayerData();
        EXPECT_EQ(PlayerData::GetCoin(c.type), c.coins) << static_cast<int>(c.type);
        EXPECT_EQ(PlayerData::playerCoin(), 500 + c.coins);
        // Nothing granted stores nothing: the key stays absent and reads its default.
        EXPECT_EQ(Settings::Protected().GetInt("lumiray coin", 500), 500 + c.coins);
        // A read with the default 500 cannot tell an absent key from a stored 500, so the key's
        // presence is checked separately.
        EXPECT_EQ(Settings::Protected().KeyExists("lumiray coin"), c.coins > 0);
    }
}

TEST(EconomyTest, EnergyPurchases) {
    struct Case {
        bool full;  // BuyMaxEnergyWithCoin instead of BuyEnergyWithCoin
        int energy, coins;
        int result, energyAfter, coinsAfter;
    };
    // A refused single purchase returns -1, a refused full one returns 0 in the case given. Buying
    // one energy at 5 still costs 50 coins and leaves the energy at 5. The full refill has a flat
    // price: from energy 3 it takes 250 of 300 coins, not 50 for each missing point.
    const Case cases[] = {
        {false, 4, 60, 5, 5, 10}, {false, 4, 10, -1, 4, 10}, {false, 5, 50, 5, 5, 0}, {false, 0, 49, -1, 0, 49},
        {true, 0, 250, 5, 5, 0},  {true, 0, 249, 0, 0, 249}, {true, 3, 300, 5, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.full << " " << c.energy << " " << c.coins);
        FreshStore store;
        store.StartWith(c.energy, c.coins);
        const int result = c.full ? PlayerData::BuyMaxEnergyWithCoin() : PlayerData::BuyEnergyWithCoin();
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(PlayerData::currentPlayerEnergy(), c.energyAfter);
        EXPECT_EQ(PlayerData::playerCoin(), c.coinsAfter);
        // Reloads from the store, which proves that both the energy and the coins were written and
        // not just changed in memory.
        store.Restart();
        EXPECT_EQ(PlayerData::currentPlayerEnergy(), c.energyAfter);
        EXPECT_EQ(PlayerData::playerCoin(), c.coinsAfter);
    }
}

TEST(EconomyTest, EnergyChanges) {
    struct Case {
        int energy, add, after;
    };
    // The result is clamped to 0..5: 2 - 5 gives 0 and 1 + 10 gives 5. The stored value must be
    // the clamped one too.
    const Case cases[] = {{3, 1, 4}, {5, 1, 5}, {2, -5, 0}, {1, 10, 5}, {0, 0, 0}};
    for (const Case& c : cases) {
        FreshStore store;
        store.StartWith(c.energy, 0);
        EXPECT_EQ(PlayerData::AddEnergy(c.add), c.after);
        EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), c.after);
    }
    FreshStore store;
    store.StartWith(0, 0);
    EXPECT_EQ(PlayerData::LostOne(), 0);  // never below 0
    EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), 0);
    EXPECT_EQ(PlayerData::AddEnergy(), 1);
    LogCapture log;
    PlayerData::ResetEnergy();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_TRUE(log.Contains("Reset energy to 5"));
}

TEST(EconomyTest, ShareBonusesWithinOnePeriod) {
    FreshStore store;
    store.StartWith(5, 0);
    EXPECT_TRUE(PlayerData::isShareLevelAvailable());
    // Five bonuses of 50 make 250 coins. The clock moves ten minutes after each, so the last one
    // is 600 seconds old when the sixth is tried and the limit of five applies.
    for (int i = 0; i < 5; ++i) {
        PlayerData::GetCoinWithShare();
        Clock::Advance(600);
    }
    EXPECT_EQ(PlayerData::playerCoin(), 250);
    EXPECT_FALSE(PlayerData::isShareLevelAvailable());
    LogCapture log;
    PlayerData::GetCoinWithShare();
    PlayerData::GetEnergyWithShare();
    // One refusal comes from the coin bonus and one from the energy bonus, since both draw on the
    // same count. A refusal leaves the coins and the stored count, 5, as they were.
    EXPECT_EQ(log.Count(kLimit), 2);
    EXPECT_EQ(PlayerData::playerCoin(), 250);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 5);

    // Without a restart: a whole day after the last bonus the next is granted (count 6),
    // the one after that, less than a day later, is refused.
    Clock::Advance(86400);
    // By now 600 + 86400 = 87000 seconds have passed since the last bonus. The count goes on from
    // 5 to 6 because it starts over on a restart, not while the process runs.
    PlayerData::GetCoinWithShare();
    EXPECT_EQ(PlayerData::playerCoin(), 300);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 6);
    Clock::Advance(3600);
    PlayerData::GetCoinWithShare();
    EXPECT_EQ(PlayerData::playerCoin(), 300);
}

TEST(EconomyTest, ShareCountAfterARestart) {
    // Hours between the last bonus and the restart, the stored count, and whether a bonus is
    // then available.
    struct Case {
        double hours;
        int stored;
        bool available;
    };
    // At a stored count of 5 the age of the last bonus decides: 23.9 hours is too short, 24.1 is
    // enough. A count of 4 is below the limit at any age. With -30 hours the last bonus lies in
    // the future, which must not count as a day gone by.
    const Case cases[] = {{23.9, 5, false}, {24.1, 5, true}, {1, 4, true}, {47, 9, true}, {-30, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        FreshStore store;
        store.StartWith(5, 0);
        PlayerData::GetCoinWithShare();
        // The bonus above is there to store its moment; the count of 1 it wrote is then replaced
        // by the one of the case.
        Settings::Protected().SetInt("lumiray share level today", c.stored);
        Clock::Advance(c.hours * 3600);
        store.Restart();
        EXPECT_EQ(PlayerData::isShareLevelAvailable(), c.available);
    }
}

TEST(EconomyTest, FiveMoreBonusesAfterARestartADayLater) {
    FreshStore store;
    store.StartWith(5, 0);
    for (int i = 0; i < 5; ++i) PlayerData::GetCoinWithShare();
    Clock::Advance(25 * 3600);
    store.Restart();
    // Six tries, five granted: the count started over with the restart, so the total is 250 + 250
    // = 500 coins and the stored count is 5, not 10.
    for (int i = 0; i < 6; ++i) PlayerData::GetCoinWithShare();
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 5);
}

TEST(EconomyTest, EnergyShareBonusCountsEvenAtFullEnergy) {
    FreshStore store;
    store.StartWith(5, 0);
    // The energy is already 5 and cannot rise, yet the bonus is used up: the count becomes 1 and
    // its moment is stored.
    PlayerData::GetEnergyWithShare();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 0);
    EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 1);
    EXPECT_TRUE(Settings::Protected().KeyExists("lumiray last share level"));
    store.StartWith(2, 0);
    PlayerData::GetEnergyWithShare();
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);
}

TEST(EconomyTest, GroupedChangesAreOneCommitEach) {
    FreshStore store;
    store.StartWith(3, 500);
    std::vector<LevelPackage> packages(2);
    PlayerData::InitPackageList(packages);
    // The cases run in order on one store, so the expected numbers build on each other: 500 + 100
    // for the package = 600, - 50 for energy = 550, - 100 for the hint = 450, + 50 for the share =
    // 500. A case moved or added shifts those after it.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> check;
    } cases[] = {
        {"package clear", [] { PlayerData::PackageClear(0); },
         [] {
             EXPECT_EQ(Settings::Protected().GetInt("level package-0"), 1);
             EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 600);
             // The default -1 shows that the 0 was really stored and is not just an absent key.
             EXPECT_EQ(Settings::Protected().GetInt("lumiray current level", -1), 0);
         }},
        {"energy purchase", [] { PlayerData::BuyEnergyWithCoin(); },
         [] {
             EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 550);
             EXPECT_EQ(Settings::Protected().GetInt("lumiray energy"), 4);
         }},
        {"hint purchase", [] { PlayerData::BuyHint("Hitung Apel"); },
         [] {
             EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 450);
             // The coins lie in the protected store and the hint flag in the plain one, so this
             // case covers a commit across both stores.
             EXPECT_EQ(Settings::Plain().GetInt("lumiray Hitung Apel hint"), 1);
         }},
        {"share bonus", [] { PlayerData::GetCoinWithShare(); },
         [] {
             EXPECT_EQ(Settings::Protected().GetInt("lumiray coin"), 500);
             EXPECT_EQ(Settings::Protected().GetInt("lumiray share level today"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.change();
        // ProgressCommit logs for the outermost commit alone, so one pair of lines means that the
        // whole change was a single group. Two separate writes would give a count of 2.
        EXPECT_EQ(log.Count("Progress saving: "), 1);
        EXPECT_EQ(log.Count("Progress saved: "), 1);
        store.Restart();  // what was written, not what is in memory
        c.check();
    }
}
