// LocalGameServices: the desktop stand-in for the game-services platform. The local player
// signs in as kLocalPlayer (never the computer's account name); unlocked achievements and each leaderboard's best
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

    // The name the local player's scores show under. Scores a file kept under another
    // local name (older files used the account name) are shown under this one.
    static constexpr const char* kLocalPlayer = "Kamu";

private:
    void Load() const;
    bool Save() const;

    mutable std::filesystem::path _file;
    mutable bool _loaded = false;
    bool _signedIn = false;
    std::string _player = kLocalPlayer;
    mutable std::map<std::string, double, std::less<>> _achievements;
    mutable std::map<std::string, std::vector<LeaderboardEntry>, std::less<>> _boards;
};

}  // namespace platform
