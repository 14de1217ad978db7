// TimeAttackControl: the controller of "Time Attack". It plays levels drawn at random from
// the challenge pool against a per-level countdown: a clear adds 100 points and refills the
// countdown; after a batch of _levelCount levels the countdown shrinks by 15 % (a speed-up
// notice shows for 1.15 s while it is frozen) and a new batch is drawn, its first level
// never the last one played. A wrong answer costs a heart; a countdown that runs out sets
// off the explosion, costs a heart and moves on. With no heart left the game-over panel
// opens: one paid continue per run, or the end of the run, which records the score.
#pragma once

#include <string>
#include <vector>

#include "links/back_key.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "platform/store/protected_value.h"
#include "progress/level_package.h"

namespace platform {
class Text;
class UiGroup;
class Animator;
class SkeletonView;
}  // namespace platform

namespace Orvex::Lumiray {
class LevelParent;
}

namespace Orvex::Lumiray::TimeAttack {

class HeartHandler;
class ChalengeGameOver;
class ChalengeQuitMenu;

class TimeAttackControl : public platform::Component, public BackHandler {
public:
    // The countdown a level starts with after a clear never goes below this, nor above 15 s.
    static constexpr float minimumTimer = 1.85f;
    static constexpr float maximumTimer = 15.0f;
    static constexpr float speedNoticeSeconds = 1.15f;
    static constexpr int pointsPerLevel = 100;
    // The bar's width offset at the end of a countdown; it shrinks with the countdown itself.
    static constexpr float barTarget = -275;

    // ---- process-wide
    // The pool of the next run; set from the menu's hand-over (or the default pool) when the
    // scene is created.
    static inline Data::LevelPackage levelPackage;
    // The scene's controller, or null after logging "Time Attack is null!".
    static TimeAttackControl* instance();
    // The same without the log line.
    static TimeAttackControl* Find() { return _instance.get(); }

    // ---- authored fields
    float defaultTimer = 5;          // countdown of one level; shrinks per batch
    int _levelCount = 5;             // levels per batch
    platform::Handle<platform::Text> timerText;
    platform::Handle<platform::Node> timerBar;
    platform::Handle<platform::Text> scoreText;
    platform::Handle<platform::Node> gamePanelRect;  // the level's parent; its Animator plays "shake"
    platform::Handle<HeartHandler> heartHandler;
    platform::Handle<platform::Text> increaseSpeedText;
    platform::Handle<platform::Node> increaseSpeedWarningPanel;
    platform::Handle<platform::Node> gameOverPanel;  // carries ChalengeGameOver
    platform::Handle<ChalengeQuitMenu> pauseMenu;
    platform::Handle<platform::SkeletonView> explosion;

    // ---- properties
    int totalScore() const { return _totalLevelCompleted * pointsPerLevel; }
    int totalLevelCompleted() const { return _totalLevelCompleted; }
    bool hasEnded() const { return _gameHasEnded; }
    void SetHasEnded(bool ended) { _gameHasEnded = ended; }
    bool isPopUp() const { return _isPopUp; }
    // The pause is up from its button press on: the countdown freezes and the level takes
    // no taps until the panel is out again.
    void SetIsPopUp(bool popUp);
    bool isRandomizingLevel() const { return _isRandomizingLevel; }
    float currentTimer() const { return _currentTimer; }
    float modifierDeltaTime() const { return _modifierDeltaTime; }
    int currentLevelIndex() const { return _currentLevelIndex; }
    const std::vector<std::string>& levelNameList() const { return _levelNameList; }
    LevelParent* currentLevel() const { return _currentLevel.get(); }
    // The countdown a level gets: defaultTimer held within [minimumTimer, maximumTimer].
    float countdownLength() const;

    // ---- operations
    void CreateLevel();
    void TimerReset();
    void TimerStop();
    void PauseTimerBar();
    void ContinueTimerBar();
    // The game-over panel's paid continue (with HeartHandler::ResetHeart).
    void TryAgain();
    // The game-over panel's end button: records the score, then leaves.
    void OnEndGameButtonClicked();
    // Leaves for the main menu; records nothing.
    void OnMainMenuButtonClicked();
    void PlaySFXButton();

    // ---- handlers subscribed to every level
    void OnLevelClear();
    void WrongAnswer();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    // The back key with no panel open: the pause panel, while the run goes on.
    bool OnBackKey() override;

    static void Register(platform::TypeRegistry& registry);

private:
    // Fills _levelNameList with a new batch at once; with the notice showing, the routine
    // then keeps the countdown frozen for the notice's time.
    platform::Routine RandomizeLevel();
    void DrawBatch();
    void StartBatchRoutine();
    // A batch is done: notice, new batch, index 0, a shorter countdown.
    void StartNextBatch();
    void Boom();
    void OnBoomAnimationComplete();
    void TimerMove();
    void SetTimerText(float seconds);
    // A full countdown for the level now on screen.
    void StartCountdown();
    ChalengeGameOver* gameOver() const;

    static inline platform::Handle<TimeAttackControl> _instance;

    float _modifierDeltaTime = 0.15f;
    int _currentLevelIndex = 0;
    bool _isGameClear = false;
    bool _isRandomizingLevel = false;
    bool _isPopUp = false;
    bool _isWaitingForBoom = false;  // subscribed to the explosion's completion
    bool _scoreRecorded = false;
    std::string _lastLevelName;
    float _currentTimer = 0;
    float _timerLength = 0;  // the countdown the current level started with (the bar's full width)
    platform::ProtectedBool _gameHasEnded{false};
    platform::ProtectedInt _totalLevelCompleted{-1};
    platform::Handle<LevelParent> _currentLevel;
    std::vector<std::string> _levelNameList;
    platform::Handle<ChalengeGameOver> _gameOver;
    platform::Handle<platform::Animator> _gamePanelAnimator;
    platform::Handle<platform::UiGroup> _levelInput;  // on gamePanelRect: off while paused
    int _shownSeconds = -1;
};

}  // namespace Orvex::Lumiray::TimeAttack
