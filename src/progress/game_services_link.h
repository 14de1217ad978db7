// The game-services manager as the store and the level controller reach it. The manager
// registers itself here while it lives; until one exists, the lookup gives nothing.
#pragma once

#include <functional>

namespace Orvex::Lumiray {

class AchievementReporter {
public:
    virtual ~AchievementReporter() = default;
    // Reports the achievement of the package at levelId; calls callback with levelId once
    // the report has completed (not at all when it was not made).
    virtual void UnlockAchievements(int levelId, std::function<void(int)> callback) = 0;
};

// The leaderboard side of the same manager (found on it with a cross cast).
class LeaderboardReporter {
public:
    virtual ~LeaderboardReporter() = default;
    // Whether the last sign-in answer was a success.
    virtual bool isLoggedIn() const = 0;
    // Reports a finished time-attack run's score to the leaderboard.
    virtual void SubmitScore(int score) = 0;
    // Opens the leaderboard (the desktop shows it in the game's own panel).
    virtual void ShowScore() = 0;
};

class GameServicesLink {
public:
    // The live manager, or null after logging "Play Games is Null!".
    static AchievementReporter* instance();
    // The live manager without a log line when there is none.
    static AchievementReporter* Find();
    static void Register(AchievementReporter* manager);
    // Clears the registration if it is still manager's.
    static void Unregister(AchievementReporter* manager);
    // The live manager's leaderboard side, or null (no log line).
    static LeaderboardReporter* Leaderboard() { return dynamic_cast<LeaderboardReporter*>(Find()); }
};

}  // namespace Orvex::Lumiray
