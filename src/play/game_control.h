// GameControl: the controller of "Game Scene". It plays GameControl::levelNameList (built by
// ListRandomizer while the scene is created) from its first entry to its last: loads each
// level layout "Levels/Paket {0}/{1}", wires the level's two callback lists to its own
// handlers, shows the level counter "{0}/{1}", and on success shows the win panel, waits
// winAnimationDuration seconds and replaces the level with the next. A wrong move costs one
// energy; at 0 the level-failed panel opens. After the last level the package is stored as
// cleared, the first-clear reward is paid and the package-complete panel opens.
// It also owns the scene's UI state (GameState) that the panels switch between.
#pragma once

#include <string>
#include <vector>

#include "energy/energy_handler.h"
#include "links/back_key.h"
#include "links/effects.h"
#include "links/level_panels.h"
#include "links/popups.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "progress/level_package.h"

namespace platform {
class Text;
class Image;
class Button;
class Animator;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray {

class LevelParent;
class PauseMenuPanel;
class LevelFailedPanel;

enum class GameState { None = 0, InGame = 1, HintMenu = 2, PauseMenu = 3, EnergyMenu = 4, ShopMenu = 5 };

// It is also the scene's owner of the energy popup (EnergyPopupOwner), and its back action
// with no panel open is the pause (BackHandler).
class GameControl : public platform::Component, public EnergyPopupOwner, public EnergyListener, public BackHandler {
public:
    GameControl();
    ~GameControl() override;

    // ---- process-wide (they outlive the scene)
    static inline int levelPackageId = -1;          // list position of the package; set by the menu
    static inline Data::LevelPackage levelPackage;  // the package being played; set by the menu
    static inline std::vector<std::string> levelNameList;  // play order (ListRandomizer, the skip)
    static inline std::string destinationPath;      // screenshot file of the share
    // The folder below which "Paket {n}/{name}" level layouts are found. Tests and fixture
    // packages point it elsewhere ("Levels/Test").
    static inline std::string levelFolder = "Levels";
    // The controller of the current scene (null when none).
    static GameControl* instance() { return _instance.get(); }

    // ---- authored fields
    float winAnimationDuration = 4;
    platform::Handle<platform::Text> sourceNameText;
    std::string titleShareText;
    std::string contentShareText;
    platform::SpritePath bonusEnergyIcon;
    platform::SpritePath bonusCoinIcon;
    platform::Handle<platform::Text> levelInfoText;
    platform::Handle<platform::Node> lumirayAnimation;  // carries the avatar pop-up (AvatarPopUp)
    platform::Handle<platform::Button> pauseButton, shareButton, hintButton, skipButton;
    // Child 0 is the bonus badge picture, whose child 0 is the badge text.
    platform::Handle<platform::Button> levelCompleteShareButton;
    platform::Handle<platform::Animator> reminderAnimator;
    platform::Handle<platform::Node> hintPanel, menuPopUp, warungPanel, winPanel, buyEnergyPanel;
    platform::Handle<platform::Node> gamePanel;  // parent of the level; its Animator plays "shake"
    // Child 0 the icon row, child 1 the add-energy button, child 2 the countdown text.
    platform::Handle<platform::Node> energyHUD;
    platform::Handle<platform::Node> levelFailedPopUp, levelCompletePopUp;
    std::vector<platform::Handle<platform::Text>> coinTextList;
    platform::Handle<platform::Text> levelCompleteText;
    std::string isFirstTime, isHasComplete, isAllComplete;
    platform::Handle<platform::Node> _gameOverParticle, _levelCompleteParticle;  // ParticleRain
    platform::Handle<platform::Node> wrongAnswerCue;  // carries the WrongAnswerEffect of a wrong move
    // Shown when a package is entered again after its last run ended with no energy left.
    std::string energyRestartText = "Paket diulang dari awal karena energimu habis.";

    // ---- properties
    GameState gameState() const { return _gameState; }
    void SetGameState(GameState state);
    LevelParent* currentLevel() const { return _currentGame.get(); }
    int currentLevelIndex() const { return _currentLevel; }
    std::string currentHintLevel() const;
    bool isLastLevel() const { return _currentLevel + 1 >= static_cast<int>(levelNameList.size()); }
    float levelCompleteDelay() const { return _levelCompleteDelay; }
    void SetLevelCompleteDelay(float v) { _levelCompleteDelay = v; }
    float delay() const { return _popUpDelay; }
    void SetDelay(float v) { _popUpDelay = v; }
    bool isPopUpTranslating() const override { return _isPopUpTranslating; }
    void SetIsPopUpTranslating(bool v) override { _isPopUpTranslating = v; }

    // ---- EnergyPopupOwner: the popup's state is EnergyMenu; closing it returns to InGame.
    bool IsEnergyPopupOpen() const override { return _gameState == GameState::EnergyMenu; }
    void OnEnergyPopupOpening() override { SetGameState(GameState::EnergyMenu); }
    void OnEnergyPopupClosed() override { SetGameState(GameState::InGame); }
    bool isGameClear() const { return _isGameClear; }
    // The level on screen can still be played: it is neither cleared (waiting for the next
    // one) nor failed. Hints, skips and the pause are sold and opened only then.
    bool isLevelPlayable() const;
    // The skip, pause, hint and share buttons follow isLevelPlayable (after a panel closes
    // or the player plays on); a new level makes them live itself.
    void RestoreLevelButtons() { SetLevelButtonsInteractable(isLevelPlayable()); }
    // The player plays on in the same level after the level-failed panel (a share, a refill,
    // energy grown back): the buttons come back and the run is no longer lost to energy.
    void ResumeAfterFailure();
    // Whether the level-failed (or package-complete) panel is open.
    bool isFailedPanelOpen() const;
    // The level on screen is paused: a panel covers it (pause, hint, energy popup, coin shop,
    // level failed or package complete), so its timers, tweens and animations wait for it.
    bool isLevelPaused() const;

    int energyBought() const { return _energyBought; }
    void SetEnergyBought(int v) { _energyBought = v; }
    void OnEnergyBought(int count) override { _energyBought += count; }
    int energyWasted() const { return _energyWasted; }
    void SetEnergyWasted(int v);  // also counts one on the current level
    int hintAsked() const { return _hintAsked; }
    void SetHintAsked(int v);     // also counts one hint on the current level
    int levelShared() const { return _levelShared; }
    void SetLevelShared(int v);   // also counts one hint on the current level
    int coinConsumed() const { return _coinConsumed; }
    void SetCoinConsumed(int v) { _coinConsumed = v; }
    int levelSkipped() const { return _levelSkipped; }
    void SetLevelSkipped(int v) { _levelSkipped = v; }

    // ---- lifecycle
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    // The back key with no panel open: the pause panel, while the level is played.
    bool OnBackKey() override;

    // ---- handlers subscribed to every level
    void OnLevelClear();
    void WrongAnswer();

    // ---- operations for panels and scene buttons
    void GameOver();
    void PlayMusic();
    void ResetEnergy();
    void BackToMenu(bool backToLevel);
    void OnRetryFailedButtonClick();
    void OnSubmitButtonClick();
    void OnWatchVideoButtonClick() {}
    void OnShareButtonClick();
    void SkipButtonLevelClick();
    void OnBuyEnergyButtonClick();
    void SetScaledTime(bool a) { (void)a; }
    void OnPlaySFXButton();
    void StopAllFanfare();

    static void Register(platform::TypeRegistry& registry);

private:
    platform::Routine CreateLevelRoutine();
    // Starts the level creation routine unless one is already on its way.
    void StartLevelCreation();
    void SetLevelButtonsInteractable(bool interactable);
    // Pauses the level's node while isLevelPaused, and lets it go on after.
    void UpdateLevelPause();
    void PackageAchievementCheck();
    void StartRain(const platform::Handle<platform::Node>& effect);
    void CompletePackage();
    // The package starts afresh at every entry; after a run that ran out of energy it says so.
    void ShowEnergyRestartNotice();
    LevelFailedPanel* failedPanel() const;

    static inline platform::Handle<GameControl> _instance;

    int _currentLevel = 0;
    platform::Handle<LevelParent> _currentGame;
    bool _isGameClear = false;
    bool _isCreatingLevel = false;  // a level creation routine is running
    bool _isPopUpTranslating = false;
    int _wrongAnswerCounter = 0;
    int _wrongAnswerThreshold = 2;
    float _levelCompleteDelay = 0;
    float _popUpDelay = 0;
    GameState _gameState = GameState::None;
    int _energyBought = 0, _energyWasted = 0, _hintAsked = 0, _levelShared = 0, _coinConsumed = 0,
        _levelSkipped = 0;
    // The open flag kept here while the scene has no level-failed panel driver.
    bool _failedPanelOpen = false;
    int _shownCoin = -2147483647 - 1;  // the balance the coin labels show (none yet)
    // The coin labels follow PlayerData::coinsChanged.
    void ShowCoins(int coin);

    platform::Handle<platform::Animator> _gamePanelAnimator;
    platform::Handle<platform::UiGroup> _levelFailedGroup, _levelCompleteGroup;
    platform::Handle<platform::Image> _bonusImage;
    platform::Handle<platform::Text> _bonusText;
    platform::Handle<platform::Node> _hintPanel, _pausePanel, _shopPanel;  // child 0 of each holder
};

}  // namespace Orvex::Lumiray
