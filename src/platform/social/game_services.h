// GameServices: what the game asks of the game-services platform — sign the local player in,
// report a score to a leaderboard, report an achievement's progress, each answered with a
// success flag on the main thread — plus reading a leaderboard's top scores and showing it.
// One implementation is installed for the process: the desktop stand-in (LocalGameServices)
// by default, a ScriptedGameServices in tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
};

class GameServices {
public:
    using Answer = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    virtual void Authenticate(Answer answer) = 0;
    virtual bool isAuthenticated() const = 0;
    // The signed-in player's display name (empty when nobody is signed in).
    virtual std::string localPlayerName() const = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Answer answer) = 0;
    // percent from 0 to 100; 100 unlocks the achievement.
    virtual void ReportProgress(std::string_view achievementId, double percent, Answer answer) = 0;
    // The best scores of a leaderboard, best first (at most count).
    virtual std::vector<LeaderboardEntry> TopScores(std::string_view leaderboardId, int count) const = 0;
    // Shows the leaderboard: the desktop hands it to the game's own leaderboard view.
    virtual void ShowLeaderboard(std::string_view leaderboardId) = 0;

    // The installed implementation; the desktop stand-in until Set is called. Main thread only.
    static GameServices& Get();
    // Installs an implementation for the process; null puts the desktop stand-in back.
    static void Set(std::unique_ptr<GameServices> services);

    // Where a platform without a leaderboard screen of its own shows one: the game's
    // leaderboard panel registers here while it lives (empty function: none).
    using LeaderboardView = std::function<void(const std::string& leaderboardId, const std::vector<LeaderboardEntry>&)>;
    static void SetLeaderboardView(LeaderboardView view);
    // True when a view took the leaderboard.
    static bool OpenLeaderboardView(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries);
};

}  // namespace platform
