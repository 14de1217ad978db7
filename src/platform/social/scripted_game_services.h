// ScriptedGameServices: the test double of the game-services platform. A test sets how each
// kind of call is answered; every call is recorded. Answers are given at once.
#pragma once

#include <string>
#include <vector>

#include "platform/social/game_services.h"

namespace platform {

class ScriptedGameServices : public GameServices {
public:
    enum class Reply { Success, Failure, NotSignedIn };

    Reply signIn = Reply::Success;
    Reply score = Reply::Success;
    Reply progress = Reply::Success;
    // When set, answers wait until Flush() (an answer that arrives later, on another frame).
    bool holdAnswers = false;

    void Authenticate(Answer answer) override;
    bool isAuthenticated() const override { return _signedIn; }
    std::string localPlayerName() const override { return _signedIn ? "Penguji" : ""; }
    void ReportScore(std::int64_t value, std::string_view leaderboardId, Answer answer) override;
    void ReportProgress(std::string_view achievementId, double percent, Answer answer) override;
    std::vector<LeaderboardEntry> TopScores(std::string_view leaderboardId, int count) const override;
    void ShowLeaderboard(std::string_view leaderboardId) override;

    // Delivers the held answers in order.
    void Flush();

    int signInCalls = 0;
    std::vector<std::pair<std::string, std::int64_t>> scores;     // leaderboard id, score
    std::vector<std::pair<std::string, double>> progressReports;  // achievement id, percent
    std::vector<std::string> shown;                               // leaderboards shown

private:
    void Deliver(Answer answer, bool success);
    bool _signedIn = false;
    std::vector<std::pair<Answer, bool>> _held;
};

}  // namespace platform
