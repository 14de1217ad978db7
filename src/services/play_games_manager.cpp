#include "services/play_games_manager.h"

#include "backend/core/server_response_message.h"
#include "backend/userdata/user_data_controller.h"
#include "links/popups.h"
#include "platform/config/build_settings.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/net/main_thread_queue.h"
#include "platform/social/game_services.h"
#include "platform/store/settings.h"
#include "progress/player_data.h"
#include "progress/stored_keys.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;
using Controller = Assets::OrvexStudio::VexaUserDataCore::UserDataController;

PlayGamesManager* PlayGamesManager::instance() {
    // Find() gives the same pointer without the log line, for callers that expect null.
    if (PlayGamesManager* live = _instance.get()) return live;
    Log::Info("Play Games is Null!");
    return nullptr;
}

void PlayGamesManager::ResetProcessState() { _instance.Reset(); }

std::string PlayGamesManager::ApiKey() { return platform::BuildSettings::String("backend.game.apiKey"); }

void PlayGamesManager::OnFirstFrame() {
    // The test against this lets the registered manager pass; only a different live one makes this
    // a duplicate.
    if (PlayGamesManager* live = _instance.get(); live && live != this) {
        // One manager per run: the copy of a later scene gives way to the first one.
        _isDuplicate = true;
        node().SetActive(false);
        node().Destroy();
        return;
    }
    _instance.Reset(this);
    node().KeepAcrossScenes();
    GameServicesLink::Register(this);

    auto& store = platform::Settings::Protected();
    // From here on ObtainGoogleToken finds the permission given, unless something resets the key.
    if (store.GetInt(_isPermittedKey, 0) != 1) store.SetInt(_isPermittedKey, 1);
    Log::Info("GOOGLE PLAY SERVICE INITIATED!");
    // A player whose stored logIn flag is 1 is signed in again at start, with no loading cover to
    // remove.
    if (platform::Settings::Plain().GetInt(Data::StoredKeys::logIn, 0) == 1) SignInToPlayGames(nullptr);
}

void PlayGamesManager::OnDestroy() {
    // A duplicate left OnFirstFrame before it registered anything, so it has nothing to undo and
    // must not touch the first manager's entries.
    if (_isDuplicate) return;
    GameServicesLink::Unregister(this);
    // Cleared only while it still names this manager: after ResetProcessState a newer one may
    // already hold the place.
    if (_instance.get() == this) _instance.Reset();
}

void PlayGamesManager::SignInToPlayGames(platform::Node* loadingScreen) {
    platform::Handle<PlayGamesManager> self(this);
    platform::Handle<platform::Node> cover(loadingScreen);
    platform::GameServices::Get().Authenticate([self, cover](bool success) {
        PlayGamesManager* manager = self.get();
        if (!manager) return;
        manager->_isLoggedIn = success;
        auto* menu = dynamic_cast<SignInMenu*>(PopupLinks::mainMenu.get());
        if (!menu) return;
        if (success) {
            manager->ObtainGoogleToken();
            menu->SetIsLoggedIn(true);
            Log::Info("Success set player as logged in.");
        } else if (LoginNotice* notice = LoginNotice::Find()) {
            notice->ShowFailedLoginNotify();
        }
        if (platform::Node* screen = cover.get(); screen && screen->activeInHierarchy()) screen->SetActive(false);
    });
}

// Without a sign-in the score only competes with the local best, and must be strictly higher: with
// 120 stored, 120 is skipped and 121 is written.
void PlayGamesManager::SubmitScore(int score) {
    if (!_isLoggedIn) {
        if (PlayerData::currentHighscore() < score) PlayerData::SetHighScore(score);
        else Log::Info("User has higher score than this. Skipping set highscore at prefs");
        return;
    }
    // The callback captures the score by value and not the manager, so it still works if the
    // manager is destroyed before the answer.
    platform::GameServices::Get().ReportScore(score, leaderBoardId(), [score](bool success) {
        Log::Info(std::string("Submiting score ") + (success ? "True" : "False"));
        // A report the platform refused would lose the run: it is kept as the local best.
        if (!success && PlayerData::currentHighscore() < score) PlayerData::SetHighScore(score);
    });
}

void PlayGamesManager::ShowScore(platform::Node* loadingScreen) {
    if (!_isLoggedIn) {
        if (LoginNotice* notice = LoginNotice::Find()) notice->HaventLoggedInNotify();
        Log::Info("User haven't login.");
        return;
    }
    // The cover goes right after the leaderboard is requested; no answer is waited for.
    platform::GameServices::Get().ShowLeaderboard(leaderBoardId());
    if (loadingScreen && loadingScreen->activeInHierarchy()) loadingScreen->SetActive(false);
}

// levelId is a position in the achievement list. The callback runs only after the platform accepts
// the report, so a caller must not count on it when the player is signed out, the level has no
// entry or the report is refused.
void PlayGamesManager::UnlockAchievements(int levelId, std::function<void(int)> callback) {
    if (!_isLoggedIn) {
        if (LoginNotice* notice = LoginNotice::Find()) notice->HaventLoggedInNotify();
        Log::Info("User haven't login.");
        return;
    }
    // The negative test has to precede the cast to std::size_t below, where -1 would become a huge
    // index. With eight ids, 0 to 7 pass and 8 stops here.
    if (levelId < 0 || levelId >= static_cast<int>(achievement.size())) {
        Log::Info("There's no achievement for this level");
        return;
    }
    const std::string id = achievement[static_cast<std::size_t>(levelId)];
    platform::GameServices::Get().ReportProgress(id, 100.0, [id, levelId, callback](bool success) {
        // Only a report the platform took is recorded: a failed one stays unrecorded, so the
        // menu's next achievement check reports it again.
        if (!success) {
            Log::Warning("[Play Games]: Achievements " + id + " could not be unlocked; it will be reported again.");
            return;
        }
        Log::Info("[Play Games]: Achievements " + id + " has been unlocked.");
        if (callback) callback(levelId);
    });
}

void PlayGamesManager::ObtainGoogleToken() {
    Log::Info("Obtaining user's Google token...");
    auto& store = platform::Settings::Protected();
    if (store.GetInt(_isPermittedKey, 0) != 1) {
        Log::Info("User haven't give permission...");
        return;
    }
    // OnSuccessRequest queues the write of this flag, so sign-ins after that write end here.
    if (store.GetInt(_hasTakeTokenKey, 0) == 1) {
        Log::Info("Token has already taken.");
        return;
    }
    // The platform hands out no token here: the registration step waits for one.
}

void PlayGamesManager::SendTokenToServer(const std::string& token) {
    // These are static members of the controller, shared by its users, and are filled in before
    // the request is started.
    Controller::GameId = kBackendGameId;
    Controller::GameKey = ApiKey();
    // Subscribed before the request starts, so an early answer is not missed.
    Controller::OnRegByGoogleCompleted.Add(&PlayGamesManager::OnSuccessRequest);
    Controller::RegisterByGoogle(token);
}

void PlayGamesManager::OnSuccessRequest(const OrvexStudio::Vexa::Core::Messages::ServerResponseMessage& result) {
    Log::Info("[Vexa-custom-notification]: Success sending google token, auto retrieve token will be disabled.");
    // Ends the subscription made in SendTokenToServer; the next registration adds its own.
    Controller::OnRegByGoogleCompleted.Remove(&PlayGamesManager::OnSuccessRequest);
    Log::Info(std::string("OnRegByFbDone: ") + (result.IsSuccess ? "True" : "False") + " - " +
              std::to_string(result.ErrorCode));
    // The settings store belongs to the main thread.
    platform::MainThreadQueue::Main().Post([] { platform::Settings::Protected().SetInt(_hasTakeTokenKey, 1); });
}

void PlayGamesManager::Register(platform::TypeRegistry& r) {
    // ShowScore is overloaded, so its entry needs the cast to select the version that takes the
    // loading cover; the bare member pointer would be ambiguous.
    r.Type<PlayGamesManager>("PlayGamesManager")
        .Field("achievement", &PlayGamesManager::achievement)
        .Field("leaderBoard", &PlayGamesManager::leaderBoard)
        .Operation("SignInToPlayGames", &PlayGamesManager::SignInToPlayGames)
        .Operation("SignIn", &PlayGamesManager::SignIn)
        .Operation("ShowScore", static_cast<void (PlayGamesManager::*)(platform::Node*)>(&PlayGamesManager::ShowScore))
        .Operation("SubmitScore", &PlayGamesManager::SubmitScore);
}

}  // namespace Orvex::Lumiray
