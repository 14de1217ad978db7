// PlayGamesManager: the game's one bridge to the game-services platform (platform::GameServices):
// signs the local player in, reports the eight package achievements and the time-attack
// score, tells the player through the notice banner when an action needs a signed-in
// player, and holds the steps that hand the player's token to the backend registration.
// One per run: the first one created keeps itself across scene loads, later copies destroy
// themselves. It registers with GameServicesLink while it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "links/popups.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/store/protected_value.h"
#include "progress/game_services_link.h"

namespace platform {
class TypeRegistry;
class Node;
}  // namespace platform

namespace OrvexStudio::Vexa::Core::Messages {
class ServerResponseMessage;
}

namespace Orvex::Lumiray {

// The main menu as the manager reaches it after a sign-in (found in PopupLinks::mainMenu).
class SignInMenu {
public:
    virtual ~SignInMenu() = default;
    virtual void SetIsLoggedIn(bool loggedIn) = 0;
};

// The notice banner as the manager reaches it (ShareNotifyText registers here while it lives).
class LoginNotice {
public:
    virtual ~LoginNotice() = default;
    virtual void ShowFailedLoginNotify() = 0;
    virtual void HaventLoggedInNotify() = 0;
    static inline platform::Handle<platform::Component> instance;
    static LoginNotice* Find() { return dynamic_cast<LoginNotice*>(instance.get()); }
};

class PlayGamesManager : public platform::Component, public AchievementReporter, public LeaderboardReporter {
public:
    static constexpr int kAchievementCount = 8;
    static constexpr const char* _isPermittedKey = "lumiray permitted log in";
    static constexpr const char* _hasTakeTokenKey = "lumiray has token";
    static constexpr int kBackendGameId = 2;

    // ---- authored fields: the platform's ids for this game
    std::vector<std::string> achievement;  // one per package, by list position
    std::string leaderBoard;               // the time-attack leaderboard

    // The live manager, or null after logging "Play Games is Null!".
    static PlayGamesManager* instance();
    static PlayGamesManager* Find() { return _instance.get(); }

    bool isLoggedIn() const override { return _isLoggedIn; }
    const std::string& gameId() const { return leaderBoard; }
    const std::string& leaderBoardId() const { return leaderBoard; }

    // loadingScreen: the menu's loading cover, switched off when the answer arrives (or null).
    void SignInToPlayGames(platform::Node* loadingScreen);
    void SignIn() { SignInToPlayGames(nullptr); }
    void SubmitScore(int score) override;
    void ShowScore() override { ShowScore(nullptr); }
    void ShowScore(platform::Node* loadingScreen);
    void UnlockAchievements(int levelId, std::function<void(int)> callback) override;

    void OnFirstFrame() override;
    void OnDestroy() override;

    // The backend's answer to the token hand-over (arrives on the request's worker thread).
    static void OnSuccessRequest(const OrvexStudio::Vexa::Core::Messages::ServerResponseMessage& result);

    static void Register(platform::TypeRegistry& registry);
    // Forgets the live manager (tests that start several runs in one process).
    static void ResetProcessState();

private:
    void ObtainGoogleToken();
    void SendTokenToServer(const std::string& token);
    static std::string ApiKey();

    static inline platform::Handle<PlayGamesManager> _instance;
    bool _isLoggedIn = false;
    bool _isDuplicate = false;
};

}  // namespace Orvex::Lumiray
