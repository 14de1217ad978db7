/*
 * Runs a time-attack game: a batch of level names is drawn from the pool and played one by one
 * against a countdown that OnFrame runs down. A clear moves to the next level, and a cleared batch
 * shortens the countdown. A wrong answer costs a heart; a countdown that runs out costs a heart
 * and the level, through Boom. When the last heart goes, Boom opens the game-over panel, and
 * _gameHasEnded holds everything still until TryAgain. CreateLevel reads _currentLevelIndex and
 * _levelNameList, so both must be up to date before it is called.
 */
#include "timeattack/time_attack_control.h"

#include <algorithm>
#include <cmath>

#include "energy/energy_handler.h"
#include "links/sound.h"
#include "pieces/random.h"
#include "platform/anim/animator.h"
#include "platform/anim/skeleton_view.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "play/level_loader.h"
#include "play/puzzle_level.h"
#include "progress/game_services_link.h"
#include "progress/player_data.h"
#include "progress/stored_keys.h"
#include "sliding/panel_stack.h"
#include "timeattack/chalenge_game_over.h"
#include "timeattack/chalenge_quit_menu.h"
#include "timeattack/challenge_pool.h"
#include "timeattack/heart_handler.h"

namespace Orvex::Lumiray::TimeAttack {

using Data::PlayerData;
using platform::Log;
using platform::Node;
using platform::SkeletonView;

TimeAttackControl* TimeAttackControl::instance() {
    TimeAttackControl* c = _instance.get();
    if (!c) Log::Info("Time Attack is null!");
    return c;
}

// defaultTimer itself shrinks with each cleared batch and is not clamped there; the limits apply
// here, so the countdown stops getting shorter at minimumTimer.
float TimeAttackControl::countdownLength() const { return std::clamp(defaultTimer, minimumTimer, maximumTimer); }

ChalengeGameOver* TimeAttackControl::gameOver() const { return _gameOver.get(); }

// ---------------------------------------------------------------- scene creation

void TimeAttackControl::OnCreate() {
    _instance.Reset(this);
    Panels::SetSceneBackAction(*this);
    EnergyHandler::Attach(EnergyScene::Challenge, this);
    _isRandomizingLevel = false;
    _isPopUp = false;
    _lastLevelName.clear();
    levelPackage = CurrentChallengePool();

    // Both panels set themselves up invisible; their holders must be on for that.
    if (Node* panel = gameOverPanel.get(); panel && !panel->activeSelf()) panel->SetActive(true);
    if (ChalengeQuitMenu* pause = pauseMenu.get()) {
        if (Node* holder = pause->node().parent(); holder && !holder->activeSelf()) holder->SetActive(true);
    }
    if (Node* notice = increaseSpeedWarningPanel.get()) notice->SetActive(false);
    if (SkeletonView* boom = explosion.get()) boom->node().SetActive(false);

    _gameOver.Reset(gameOverPanel ? gameOverPanel->GetComponent<ChalengeGameOver>() : nullptr);
    if (!_gameOver) Log::Warning("Time Attack: the game-over panel has no ChalengeGameOver");
    _gamePanelAnimator.Reset(gamePanelRect ? gamePanelRect->GetComponent<platform::Animator>() : nullptr);
    if (Node* panel = gamePanelRect.get()) {
        // An existing group is reused and a missing one added, so SetIsPopUp has a group with
        // which to block taps on the level.
        platform::UiGroup* group = panel->GetComponent<platform::UiGroup>();
        _levelInput.Reset(group ? group : panel->AddComponent<platform::UiGroup>());
    }
}

void TimeAttackControl::SetIsPopUp(bool popUp) {
    _isPopUp = popUp;
    // The panel slides in over the level: a tap that lands on the level meanwhile is not a move.
    if (platform::UiGroup* group = _levelInput.get()) group->SetBlocksInput(!popUp);
    // Paused with the countdown: the level's own timers, tweens and animations wait too.
    if (LevelParent* level = currentLevel()) level->node().SetPaused(popUp);
}

void TimeAttackControl::OnFirstFrame() {
    _currentLevelIndex = 0;
    StartCountdown();
    _totalLevelCompleted = 0;
    _gameHasEnded = false;
    _scoreRecorded = false;

    // The modifier is a fraction shown as a whole percentage: 0.05 would read 5. The text is
    // written once, here, and StartNextBatch merely shows the panel.
    if (platform::Text* notice = increaseSpeedText.get())
        notice->SetText(platform::Format("Hebat !!\nSpeed bertambah {0} % ", std::lround(_modifierDeltaTime * 100)));
    if (platform::Text* score = scoreText.get()) score->SetText("0");

    if (ChalengeGameOver* panel = gameOver(); panel && panel->blockRaycast()) panel->SetBlockRaycast(false);

    if (levelPackage.levelInfoList.empty()) Log::Warning("Time Attack: the challenge pool holds no level");
    // Holds the countdown until RandomizeLevel has finished. The routine has to start before
    // CreateLevel, which takes its level from the list that DrawBatch fills.
    _isRandomizingLevel = true;
    StartBatchRoutine();
    CreateLevel();

    if (CampaignSound* sound = SoundLinks::sound(); sound && sound->isPlayingMusic())
        sound->PlayMusic(MusicType::GAME_SCENE, true);
}

void TimeAttackControl::OnDestroy() {
    // Released only while it still points here, so a control created later keeps its claim.
    if (_instance.get() == this) _instance.Reset();
    Panels::ClearSceneBackAction(*this);
    EnergyHandler::Detach(EnergyScene::Challenge, this);
}

// ---------------------------------------------------------------- batches

void TimeAttackControl::DrawBatch() {
    // Works on a copy, because drawn entries are erased to keep them from coming up twice in one
    // batch. The package itself stays whole for the next draw.
    std::vector<Data::LevelInfo> pool = levelPackage.levelInfoList;
    if (!_levelNameList.empty()) {
        // The last name of the old batch is kept so that the new batch does not open with the same
        // level.
        _lastLevelName = _levelNameList.back();
        _levelNameList.clear();
    }
    // An empty pool gives 0, so the loop below does not run and no random index is asked of an
    // empty list.
    const int size = std::min<int>(_levelCount, static_cast<int>(pool.size()));
    if (size < _levelCount)
        Log::Warning(platform::Format("Time Attack: the pool holds {0} levels, fewer than a batch of {1}",
                                      pool.size(), _levelCount));
    // A pool of one name cannot avoid repeating it.
    const bool canAvoidLast = std::any_of(pool.begin(), pool.end(),
                                          [&](const Data::LevelInfo& l) { return l.levelName != _lastLevelName; });
    while (static_cast<int>(_levelNameList.size()) < size) {
        const int at = Components::PieceRandom::Range(0, static_cast<int>(pool.size()));
        const std::string& name = pool[static_cast<std::size_t>(at)].levelName;
        // This test applies to the first place alone. If the old batch ended with B and the pool
        // is A, B, C, a B drawn first is rejected but stays in the pool and may still come second
        // or third. canAvoidLast keeps the loop from spinning forever on a pool that holds nothing
        // but B.
        if (_levelNameList.empty() && canAvoidLast && !_lastLevelName.empty() && name == _lastLevelName) {
            Log::Info(name + ": " + _lastLevelName);
            continue;
        }
        _lastLevelName.clear();
        _levelNameList.push_back(name);
        pool.erase(pool.begin() + at);
    }
}

platform::Routine TimeAttackControl::RandomizeLevel() {
    // The batch is drawn before anything waits, so the level created next is its first.
    DrawBatch();
    // The notice is on when StartNextBatch began this draw. The first batch of a run finds it
    // hidden and goes straight on.
    if (Node* notice = increaseSpeedWarningPanel.get(); notice && notice->activeSelf()) {
        co_await platform::WaitSeconds{speedNoticeSeconds};
        // The handle is read again because the panel may have been destroyed during the wait.
        if ((notice = increaseSpeedWarningPanel.get())) notice->SetActive(false);
    }
    TimerStop();
    co_await platform::WaitEndOfFrame();
    TimerMove();
    // OnFrame starts counting down again from here.
    _isRandomizingLevel = false;
}

void TimeAttackControl::StartBatchRoutine() {
    // A newer batch replaces one whose notice is still showing.
    StopAllRoutines();
    StartRoutine(RandomizeLevel());
}

void TimeAttackControl::StartNextBatch() {
    _isRandomizingLevel = true;
    // Must be on before the routine starts, since RandomizeLevel decides by it whether to wait.
    if (Node* notice = increaseSpeedWarningPanel.get()) notice->SetActive(true);
    _currentLevelIndex = 0;
    StartBatchRoutine();
    Log::Info(platform::Format("{0} - {1}", _currentTimer, _modifierDeltaTime * _currentTimer));
    // The cut compounds: with a modifier of 0.05, 10 seconds become 9.5 and then 9.025. The
    // running countdown is untouched, so callers start a new one afterwards to pick up the shorter
    // length.
    defaultTimer = defaultTimer - defaultTimer * _modifierDeltaTime;
    TimerStop();
}

// ---------------------------------------------------------------- levels

void TimeAttackControl::CreateLevel() {
    // The old level goes first, so after any of the failures below there is no current level
    // rather than a finished one.
    DiscardLevel(_currentLevel.get());
    _currentLevel.Reset();

    // Reached with an empty batch, for instance when the pool holds no level.
    if (_currentLevelIndex < 0 || _currentLevelIndex >= static_cast<int>(_levelNameList.size())) {
        Log::Warning(platform::Format("There's no level at position {0} of the batch", _currentLevelIndex));
        return;
    }
    const std::string& name = _levelNameList[static_cast<std::size_t>(_currentLevelIndex)];
    Log::Info(platform::Format("{0}: [Level] {1}", _currentLevelIndex, name));
    const std::string path = "Levels/" + name;
    const LoadedLevel loaded = LoadLevel(path, gamePanelRect.get());
    if (loaded.failure == LoadedLevel::Failure::Missing) {
        Log::Warning("There's no level with name \"" + path + "\" at Resources folder");
        return;
    }
    if (loaded.failure == LoadedLevel::Failure::NotALevel) {
        Log::Warning("There's no Level component at " + (loaded.rootName.empty() ? path : loaded.rootName));
        return;
    }
    LevelParent* level = loaded.level;
    _currentLevel.Reset(level);
    // SetIsPopUp reaches just the level that is current when it is called, so one created while
    // the flag is set takes over the pause here.
    level->node().SetPaused(_isPopUp);
    level->ResultHandler.Add(this, &TimeAttackControl::OnLevelClear);
    level->FailedHandler.Add(this, &TimeAttackControl::WrongAnswer);
}

// ---------------------------------------------------------------- every frame

void TimeAttackControl::SetTimerText(float seconds) {
    // Rounds to the nearest whole second, with halves going to the even number in the default
    // rounding mode: 2.5 shows 2 and 3.5 shows 4. Anything above 13 shows 13, and a slightly
    // negative rest shows 0.
    const int shown = static_cast<int>(std::nearbyint(std::clamp(seconds, 0.0f, 13.0f)));
    // The text is touched only when the whole second changes, not on every frame.
    if (shown == _shownSeconds) return;
    _shownSeconds = shown;
    if (platform::Text* text = timerText.get()) text->SetText(std::to_string(shown));
}

bool TimeAttackControl::OnBackKey() {
    ChalengeQuitMenu* pause = pauseMenu.get();
    const ChalengeGameOver* panel = gameOver();
    // The open game-over panel owns the back key (it leaves for the menu).
    if (!pause || _gameHasEnded || (panel && panel->isOpen())) return false;
    // The key counts as handled even if the pause panel drops the request because it is moving.
    pause->CallPauseMenu();
    return true;
}

void TimeAttackControl::OnFrame() {
    if (_gameHasEnded) return;

    // The run-out is acted on one frame late: with 0.010 left, a frame of 0.016 gives -0.006,
    // shown as 0, and the next frame takes the else branch.
    if (_currentTimer > 0.001f) {
        const ChalengeGameOver* panel = gameOver();
        const bool frozen = _isRandomizingLevel || ((!panel || panel->isGameOverActive()) && _isPopUp);
        if (frozen) return;
        _currentTimer -= platform::Time::deltaTime();
        SetTimerText(_currentTimer);
        TimerMove();
    } else {
        // Refilled before Boom, which does not touch the countdown itself. Without this the next
        // frame would find it run out again and take another heart.
        TimerReset();
        Boom();
    }
}

// ---------------------------------------------------------------- timer bar

// The bar and the seconds both come from _currentTimer: whatever freezes the countdown (the
// speed-up notice, the pause) freezes the bar with it.
static void TimerBarWidth(Node& bar, float left, float length) {
    // The size runs from 0 for a full countdown to barTarget for an empty one: 3 seconds left of
    // 12 give a part of 0.25 and three quarters of barTarget. A length of 0 counts as empty and
    // avoids the division.
    const float part = length > 0 ? std::clamp(left / length, 0.0f, 1.0f) : 0.0f;
    const platform::Vec2 size{TimeAttackControl::barTarget * (1 - part), 0};
    if (bar.sizeDelta() != size) bar.SetSizeDelta(size);
}

void TimeAttackControl::StartCountdown() {
    _currentTimer = countdownLength();
    // The length is stored apart from defaultTimer, so the bar keeps its scale when StartNextBatch
    // shortens defaultTimer during a countdown.
    _timerLength = _currentTimer;
    SetTimerText(_currentTimer);
    TimerMove();
}

void TimeAttackControl::TimerMove() {
    if (Node* bar = timerBar.get()) TimerBarWidth(*bar, _currentTimer, _timerLength);
}

void TimeAttackControl::TimerReset() {
    StartCountdown();
    Log::Info("Timer has been Reset");
}

// The bar has no animation of its own to stop, pause or resume: these redraw it from the
// countdown, which the callers freeze or refill.
void TimeAttackControl::TimerStop() { TimerMove(); }

void TimeAttackControl::PauseTimerBar() { TimerMove(); }

void TimeAttackControl::ContinueTimerBar() { TimerMove(); }

// ---------------------------------------------------------------- a clear

void TimeAttackControl::OnLevelClear() {
    LevelParent* level = currentLevel();
    if (_isGameClear || !level || !level->isClear() || _gameHasEnded) {
        Log::Info("Clear?");
        return;
    }
    // Set until the end of the method, so a second clear reported while the next level is being
    // made is turned away by the check above.
    _isGameClear = true;
    _currentLevelIndex += 1;
    // StartNextBatch also sets the index back to 0, so in both cases CreateLevel below finds a
    // valid position as long as the batch is not empty.
    if (_currentLevelIndex < static_cast<int>(_levelNameList.size())) TimerReset();
    else StartNextBatch();

    if (CampaignSound* sound = SoundLinks::sound()) sound->CoinSound();
    CreateLevel();

    _totalLevelCompleted += 1;
    if (platform::Text* score = scoreText.get()) score->SetText(std::to_string(totalScore()));
    _isGameClear = false;
    // StartNextBatch does not refill the countdown, so this gives the new batch its shortened
    // time. It then stands still until RandomizeLevel ends.
    StartCountdown();

    if (CampaignSound* sound = SoundLinks::sound(); sound && !sound->isPlayingBGMusic()) sound->PlayChannel();
}

// ---------------------------------------------------------------- losing hearts

void TimeAttackControl::WrongAnswer() {
    // A level may still report (a timer piece behind the panel) once the run is over.
    if (_gameHasEnded) {
        Log::Info("Wrong answer after the run has ended: no heart taken");
        return;
    }
    if (CampaignSound* sound = SoundLinks::sound()) sound->OnWrongAnswerSound();
    if (platform::Animator* animator = _gamePanelAnimator.get()) animator->SetTrigger("shake");
    else Log::Info("Animator is Null!");

    HeartHandler* hearts = heartHandler.get();
    if (!hearts) {
        Log::Info("Time Attack is null!");
        return;
    }
    hearts->MinusOne();
    if (hearts->totalHeart() > 0) {
        hearts->WrongAnswer();
        return;
    }
    // Set before the fall plays, so the countdown cannot run out and further wrong answers are
    // ignored while the last heart drops.
    _gameHasEnded = true;
    if (ChalengeGameOver* panel = gameOver()) panel->SetBlockRaycast(true);
    // The callback holds a handle instead of a bare pointer, so it does nothing if the control is
    // destroyed before the fall ends.
    hearts->WrongAnswer([self = platform::Handle<TimeAttackControl>(this)] {
        if (TimeAttackControl* c = self.get()) c->Boom();
    });
}

void TimeAttackControl::Boom() {
    SkeletonView* boom = explosion.get();
    if (boom) {
        boom->node().SetActive(true);
        // An animation that cannot start would never report its end, so it is treated as if there
        // were no explosion.
        if (!boom->SetAnimation(0, "animation", false)) boom = nullptr;
    }
    // A second loss during a running explosion must not subscribe again; the one completion then
    // drops every heart still held.
    if (boom && !_isWaitingForBoom) {
        boom->OnComplete.Add(this, &TimeAttackControl::OnBoomAnimationComplete);
        _isWaitingForBoom = true;
    }
    // When WrongAnswer led here it has already played this sound and set _gameHasEnded.
    if (!_gameHasEnded)
        if (CampaignSound* sound = SoundLinks::sound()) sound->OnWrongAnswerSound();

    HeartHandler* hearts = heartHandler.get();
    if (hearts) {
        // Takes a heart for a run-out countdown. When the call comes from WrongAnswer the count is
        // already 0 and stays there.
        hearts->MinusOne();
        // Without an explosion to wait for, the lost heart falls at once.
        if (!boom) hearts->WrongAnswer();
    }
    // With no heart handler this is false, so the first countdown to run out ends the run.
    if (hearts && hearts->totalHeart() > 0) {
        _currentLevelIndex += 1;
        // A batch that ends on a run-out is redrawn without the notice and without shortening
        // defaultTimer, unlike one that ends on a clear.
        if (_currentLevelIndex >= static_cast<int>(_levelNameList.size())) {
            _currentLevelIndex = 0;
            _isRandomizingLevel = true;
            StartBatchRoutine();
        }
        CreateLevel();
        return;
    }
    // The run is over now: the countdown stops at once, so it cannot set off a second
    // explosion (and a second game over) while the panel is up.
    _gameHasEnded = true;
    if (ChalengeGameOver* panel = gameOver()) {
        panel->SetBlockRaycast(true);
        panel->CallGameOverPanel();
    }
    if (CampaignSound* sound = SoundLinks::sound()) {
        sound->StopChannel();
        sound->GameOver();
        if (CampaignFanfare* fanfare = SoundLinks::fanfare()) fanfare->GameOverSound();
    }
}

void TimeAttackControl::OnBoomAnimationComplete() {
    SkeletonView* boom = explosion.get();
    // The completion of a different animation is ignored, and the subscription stays for the right
    // one.
    if (boom && boom->completedAnimation() != "animation") return;
    if (HeartHandler* hearts = heartHandler.get()) {
        hearts->WrongAnswer();
        if (hearts->totalHeart() <= 0) _gameHasEnded = true;
    }
    if (boom) {
        boom->OnComplete.Remove(this, &TimeAttackControl::OnBoomAnimationComplete);
        boom->node().SetActive(false);
    }
    _isWaitingForBoom = false;
}

// ---------------------------------------------------------------- the end of a run

void TimeAttackControl::TryAgain() {
    // An explosion still running belongs to the run that just ended: its completion must not
    // take the new hearts' display or end the continued run.
    if (SkeletonView* boom = explosion.get(); boom && _isWaitingForBoom) {
        boom->OnComplete.Remove(this, &TimeAttackControl::OnBoomAnimationComplete);
        boom->node().SetActive(false);
    }
    _isWaitingForBoom = false;

    // A continue skips the level the run ended on. If that was the last of its batch, a new batch
    // starts with the usual speed-up. The hearts are not refilled here, so ResetHeart has to be
    // called separately.
    _currentLevelIndex += 1;
    if (_currentLevelIndex >= static_cast<int>(_levelNameList.size())) StartNextBatch();
    _gameHasEnded = false;
    // Comes after StartNextBatch so that a shortened defaultTimer already counts.
    TimerReset();
    CreateLevel();
}

void TimeAttackControl::OnEndGameButtonClicked() {
    // The end is one of the game-over panel's choices: not after a continue in the same frame.
    if (ChalengeGameOver* panel = gameOver(); panel && !panel->TakeChoice()) {
        Log::Info("The game-over panel's choice is already made");
        return;
    }
    // The score goes out once; a repeated click that gets this far just loads the menu.
    if (!_scoreRecorded) {
        _scoreRecorded = true;
        if (platform::Settings::Plain().GetInt(Data::StoredKeys::logIn) != 1) {
            PlayerData::SetHighScore(totalScore());
            Log::Info("User haven't logged in to play games. Skipping to submit score");
        } else if (LeaderboardReporter* board = GameServicesLink::Leaderboard()) {
            board->SubmitScore(totalScore());
        } else {
            Log::Info("Play Gamesis null!");
        }
    }
    OnMainMenuButtonClicked();
}

void TimeAttackControl::OnMainMenuButtonClicked() {
    // Put back to normal before leaving, so that a changed time scale does not carry over into the
    // menu.
    platform::Time::SetTimeScale(1);
    if (platform::Engine* e = engine()) e->LoadScene("Main Menu");
}

void TimeAttackControl::PlaySFXButton() {
    SoundLinks::PlayButtonSound();
}

void TimeAttackControl::Register(platform::TypeRegistry& r) {
    // defaultTimer is an authored starting value that StartNextBatch lowers during play, so
    // reading it mid-run gives the shortened one.
    r.Type<TimeAttackControl>("TimeAttackControl")
        .Field("defaultTimer", &TimeAttackControl::defaultTimer)
        .Field("_levelCount", &TimeAttackControl::_levelCount)
        .Field("timerText", &TimeAttackControl::timerText)
        .Field("timerBar", &TimeAttackControl::timerBar)
        .Field("scoreText", &TimeAttackControl::scoreText)
        .Field("gamePanelRect", &TimeAttackControl::gamePanelRect)
        .Field("heartHandler", &TimeAttackControl::heartHandler)
        .Field("increaseSpeedText", &TimeAttackControl::increaseSpeedText)
        .Field("increaseSpeedWarningPanel", &TimeAttackControl::increaseSpeedWarningPanel)
        .Field("gameOverPanel", &TimeAttackControl::gameOverPanel)
        .Field("pauseMenu", &TimeAttackControl::pauseMenu)
        .Field("explosion", &TimeAttackControl::explosion)
        .Operation("CreateLevel", &TimeAttackControl::CreateLevel)
        .Operation("TimerReset", &TimeAttackControl::TimerReset)
        .Operation("TimerStop", &TimeAttackControl::TimerStop)
        .Operation("PauseTimerBar", &TimeAttackControl::PauseTimerBar)
        .Operation("ContinueTimerBar", &TimeAttackControl::ContinueTimerBar)
        .Operation("TryAgain", &TimeAttackControl::TryAgain)
        .Operation("OnEndGameButtonClicked", &TimeAttackControl::OnEndGameButtonClicked)
        .Operation("OnMainMenuButtonClicked", &TimeAttackControl::OnMainMenuButtonClicked)
        .Operation("PlaySFXButton", &TimeAttackControl::PlaySFXButton)
        .Operation("OnLevelClear", &TimeAttackControl::OnLevelClear)
        .Operation("WrongAnswer", &TimeAttackControl::WrongAnswer);
}

}  // namespace Orvex::Lumiray::TimeAttack
