/*
 * Answers calls from the public reply settings and records them in public lists. A report succeeds
 * only when its reply is Success and the last Authenticate() succeeded. Deliver() is the single
 * way out for answers: it calls them at once or queues them for Flush().
 */
#include "platform/social/scripted_game_services.h"

#include <algorithm>

namespace platform {

void ScriptedGameServices::Deliver(Answer answer, bool success) {
    if (!answer) return;
    if (holdAnswers) _held.emplace_back(std::move(answer), success);
    else answer(success);
}

void ScriptedGameServices::Flush() {
    // The queue is emptied before any answer runs, so an answer that makes another held call adds
    // to the new queue, not to the one being walked, and waits for the next Flush().
    auto held = std::move(_held);
    _held.clear();
    for (auto& [answer, success] : held) answer(success);
}

void ScriptedGameServices::Authenticate(Answer answer) {
    ++signInCalls;
    _signedIn = signIn == Reply::Success;
    Deliver(std::move(answer), _signedIn);
}

void ScriptedGameServices::ReportScore(std::int64_t value, std::string_view leaderboardId, Answer answer) {
    // Recorded before the outcome is decided, so TopScores() also lists scores that were answered
    // with failure.
    scores.emplace_back(std::string(leaderboardId), value);
    Deliver(std::move(answer), score == Reply::Success && _signedIn);
}

void ScriptedGameServices::ReportProgress(std::string_view achievementId, double percent, Answer answer) {
    progressReports.emplace_back(std::string(achievementId), percent);
    Deliver(std::move(answer), progress == Reply::Success && _signedIn);
}

std::vector<LeaderboardEntry> ScriptedGameServices::TopScores(std::string_view leaderboardId, int count) const {
    std::vector<LeaderboardEntry> out;
    for (const auto& [id, value] : scores)
        if (id == leaderboardId) out.push_back({"Penguji", value});
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    if (count >= 0 && out.size() > static_cast<std::size_t>(count)) out.resize(static_cast<std::size_t>(count));
    return out;
}

void ScriptedGameServices::ShowLeaderboard(std::string_view leaderboardId) {
    shown.emplace_back(leaderboardId);
    OpenLeaderboardView(std::string(leaderboardId), TopScores(leaderboardId, 10));
}

}  // namespace platform
