/*
 * Keeps the installed implementation and the leaderboard view in function-local statics, so each
 * is built on first use, whatever the order of static initialisation.
 */
#include "platform/social/game_services.h"

#include "platform/social/local_game_services.h"

namespace platform {

namespace {
std::unique_ptr<GameServices>& Installed() {
    static std::unique_ptr<GameServices> services;
    return services;
}
GameServices::LeaderboardView& View() {
    static GameServices::LeaderboardView view;
    return view;
}
}  // namespace

GameServices& GameServices::Get() {
    auto& services = Installed();
    if (!services) services = std::make_unique<LocalGameServices>();
    return *services;
}

// Destroys the previous implementation, so a reference taken from Get() earlier must not be used
// afterwards. After null, the next Get() builds a LocalGameServices.
void GameServices::Set(std::unique_ptr<GameServices> services) { Installed() = std::move(services); }

void GameServices::SetLeaderboardView(LeaderboardView view) { View() = std::move(view); }

bool GameServices::OpenLeaderboardView(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries) {
    // A copy: the view may replace itself while it opens.
    LeaderboardView view = View();
    if (!view) return false;
    view(leaderboardId, entries);
    return true;
}

}  // namespace platform
