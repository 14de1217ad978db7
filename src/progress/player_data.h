// PlayerData: the one process-wide store of what the player keeps between runs (coins,
// energy, level, package clear flags, share bonuses, last login, highscore, achievement
// flags). Loaded once at start-up; every change is written to the settings stores at once.
//
// The stored settings of the whole game, with their stores and defaults, are listed in
// progress/stored_keys.h; the keys below are those names.
// Date-time text is UTC as "yyyy-MM-dd HH:mm:ss" (fixed and culture-independent).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/time.h"
#include "platform/store/protected_value.h"
#include "progress/coin_types.h"
#include "progress/level_package.h"
#include "progress/stored_keys.h"

namespace Orvex::Lumiray::Data {

class PlayerData {
public:
    // ---- constants
    static constexpr int minutePerLive = 5;
    static constexpr int maxEnergy = 5;
    static constexpr int maxShareLevel = 4;
    static constexpr int getCoinFromShare = 100;  // declared; nothing uses it
    static constexpr const char* hintUsedKey = StoredKeys::hintPattern;
    static constexpr const char* recoveryLeft = StoredKeys::recoveryLeft;

    // ---- progress store
    static void InitPlayerData();
    static void InitPackageList(std::vector<LevelPackage>& levelPackageList);
    static void SetLevel(int level);
    static int LevelClear(int level);
    static void SetPackageClear(int index);
    // The end of a package: the level back to 0, the clear flag and the first-clear reward,
    // stored in one atomic write.
    static void PackageClear(int index);
    static bool GetPackageClearStatus(int index);
    // The list positions whose stored clear flag is set (the store's view, not the menu's).
    static std::vector<int> ClearedPackages();
    static int SetHighScore(int score);
    static void CheckAchievements();
    static bool CheckAchievement(int id);
    static void SaveAchievement(int i);
    static void OnLogout();

    // ---- read-only views
    static int currentPlayerEnergy() { return _playerEnergy; }
    static int currentPlayerLevel() { return _currentPlayerLevel; }
    static int playerCoin() { return _playerCoin; }
    static int shareLevel() { return _shareLevel; }  // share bonuses in the current period
    // Raised with the new balance whenever the coins change (spent, earned, loaded): the coin
    // labels follow it instead of reading the balance every frame.
    static inline platform::CallbackList<int> coinsChanged;
    static bool isEnergyMax() { return currentPlayerEnergy() >= maxEnergy; }
    static int currentHighscore();
    static bool isAllClear() { return _isAllClear; }
    // Unset before start-up or when the stored text could not be read.
    static std::optional<platform::DateTime> lastLogin() { return _lastLogin; }
    // Sets the moment the app was last left and stores it.
    static void SetLastLogin(const platform::DateTime& utc);

    // ---- economy
    static bool CheckCoinStatus(SpendCoinType type);
    static int GetPrice(SpendCoinType type);
    static void UseCoin(SpendCoinType type);
    // A hint bought for a level: UseCoin(Hint) and the level's hint flag (plain store,
    // StoredKeys::hintPattern) in one commit, so a kill never takes the coins without the hint.
    static void BuyHint(const std::string& levelName);
    static int GetCoin(RewardCoinType rewardType);
    static int BuyEnergyWithCoin();
    static int BuyMaxEnergyWithCoin();
    static int AddEnergy();
    static int AddEnergy(int val);
    static int LostOne();
    static void ResetEnergy();
    static bool isShareLevelAvailable();
    static void GetCoinWithShare();
    static void GetEnergyWithShare();

    // Date-time text of the stores: UTC "yyyy-MM-dd HH:mm:ss"; nullopt for anything else.
    static std::string DateTimeText(const platform::DateTime& utc);
    static std::optional<platform::DateTime> ParseDateTimeText(const std::string& text);

    // Puts every field back to its value before start-up, as in a new process. The game
    // never calls it; tests that play several runs in one process do.
    static void ResetProcessState();

private:
    static void GetCoin(int coin);
    static int afterShareInDay();
    static void StoreShareBonus();

    static constexpr int _initiaCoin = StoredKeys::defaultCoin;
    static constexpr int _packageReward = 100;
    static constexpr int _shareReward = 50;
    static constexpr int _videoReward = 50;
    static constexpr int _coinPack1 = 500;
    static constexpr int _coinPack2 = 900;
    static constexpr int _coinPack3 = 3000;
    static constexpr int _coinPack4 = 6000;
    static constexpr int _energyCost = 50;
    static constexpr int _maxEnergyCost = 250;
    static constexpr int _skipLevelCost = 100;
    static constexpr int _hintLevelCost = 100;
    static constexpr int _tryAgainCost = 100;

    static constexpr const char* _currentEnergyKey = StoredKeys::energy;
    static constexpr const char* _currentCoinKey = StoredKeys::coin;
    static constexpr const char* _currentLevelKey = StoredKeys::currentLevel;
    static constexpr const char* _levelPackageKey = StoredKeys::levelPackagePrefix;
    static constexpr const char* _achievementUnlocked = StoredKeys::achievementPrefix;
    static constexpr const char* _todayShareKey = StoredKeys::shareLevelToday;
    static constexpr const char* _lastShareLevelKey = StoredKeys::lastShareLevel;
    static constexpr const char* _lastLoginKey = StoredKeys::lastLogin;
    static constexpr const char* _highscoreKey = StoredKeys::highscore;

    static inline int _levelPackageCount = -1;
    static inline platform::ProtectedInt _shareLevel{0};
    static inline bool _isInitiated = false;
    static inline bool _isPackageListInitiated = false;
    static inline platform::ProtectedInt _currentPlayerLevel{-1};
    static inline platform::ProtectedInt _playerEnergy{-1};
    static inline platform::ProtectedInt _playerCoin{0};
    static inline std::optional<platform::DateTime> _lastShareLevel;
    static inline std::optional<platform::DateTime> _lastLogin;
    // Wrapped so map iterators do not pull Protected's comparison templates into lookup.
    struct ClearFlag {
        platform::ProtectedBool value;
    };
    static inline std::map<int, ClearFlag> _packageDictionary;
    static inline bool _isAllClear = false;
};

}  // namespace Orvex::Lumiray::Data
