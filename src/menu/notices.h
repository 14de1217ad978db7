// Small display components: the notice banner about game-services sign-in (ShareNotifyText),
// the mascot's random speech bubbles (RandomizeBubbleText), the avatar that slides in with a
// giggle on a wrong move (PopUpAnimation), the one-time April-fool notice (AprilFoolPopUp)
// and the in-game leaderboard view (LeaderboardPanel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "links/back_key.h"
#include "links/effects.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/social/game_services.h"
#include "services/play_games_manager.h"

namespace platform {
class Text;
class Button;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::Menu {

class ShareNotifyText : public platform::Component, public LoginNotice {
public:
    static constexpr const char* failPlayGamesText = "Oops, login gagal. Ada masalah di jaringan internet kamu...";
    static constexpr const char* haventLoggedIn =
        "Oops, kamu belum login ke Google Play Games. Pastikan login terlebih dahulu ya.";

    platform::Handle<platform::Text> notifyText;
    float showDuration = 2.0f;
    float vanishDuration = 0.5f;
    std::vector<platform::Handle<platform::Button>> shareButtonList;

    static ShareNotifyText* instance() { return _instance.get(); }

    void ShowFailedLoginNotify() override { Show(failPlayGamesText); }
    void HaventLoggedInNotify() override { Show(haventLoggedIn); }

    // Shows text on the banner for showDuration, then fades it out (other short notices of
    // the menu use it too, such as the one for a locked package).
    void Show(const std::string& text);

    void OnCreate() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    void SetShareButtons(bool isActive);
    static inline platform::Handle<ShareNotifyText> _instance;
    platform::Handle<platform::UiGroup> _canvasGroup;
    std::uint64_t _showing = 0;  // the latest showing; an older fade does not end a newer one
};

class RandomizeBubbleText : public platform::Component {
public:
    float _minInterval = 3.0f;
    float _maxInterval = 6.0f;
    float nextSprite = 0;
    float animationDuration = 0.2f;
    float duration = 2.0f;
    float disappearDuration = 0.2f;
    float randomLimit = 40.0f;
    platform::Handle<platform::Node> leftPosition, rightPosition;
    std::vector<platform::SpritePath> bubbleTextList;

    int spriteIndex() const { return _spriteIndex; }
    // Shows picture index in its bubble (odd: left, even: right).
    void Spawn(int index);
    // Seeds the draws (tests); the clock seeds them otherwise.
    static void Seed(std::uint32_t seed);

    void OnFirstFrame() override;
    void OnFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    float DrawInterval();
    int _spriteIndex = 0;
    float _initialLeftBubbleY = 0, _initialRightBubbleY = 0;
};

class PopUpAnimation : public platform::Component, public AvatarPopUp {
public:
    float moveDuration = 2.0f;
    float showDuration = 1.1f;
    platform::Handle<platform::Node> finishPosition;

    void Move() override;
    void OnFirstFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    platform::Vec3 _initPosition;
    bool _hasInitPosition = false;
};

class AprilFoolPopUp : public platform::Component {
public:
    static constexpr const char* _aprilFoolKey = "lumiray april mop";
    float popUpDuration = 3.0f;
    float fadingDuration = 1.25f;
    // The notice is wanted in this run (set at start-up on the 1st of April, local time).
    static inline bool isNeedToCall = false;

    static AprilFoolPopUp* instance();
    // Raises isNeedToCall when the local date is the 1st of April and the notice was never shown.
    static void CheckDate();

    void OnCloseButtonClick();
    void OnCreate() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    void FadeOut();
    static inline platform::Handle<AprilFoolPopUp> _instance;
    bool _isFirstTime = false;
    platform::Handle<platform::UiGroup> _canvasGroup;
};

// The leaderboard view of a platform without one of its own (the desktop): lists the best
// scores in rows; opened through platform::GameServices::ShowLeaderboard.
class LeaderboardPanel : public platform::Component, public BackHandler {
public:
    platform::Handle<platform::Text> scoresText;
    std::string emptyText = "Belum ada skor. Main Tantangan dulu, yuk!";

    bool isOpen() const;
    void Open(const std::vector<platform::LeaderboardEntry>& entries);
    void Close();
    // The back key closes the open view.
    bool OnBackKey() override {
        Close();
        return true;
    }

    void OnCreate() override;
    void OnDestroy() override;
    static void Register(platform::TypeRegistry& registry);

private:
    bool _registered = false;
};

}  // namespace Orvex::Lumiray::Menu
