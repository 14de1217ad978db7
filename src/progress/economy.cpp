// The coin and energy operations of PlayerData: prices, rewards, purchases, share bonuses.
#include <algorithm>
#include <climits>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/store/settings.h"
#include "progress/player_data.h"
#include "progress/progress_commit.h"

namespace Orvex::Lumiray {

std::string ToString(SpendCoinType type) {
    switch (type) {
        case SpendCoinType::None: return "None";
        case SpendCoinType::Hint: return "Hint";
        case SpendCoinType::Solution: return "Solution";
        case SpendCoinType::BuyEnergy: return "BuyEnergy";
        case SpendCoinType::BuyMaxEnergy: return "BuyMaxEnergy";
        case SpendCoinType::RetryChalengeMode: return "RetryChalengeMode";
        case SpendCoinType::SkipLevel: return "SkipLevel";
    }
    // Reached by a value cast in from outside the enumeration: 9 matches no case and gives "9".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Orvex::Lumiray

namespace Orvex::Lumiray::Data {

using platform::Clock;
using platform::Log;
using platform::Settings;

namespace {
// Sums on the energy pass through here before they are stored: a full refill at 3 gives 3 + 5 = 8,
// kept as 5, and a loss at 0 gives -1, kept as 0.
int ClampEnergy(int value) { return std::clamp(value, 0, PlayerData::maxEnergy); }
}  // namespace

// A type without a price comes back as -1 and fails on the sign, so None and Solution are refused
// however many coins there are. A balance equal to the price is enough: 100 coins cover a hint and
// leave 0.
bool PlayerData::CheckCoinStatus(SpendCoinType type) {
    const int price = GetPrice(type);
    return price >= 0 && playerCoin() >= price;
}

int PlayerData::GetPrice(SpendCoinType type) {
    switch (type) {
        case SpendCoinType::Hint: return _hintLevelCost;
        case SpendCoinType::BuyEnergy: return _energyCost;
        case SpendCoinType::BuyMaxEnergy: return _maxEnergyCost;
        case SpendCoinType::RetryChalengeMode: return _tryAgainCost;
        case SpendCoinType::SkipLevel: return _skipLevelCost;
        default: return -1;  // None, Solution and anything else have no price
    }
}

// Solution is charged at the hint price although GetPrice gives it none, so its cost is chosen
// separately before the check. With 80 coins a cost of 100 logs the warning and returns before any
// write or callback.
void PlayerData::UseCoin(SpendCoinType type) {
    // The balance never goes below 0: a price the coins do not cover takes nothing.
    const int cost = type == SpendCoinType::Solution ? _hintLevelCost : GetPrice(type);
    if (cost > 0 && _playerCoin < cost) {
        Log::Warning("Not enough coins for " + ToString(type) + ": nothing spent");
        return;
    }
    switch (type) {
        case SpendCoinType::Hint:
        case SpendCoinType::Solution: _playerCoin -= _hintLevelCost; break;
        case SpendCoinType::BuyEnergy: _playerCoin -= _energyCost; break;
        case SpendCoinType::BuyMaxEnergy: _playerCoin -= _maxEnergyCost; break;
        case SpendCoinType::RetryChalengeMode: _playerCoin -= _tryAgainCost; break;
        case SpendCoinType::SkipLevel: _playerCoin -= _skipLevelCost; break;
        default: break;
    }
    Log::Info("Player spent coin for: " + ToString(type));
    {
        // The block ends this commit before coinsChanged is raised, so for a call on its own the
        // write has been tried before the listeners hear of the new balance. Inside a caller's
        // commit the raise comes first, since only the outermost one writes.
        ProgressCommit commit;
        Settings::Protected().SetInt(_currentCoinKey, _playerCoin);
    }
    coinsChanged.Raise(playerCoin());
}

// UseCoin's commit nests in this one, so the coins in the protected store and the flag in the
// plain store go out together when this scope ends.
void PlayerData::BuyHint(const std::string& levelName) {
    ProgressCommit commit;
    UseCoin(SpendCoinType::Hint);
    Settings::Plain().SetInt(platform::Format(StoredKeys::hintPattern, levelName), 1);
}

// An int argument picks this private overload; a RewardCoinType picks the public one, since an
// enum class does not turn into an int by itself. Zero and negative amounts are refused, so coins
// cannot be taken away through here.
void PlayerData::GetCoin(int coin) {
    if (coin <= 0) {
        Log::Warning("Invalid coin value.");
        return;
    }
    _playerCoin += coin;
    {
        ProgressCommit commit;
        Settings::Protected().SetInt(_currentCoinKey, _playerCoin);
    }
    coinsChanged.Raise(playerCoin());
}

// Looks up the amount and leaves adding, storing and raising to GetCoin(int). None or an unknown
// value returns 0 before that call, so nothing is written. CoinPack2 on a balance of 100 returns
// 900, the amount granted, not the new balance of 1000.
int PlayerData::GetCoin(RewardCoinType rewardType) {
    int reward = 0;
    switch (rewardType) {
        case RewardCoinType::CoinPack1: reward = _coinPack1; break;
        case RewardCoinType::CoinPack2: reward = _coinPack2; break;
        case RewardCoinType::CoinPack3: reward = _coinPack3; break;
        case RewardCoinType::CoinPack4: reward = _coinPack4; break;
        case RewardCoinType::Video: reward = _videoReward; break;
        case RewardCoinType::Share: reward = _shareReward; break;
        default: return 0;
    }
    GetCoin(reward);
    return reward;
}

int PlayerData::BuyEnergyWithCoin() {
    ProgressCommit commit;  // the coins and the energy they bought
    // Checked before either value changes, because UseCoin has no result to say that it took
    // nothing. The -1 of a refusal cannot be mistaken for a clamped energy count.
    if (!CheckCoinStatus(SpendCoinType::BuyEnergy)) return -1;
    _playerEnergy = ClampEnergy(_playerEnergy + 1);
    UseCoin(SpendCoinType::BuyEnergy);
    Settings::Protected().SetInt(_currentEnergyKey, _playerEnergy);
    return _playerEnergy;
}

int PlayerData::BuyMaxEnergyWithCoin() {
    ProgressCommit commit;  // the coins and the energy they bought
    // A refusal is 0 here, not the -1 of BuyEnergyWithCoin. From a count of 0 or more a purchase
    // ends at 5, so the two results stay apart.
    if (!CheckCoinStatus(SpendCoinType::BuyMaxEnergy)) return 0;
    _playerEnergy = ClampEnergy(_playerEnergy + maxEnergy);
    UseCoin(SpendCoinType::BuyMaxEnergy);
    Settings::Protected().SetInt(_currentEnergyKey, _playerEnergy);
    return _playerEnergy;
}

int PlayerData::AddEnergy() { return AddEnergy(1); }

// A negative val takes energy away, down to 0. The result is the count after clamping: adding 3 at
// 4 returns 5.
int PlayerData::AddEnergy(int val) {
    ProgressCommit commit;
    _playerEnergy = ClampEnergy(_playerEnergy + val);
    Settings::Protected().SetInt(_currentEnergyKey, _playerEnergy);
    return _playerEnergy;
}

int PlayerData::LostOne() {
    // The stored energy never goes below 0, whatever reports a wrong move.
    ProgressCommit commit;
    _playerEnergy = ClampEnergy(_playerEnergy - 1);
    Settings::Protected().SetInt(_currentEnergyKey, _playerEnergy);
    return _playerEnergy;
}

void PlayerData::ResetEnergy() {
    ProgressCommit commit;
    _playerEnergy = maxEnergy;
    Settings::Protected().SetInt(_currentEnergyKey, _playerEnergy);
    Log::Info("Reset energy to 5");
}

// Whole days since the last share bonus. With no stored date, or one that could not be read, the
// answer is INT_MAX, as if the last bonus were endlessly long ago.
int PlayerData::afterShareInDay() {
    if (!Settings::Protected().KeyExists(_lastShareLevelKey) || !_lastShareLevel) return INT_MAX;
    // A day has 86400 seconds: 129600 seconds are 1.5 days and give 1, while 23 hours give 0. A
    // clock set back gives 0 or a negative count, which callers treat as no day passed.
    const double days = Clock::UtcNow().SecondsSince(*_lastShareLevel) / 86400.0;
    // The bounds are tested on the double, because converting a value outside the range of int is
    // undefined behaviour.
    if (days >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (days <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(days);  // whole part, toward zero
}

bool PlayerData::isShareLevelAvailable() {
    // Panels ask every frame: the count alone answers until today's bonuses are used up, and
    // only then do the store and the clock say whether a day has passed since the last one.
    if (_shareLevel <= maxShareLevel) return true;
    // From a count of 5 on, the last bonus must be a full 24 hours old; a change of calendar date
    // is not enough.
    return afterShareInDay() > 0;
}

// Needs _lastShareLevel to hold a value, as it is dereferenced without a test; both callers set it
// just before. Count and time belong together: InitPlayerData keeps the stored count only while
// the stored time is less than a day old.
void PlayerData::StoreShareBonus() {
    auto& store = Settings::Protected();
    store.SetInt(_todayShareKey, _shareLevel);
    store.SetString(_lastShareLevelKey, DateTimeText(*_lastShareLevel));
}

void PlayerData::GetCoinWithShare() {
    if (!isShareLevelAvailable()) {
        Log::Info("limit bonus share are exceeded. User unable to receive bonus coin.");
        return;
    }
    ProgressCommit commit;  // the bonus and the count of bonuses today
    _shareLevel += 1;
    GetCoin(_shareReward);
    _lastShareLevel = Clock::UtcNow();
    StoreShareBonus();
}

// Uses the same count and the same time as GetCoinWithShare: two coin bonuses and three energy
// bonuses together take the count from 0 to 5.
void PlayerData::GetEnergyWithShare() {
    if (!isShareLevelAvailable()) {
        Log::Info("limit bonus share are exceeded. User unable to receive bonus coin.");
        return;
    }
    ProgressCommit commit;  // the bonus and the count of bonuses today
    _shareLevel += 1;
    AddEnergy();
    _lastShareLevel = Clock::UtcNow();
    StoreShareBonus();
}

}  // namespace Orvex::Lumiray::Data
