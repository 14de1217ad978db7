// LocalGameServices: the desktop stand-in for the game-services platform. The local player
// signs in as the system user name; unlocked achievements and each leaderboard's best
// scores are kept in one JSON file of the data folder, replaced atomically on every change:
//   {"player": "…", "achievements": {"<id>": 100}, "leaderboards": {"<id>": [{"player": "…", "score": 120}]}}
// A damaged file is moved aside (never overwritten) and the stand-in starts empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/social/game_services.h"

namespace platform {

class LocalGameServices : public GameServices {
public:
    static constexpr int kKeptScores = 10;  // per leaderboard

    // file: where the state is kept (default <DataDir()>/game-services.json, read on first use).
    explicit LocalGameServices(std::filesystem::path file = {});

    void Authenticate(Answer answer) override;
    bool isAuthenticated() const override { return _signedIn; }
    std::string localPlayerName() const override { return _signedIn ? _player : std::string(); }
    void ReportScore(std::int64_t score, std::string_view leaderboardId, Answer answer) override;
    void ReportProgress(std::string_view achievementId, double percent, Answer answer) override;
    std::vector<LeaderboardEntry> TopScores(std::string_view leaderboardId, int count) const override;
    void ShowLeaderboard(std::string_view leaderboardId) override;

    double progressOf(std::string_view achievementId) const;
    const std::filesystem::path& file() const;
    // <DataDir()>/game-services.json: where the state is kept unless another file is given.
    static std::filesystem::path DefaultFile();

    // The name the system knows the user by ($USER, else the account's name, else "Pemain").
    static std::string SystemUserName();

private:
    void Load() const;
    bool Save() const;

    mutable std::filesystem::path _file;
    mutable bool _loaded = false;
    bool _signedIn = false;
    std::string _player;
    mutable std::map<std::string, double, std::less<>> _achievements;
    mutable std::map<std::string, std::vector<LeaderboardEntry>, std::less<>> _boards;
};

}  // namespace platform
