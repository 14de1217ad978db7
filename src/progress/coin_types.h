// What coins are spent on, what grants them, and the declared coin sources.
#pragma once

#include <string>

namespace Orvex::Lumiray {

enum class SpendCoinType { None = 0, Hint = 1, Solution = 2, BuyEnergy = 3, BuyMaxEnergy = 4, RetryChalengeMode = 5, SkipLevel = 6 };

enum class RewardCoinType { None = -1, CoinPack1 = 1, CoinPack2 = 2, CoinPack3 = 3, CoinPack4 = 4, Video = 5, Share = 6 };

// Declared for coin sources; nothing reads it.
enum class RecieveCoinType { None = 0, TimeSpent = 1, Video = 2, Facebook = 3, Share = 4 };

// The member's name ("Hint"); a value outside the enumeration reads as its number.
std::string ToString(SpendCoinType type);

}  // namespace Orvex::Lumiray
