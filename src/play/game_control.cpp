/*
 * Runs one play-through of a package: it creates the levels of levelNameList one after another,
 * charges wrong answers to the energy, and opens the level-failed or package-complete panel at the
 * end. OnFirstFrame starts the first CreateLevelRoutine, which hooks OnLevelClear and WrongAnswer
 * to the new level; a clear, a skip or an unloadable level leads back to StartLevelCreation.
 * _currentLevel is the position in that list, and the static package fields must be set before the
 * scene runs. Whether the level waits is worked out from _gameState and the failed-panel flag, so
 * code that changes either calls UpdateLevelPause, and OnFrame repeats it.
 */
#include "play/game_control.h"

#include <cmath>

#include "energy/energy_handler.h"
#include "links/effects.h"
#include "links/level_panels.h"
#include "links/popups.h"
#include "links/share.h"
#include "links/sound.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/format.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/store/settings.h"
#include "play/level_load_notice.h"
#include "play/level_loader.h"
#include "play/puzzle_level.h"
#include "play/scene_links.h"
#include "play/widgets.h"
#include "progress/game_services_link.h"
#include "progress/player_data.h"
#include "progress/stored_keys.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;
using platform::Node;
using platform::OnChild;

namespace {

// Interfaces of later subsystems: GetComponent casts across to them.
template <typename I>
I* FindOn(const Node* node) {
    // A null node gives null, so an unset handle's get() can be passed straight in and callers
    // need one test for a missing node and a missing component.
    return node ? node->GetComponent<I>() : nullptr;
}

void ShowGroup(platform::UiGroup* group) {
    if (group) group->Show();
}

void HideGroup(platform::UiGroup* group) {
    if (group) group->Hide();
}

}  // namespace

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

std::string GameControl::currentHintLevel() const {
    LevelParent* level = currentLevel();
    return level ? level->hint : std::string();
}

LevelFailedPanel* GameControl::failedPanel() const { return FindOn<LevelFailedPanel>(levelFailedPopUp.get()); }

// The panel's own flag decides when the pop-up carries a LevelFailedPanel; _failedPanelOpen is the
// fallback for a scene without one. CompletePackage sets both too, so true means that the run has
// stopped, not that the failed panel is what the player sees.
bool GameControl::isFailedPanelOpen() const {
    if (LevelFailedPanel* panel = failedPanel()) return panel->isOpen();
    return _failedPanelOpen;
}

// _isGameClear stays true from a clear until the next level is in place, so a level waiting under
// the win panel does not count as playable.
bool GameControl::isLevelPlayable() const { return _currentGame && !_isGameClear && !isFailedPanelOpen(); }

bool GameControl::isLevelPaused() const {
    return _currentGame && (_gameState != GameState::InGame || isFailedPanelOpen());
}

void GameControl::SetGameState(GameState state) {
    _gameState = state;
    UpdateLevelPause();
}

// The pause is derived afresh from isLevelPaused, not toggled, so calls need no pairing; a change
// to _gameState or the failed-panel flags has to come before the call.
void GameControl::UpdateLevelPause() {
    // The panels slide on, the HUD and the energy clock run on: only the level waits.
    if (LevelParent* level = currentLevel()) level->node().SetPaused(isLevelPaused());
}

void GameControl::SetEnergyWasted(int v) {
    _energyWasted = v;
    if (LevelParent* level = currentLevel()) level->SetEnergyConsumed(level->energyConsumed() + 1);
}

void GameControl::SetHintAsked(int v) {
    _hintAsked = v;
    if (LevelParent* level = currentLevel()) level->SetHintUsed(level->hintUsed() + 1);
}

void GameControl::SetLevelShared(int v) {
    _levelShared = v;
    if (LevelParent* level = currentLevel()) level->SetHintUsed(level->hintUsed() + 1);
}

// ---------------------------------------------------------------- scene creation

void GameControl::OnCreate() {
    // Holders loaded switched off still get their creation steps.
    for (const auto* holder :
         {&hintPanel, &menuPopUp, &levelFailedPopUp, &levelCompletePopUp, &winPanel, &warungPanel, &buyEnergyPanel})
        if (Node* n = holder->get(); n && !n->activeSelf()) n->SetActive(true);

    destinationPath = (platform::DataDir() / "screenshot.png").string();

    // The HUD's children are found by position: 0 the icon row, 1 the button, 2 the text.
    // Reordering them in the layout would hand the energy handler the wrong widgets.
    if (EnergyHandler* energy = EnergyHandler::Instance()) {
        Node* hud = energyHUD.get();
        Node* iconRow = hud ? hud->child(0) : nullptr;
        energy->WireDisplay(iconRow, OnChild<platform::Button>(hud, 1), OnChild<platform::Text>(hud, 2),
                            buyEnergyPanel.get());
    } else {
        Log::Info("Energy Handler haven't initiated.");
    }
    // Attach, the coin subscription and the owner and back-action links below are held outside
    // this object. OnDestroy takes them back one by one, so a link added here needs its
    // counterpart there.
    EnergyHandler::Attach(EnergyScene::Campaign, this);
    PlayerData::coinsChanged.Add(this, &GameControl::ShowCoins);
    ShowCoins(PlayerData::playerCoin());

    _levelFailedGroup.Reset(levelFailedPopUp ? levelFailedPopUp->GetComponent<platform::UiGroup>() : nullptr);
    _levelCompleteGroup.Reset(levelCompletePopUp ? levelCompletePopUp->GetComponent<platform::UiGroup>() : nullptr);
    _gameState = GameState::InGame;
    _gamePanelAnimator.Reset(gamePanel ? gamePanel->GetComponent<platform::Animator>() : nullptr);
    _currentLevel = 0;
    _instance.Reset(this);
    PopupLinks::energyPopupOwner.Reset(this);
    Panels::SetSceneBackAction(*this);
    if (CampaignSound* sound = SoundLinks::sound(); sound && sound->isPlayingMusic()) sound->PlayGameMusic();
}

void GameControl::OnFirstFrame() {
    _hintPanel.Reset(hintPanel ? hintPanel->child(0) : nullptr);
    _pausePanel.Reset(menuPopUp ? menuPopUp->child(0) : nullptr);
    _shopPanel.Reset(warungPanel ? warungPanel->child(0) : nullptr);
    Node* shareNode = levelCompleteShareButton ? levelCompleteShareButton->nodePtr() : nullptr;
    _bonusImage.Reset(OnChild<platform::Image>(shareNode, 0));
    _bonusText.Reset(shareNode && shareNode->child(0) ? OnChild<platform::Text>(shareNode->child(0), 0) : nullptr);
    // OnCreate switched these holders on, so it is the group, with alpha 0 and input off, that
    // keeps them out of sight and out of the way until ShowGroup.
    HideGroup(_levelCompleteGroup.get());
    HideGroup(_levelFailedGroup.get());
    // Must run before the level is created: with no energy left, CreateLevelRoutine goes on to
    // GameOver, which stores the same mark afresh, and this would take it for the previous run's.
    ShowEnergyRestartNotice();
    StartLevelCreation();
}

void GameControl::ShowEnergyRestartNotice() {
    platform::SettingsStore& store = platform::Settings::Plain();
    if (!store.HasKey(Data::StoredKeys::energyRestart)) return;
    // The mark holds the package number from 1 while levelPackageId counts from 0, so id 2 matches
    // a stored 3. It is deleted in either case, so a mark left by another package is dropped
    // without a notice.
    const bool thisPackage = store.GetInt(Data::StoredKeys::energyRestart) == levelPackageId + 1;
    store.DeleteKey(Data::StoredKeys::energyRestart);
    if (!thisPackage) return;
    Log::Info("The last run of this package ran out of energy: it starts afresh");
    if (LevelLoadNotice* notice = LevelLoadNotice::Find()) notice->Show(energyRestartText);
    else Log::Warning("No level load notice in the scene");
}

void GameControl::ResumeAfterFailure() {
    // The run goes on, so the mark GameOver stored is removed below; left in place, the next entry
    // to this package would announce a lost run. With the state InGame, the level resumes here if
    // the failed panel is already closed, else in the first OnFrame after it closes.
    RestoreLevelButtons();
    UpdateLevelPause();
    if (platform::Settings::Plain().HasKey(Data::StoredKeys::energyRestart))
        platform::Settings::Plain().DeleteKey(Data::StoredKeys::energyRestart);
}

// ---------------------------------------------------------------- levels

void GameControl::SetLevelButtonsInteractable(bool interactable) {
    for (const auto* button : {&skipButton, &pauseButton, &hintButton, &shareButton})
        if (platform::Button* b = button->get()) b->SetInteractable(interactable);
}

void GameControl::StartLevelCreation() {
    // Two routines would both replace the level: the second one skips the level after it.
    if (_isCreatingLevel) {
        Log::Warning("A level is already being created");
        return;
    }
    // Stays set until the routine ends. Both of its ways out clear it, and a new early return
    // there has to do the same, or no further level could be created.
    _isCreatingLevel = true;
    StartRoutine(CreateLevelRoutine());
}

platform::Routine GameControl::CreateLevelRoutine() {
    // The cleared level stays in place while the win panel shows. OnFrame counts the delay down in
    // scaled time, so a time scale of 0 holds the routine here; a skip sets no delay of its own.
    if (_currentGame) {
        while (_levelCompleteDelay > 0) co_await platform::NextFrame();
        DiscardLevel(_currentGame.get());
        _currentGame.Reset();
    }

    const int count = static_cast<int>(levelNameList.size());
    if (platform::Text* counter = levelInfoText.get()) counter->SetText(platform::Format("{0}/{1}", _currentLevel + 1, count));
    if (winPanel) HideGroup(winPanel->GetComponent<platform::UiGroup>());

    LevelParent* level = nullptr;
    if (_currentLevel < 0 || _currentLevel >= count) {
        // An empty order (no very hard level in the package): nothing to create.
        Log::Warning(platform::Format("There's no level at position {0} of {1}", _currentLevel + 1, count));
    } else {
        // With levelFolder "Levels" and levelPackageId 2, a name N gives "Levels/Paket 3/N": the
        // id counts from 0, the folders from 1.
        const std::string path = platform::Format(levelFolder + "/Paket {0}/{1}", levelPackageId + 1,
                                                  levelNameList[static_cast<std::size_t>(_currentLevel)]);
        const LoadedLevel loaded = LoadLevel(path, gamePanel.get());
        level = loaded.level;
        if (loaded.failure == LoadedLevel::Failure::Missing)
            Log::Warning("There's no level with name \"" + path + "\" at Resources folder");
        else if (loaded.failure == LoadedLevel::Failure::NotALevel)
            Log::Warning("Casting failed");
    }

    // The range is tested again to leave out the empty order above, where there is no name to
    // erase; that case runs on to the end of the routine without a level.
    if (!level && _currentLevel >= 0 && _currentLevel < count) {
        // A level that cannot be loaded is left out of this run: the player is told and the
        // next one comes, instead of an empty panel with no way on.
        if (LevelLoadNotice* notice = LevelLoadNotice::Find()) notice->Show();
        else Log::Warning("No level load notice in the scene");
        // Erasing moves the later names down, so _currentLevel already points at the next level:
        // with 5 names and position 2, the fourth name takes its place and 4 remain. If the list
        // runs empty at position 0, no level was cleared and the package is not completed.
        levelNameList.erase(levelNameList.begin() + _currentLevel);
        // Cleared first, because StartLevelCreation refuses while it is set.
        _isCreatingLevel = false;
        if (_currentLevel < static_cast<int>(levelNameList.size())) StartLevelCreation();
        else if (_currentLevel > 0) CompletePackage();  // every level that could be played is clear
        co_return;
    }

    if (level) {
        _currentGame.Reset(level);
        UpdateLevelPause();  // made under a panel (a skip from the hint panel): it starts when the panel goes
        level->ResultHandler.Add(this, &GameControl::OnLevelClear);
        level->FailedHandler.Add(this, &GameControl::WrongAnswer);
        if (sourceNameText) level->sourceText = sourceNameText;
        else Log::Info("Source Text is Null!");
        if (level->isNeedToCallAnimation) {
            if (AvatarPopUp* avatar = FindOn<AvatarPopUp>(lumirayAnimation.get()))
                level->FailedHandler.Add([h = lumirayAnimation, avatar] {
                    // The handle is tested before the raw avatar pointer is used: once the
                    // avatar's node is gone the handle is empty and the pointer is left alone.
                    if (h) avatar->Move();
                });
            else
                Log::Info("Avatar animation is null!");
        }
        SetLevelButtonsInteractable(true);
    }

    // Reset this late so that a skip and the back key are still refused until the new level is in
    // place.
    _isGameClear = false;
    _isCreatingLevel = false;

    if (LevelFailedPanel* panel = failedPanel()) {
        Log::Info("Checking game control attributes.");
        if (!panel->gameControl()) {
            Log::Info("Game control in game over panel is null. Assigning attributes value...");
            panel->SetGameControl(this);
        }
    }

    // A level is never playable without energy (a restart at 0, energy spent in another
    // scene): the level-failed panel opens at once.
    if (level && PlayerData::currentPlayerEnergy() <= 0 && !isFailedPanelOpen()) {
        Log::Info("No energy left: the level-failed panel opens");
        GameOver();
    }
}

// ---------------------------------------------------------------- every frame

void GameControl::OnFrame() {
    UpdateLevelPause();  // also a level made while a panel is open, and a failed panel closed
    // The win delay runs in scaled time and stops with the game; the pop-up delay runs in unscaled
    // time, so the back key comes back even at a time scale of 0.
    if (_levelCompleteDelay > 0) _levelCompleteDelay -= platform::Time::deltaTime();
    if (_popUpDelay > 0) _popUpDelay -= platform::Time::unscaledDeltaTime();

    if (levelCompleteShareButton) {
        if (platform::Image* badge = _bonusImage.get()) {
            const bool available = PlayerData::isShareLevelAvailable();
            if (badge->node().activeSelf() != available) badge->node().SetActive(available);
            // The same test as in OnShareButtonClick: full energy pays coins, otherwise energy.
            // The "+50" and "+1" are plain text here, while PlayerData makes the payment, so a
            // change of amount has to be made in both places.
            const bool coins = PlayerData::isEnergyMax();
            const platform::SpritePath& icon = coins ? bonusCoinIcon : bonusEnergyIcon;
            if (badge->sprite != icon) badge->SetSprite(icon.path);
            if (platform::Text* text = _bonusText.get()) {
                const char* label = coins ? "+50" : "+1";
                if (text->text() != label) text->SetText(label);
            }
        }
    }

    if (PauseMenuPanel* pause = FindOn<PauseMenuPanel>(_pausePanel.get())) pause->CheckActive();
}

bool GameControl::OnBackKey() {
    // Refused while a menu is open, after a clear, once the run has stopped, and for 0.85 unscaled
    // seconds after the last accepted press, so a quick double press calls the pause menu once.
    if (_gameState != GameState::InGame || isFailedPanelOpen() || _popUpDelay > 0 || _isGameClear) return false;
    if (PauseMenuPanel* pause = FindOn<PauseMenuPanel>(_pausePanel.get())) pause->CallPauseMenu();
    else Log::Info("Pause menu is null!");
    _popUpDelay = 0.85f;
    return true;
}

// ---------------------------------------------------------------- level cleared

void GameControl::OnLevelClear() {
    LevelParent* level = currentLevel();
    // A report counts once per level, and the level itself must say that it is clear, so the
    // operation called by name cannot force a clear. A report at time scale 0 is dropped, not kept
    // for later.
    if (_isGameClear || !level || !level->isClear() || !(platform::Time::timeScale() > 0)) {
        Log::Info("Clear?");
        return;
    }
    _isGameClear = true;
    SetLevelButtonsInteractable(false);
    // The count toward the next reminder starts again with a clear; a skip leaves it as it is.
    _wrongAnswerCounter = 0;

    // From here on _currentLevel is the position to play next. With 10 names, a returned 9 leads
    // to the last level and 10 to CompletePackage.
    _currentLevel = PlayerData::LevelClear(_currentLevel);
    CampaignSound* sound = SoundLinks::sound();
    CampaignFanfare* fanfare = SoundLinks::fanfare();
    if (sound) sound->CoinSound();

    if (_currentLevel < static_cast<int>(levelNameList.size())) {
        if (fanfare) fanfare->PlayWinSound();
        if (winPanel) ShowGroup(winPanel->GetComponent<platform::UiGroup>());
        // Must be set before StartLevelCreation: the routine waits on it, and at 0 the cleared
        // level would be discarded at once, under the win panel.
        _levelCompleteDelay = winAnimationDuration;
        StartLevelCreation();
    } else {
        CompletePackage();
    }

    if (sound && !sound->isPlayingBGMusic()) sound->PlayChannel();
}

// After the package's last level: the package is stored as clear, the first-clear reward
// paid, the package-complete panel opened and the achievement reported.
void GameControl::CompletePackage() {
    CampaignSound* sound = SoundLinks::sound();
    CampaignFanfare* fanfare = SoundLinks::fanfare();
    // The flags are those the menu loaded with its package list, before this clear.
    if (platform::Text* headline = levelCompleteText.get()) {
        if (PlayerData::isAllClear()) headline->SetText(isAllComplete);
        else if (levelPackage.isClear()) headline->SetText(isHasComplete);
        else headline->SetText(isFirstTime);
    }
    // Stays below the headline, whose three cases describe the state before this clear; stored
    // earlier, clearing the last open package could already read as all clear.
    PlayerData::PackageClear(levelPackageId);
    if (sound) {
        sound->StopChannel();
        sound->LevelComplete();
    }
    if (fanfare) fanfare->LevelCompleteSound();
    // The failed panel's flag serves a finished package too, though its group is not shown here:
    // isFailedPanelOpen then pauses the level and turns the back key and a skip away. This is why
    // GameOver looks at the group's alpha as well as the flag.
    if (LevelFailedPanel* panel = failedPanel()) panel->SetIsOpen(true);
    _failedPanelOpen = true;
    UpdateLevelPause();
    ShowGroup(_levelCompleteGroup.get());
    StartRain(_levelCompleteParticle);
    PackageAchievementCheck();
}

void GameControl::PackageAchievementCheck() {
    Log::Info("Checking Play Games Achievement.");
    const bool unlocked = PlayerData::CheckAchievement(levelPackageId);
    AchievementReporter* manager = GameServicesLink::Find();
    Log::Info(platform::Format("Is unlocked: {0}, is play game exist: {1}", unlocked, manager != nullptr));
    if (unlocked || !manager) {
        Log::Info("Won't check achievements.\nEither play games manager is null, or level already unlocked.");
        return;
    }
    // The achievement is saved from the callback, not here, so the request alone marks nothing as
    // unlocked. The callback captures nothing of this object and does not depend on the scene
    // still being there.
    manager->UnlockAchievements(levelPackageId, [](int id) { PlayerData::SaveAchievement(id); });
}

void GameControl::StartRain(const platform::Handle<Node>& effect) {
    if (ParticleRain* rain = FindOn<ParticleRain>(effect.get())) rain->StartRaining();
}

// ---------------------------------------------------------------- wrong answers

void GameControl::WrongAnswer() {
    // A level can still report (a timer, a piece behind the panel) once the run has failed;
    // it must not take the energy below 0.
    if (isFailedPanelOpen() && PlayerData::currentPlayerEnergy() <= 0) {
        Log::Info("Wrong answer after the game is over: no energy taken");
        return;
    }
    // Without an energy handler a wrong answer costs and counts nothing, yet the check for 0
    // energy at the end still runs.
    if (EnergyHandler* energy = EnergyHandler::Instance()) {
        _wrongAnswerCounter += 1;
        _energyWasted += 1;
        if (_wrongAnswerCounter % _wrongAnswerThreshold == 0) {
            if (platform::Animator* reminder = reminderAnimator.get()) {
                // Set before the trigger, so the animator has the number when the trigger is
                // taken. It is an integer half: a count of 4 gives 2, and 5 would give 2 as well.
                reminder->SetInteger("reminder", _wrongAnswerCounter / 2);
                reminder->SetTrigger("reminderTrigger");
            }
        }
        if (CampaignSound* sound = SoundLinks::sound()) sound->OnWrongAnswerSound();
        if (WrongAnswerEffect* cue = FindOn<WrongAnswerEffect>(wrongAnswerCue.get())) cue->Play();
        // Charges the answer, so it has to come before the check below that ends the run.
        energy->WrongAnswer();
        if (platform::Animator* animator = _gamePanelAnimator.get()) animator->SetTrigger("shake");
        else Log::Info("Animator is null!");
    }
    if (PlayerData::currentPlayerEnergy() <= 0) GameOver();
}

void GameControl::GameOver() {
    // Already over: the panel, its sting and its rain are running.
    if (isFailedPanelOpen() && _levelFailedGroup && _levelFailedGroup->alpha > 0) return;
    CampaignSound* sound = SoundLinks::sound();
    if (sound) {
        sound->StopChannel();
        sound->GameOver();
    }
    if (CampaignFanfare* fanfare = SoundLinks::fanfare()) fanfare->GameOverSound();
    // Show sets the alpha to 1, which is what the test at the top finds on a second call.
    ShowGroup(_levelFailedGroup.get());
    StartRain(_gameOverParticle);
    // Both flags are set before UpdateLevelPause, which reads them through isFailedPanelOpen; set
    // after it, the level would run on until the next OnFrame.
    if (LevelFailedPanel* panel = failedPanel()) panel->SetIsOpen(true);
    _failedPanelOpen = true;
    UpdateLevelPause();
    // Under the panel's overlay the level's buttons take no taps, and look it (the panel's own
    // share is the live one); ResumeAfterFailure gives them back.
    SetLevelButtonsInteractable(false);
    // Leaving now (or a kill) loses this run: the next entry starts at the first level and says why.
    if (PlayerData::currentPlayerEnergy() <= 0 &&
        platform::Settings::Plain().GetInt(Data::StoredKeys::energyRestart) != levelPackageId + 1)
        platform::Settings::Plain().SetInt(Data::StoredKeys::energyRestart, levelPackageId + 1);
}

// ---------------------------------------------------------------- operations

void GameControl::PlayMusic() {
    if (CampaignSound* sound = SoundLinks::sound()) sound->PlayGameMusic();
    else Log::Info("Sound manager is null, try to initialize it first");
}

void GameControl::ResetEnergy() {
    PlayerData::ResetEnergy();
    PlayerData::GetCoin(RewardCoinType::CoinPack2);
}

void GameControl::BackToMenu(bool backToLevel) {
    // The time scale does not belong to this scene, so without this a menu loaded from a stopped
    // game would start with time standing still.
    platform::Time::SetTimeScale(1);
    SceneLinks::isGoingToLevelSelect = backToLevel;
    if (platform::Engine* e = engine()) e->LoadScene("Main Menu");
}

void GameControl::OnRetryFailedButtonClick() {
    if (platform::Engine* e = engine()) e->LoadScene("Main Menu");
}

void GameControl::OnSubmitButtonClick() {
    if (platform::Engine* e = engine()) e->LoadScene("submit soal");
}

void GameControl::OnShareButtonClick() {
    ScreenshotSharer* sharer = ShareLinks::sharer();
    // Nothing to share with: no bonus either. A second press while the first share is
    // still being captured is the same share, paid once.
    if (!sharer) {
        Log::Info("Screenshot share is not available");
        return;
    }
    if (sharer->isBusy()) return;
    if (LevelParent* level = currentLevel()) level->SetShareToFriend(level->shareToFriend() + 1);
    sharer->Share(destinationPath, titleShareText, contentShareText);
    _levelShared += 1;
    // The bonus is granted on the press, whatever becomes of the share.
    if (PlayerData::isEnergyMax()) PlayerData::GetCoinWithShare();
    else PlayerData::GetEnergyWithShare();
    // Comes after the bonus, so that the handler sees the new energy; the bonus itself went
    // straight to PlayerData.
    if (EnergyHandler* energy = EnergyHandler::Instance()) energy->CheckLife();
}

void GameControl::SkipButtonLevelClick() {
    // A cleared level has already moved _currentLevel on: a skip now would send the next
    // level to the end unseen.
    if (!isLevelPlayable()) {
        Log::Info("The level is over: nothing to skip");
        return;
    }
    if (_currentLevel < 0 || _currentLevel >= static_cast<int>(levelNameList.size())) {
        Log::Warning("Nothing to skip: no level at this position");
        return;
    }
    // With names A B C D and _currentLevel 1, B moves to the end: A C D B. _currentLevel stays 1
    // and now means C, and the total stays 4. A skip at the last position brings the same level
    // again.
    const auto at = levelNameList.begin() + _currentLevel;
    // A copy, because erase destroys the string in the list and leaves the iterator invalid.
    const std::string name = *at;
    Log::Info(platform::Format("Remove {0} from list, and move it to last index.", name));
    levelNameList.erase(at);
    levelNameList.push_back(name);
    _levelSkipped += 1;
    StartLevelCreation();
    std::string list;
    for (std::size_t i = 0; i < levelNameList.size(); ++i) list += platform::Format("{0} - {1}, \n", i, levelNameList[i]);
    Log::Info(list);
}

void GameControl::OnBuyEnergyButtonClick() {
    if (EnergyHandler* energy = EnergyHandler::Instance()) energy->OnBuyEnergyClick();
}

void GameControl::OnPlaySFXButton() {
    SoundLinks::PlayButtonSound();
}

void GameControl::StopAllFanfare() {
    if (CampaignFanfare* fanfare = SoundLinks::fanfare()) fanfare->StopAllSound();
    else Log::Warning("Fanfare is null!");
}

void GameControl::ShowCoins(int coin) {
    // An amount already shown leaves the labels alone, so coinTextList must be filled before the
    // first call: a label added later stays as it is until the amount changes.
    if (coin == _shownCoin) return;
    _shownCoin = coin;
    const std::string coins = std::to_string(coin);
    for (const auto& label : coinTextList)
        if (platform::Text* t = label.get()) t->SetText(coins);
}

void GameControl::OnDestroy() {
    // Cleared only if it still points here: another control may have put itself in since, and its
    // link must stay.
    if (PopupLinks::energyPopupOwner.get() == this) PopupLinks::energyPopupOwner.Reset();
    Panels::ClearSceneBackAction(*this);
    EnergyHandler::Detach(EnergyScene::Campaign, this);
    PlayerData::coinsChanged.Remove(this, &GameControl::ShowCoins);
    if (_isGameClear)
        Log::Info("[On Destroy Analytics]: Level is clear, meaning the stats already recorded when user finish the game");
}

// ---------------------------------------------------------------- registration

void GameControl::Register(platform::TypeRegistry& r) {
    r.Enum<GameState>("GameState", {{"None", 0}, {"InGame", 1}, {"HintMenu", 2}, {"PauseMenu", 3}, {"EnergyMenu", 4},
                                    {"ShopMenu", 5}});
    // The strings are the names by which data outside the code reaches the fields and operations,
    // so renaming a C++ member must leave its string as it is.
    r.Type<GameControl>("GameControl")
        .Field("winAnimationDuration", &GameControl::winAnimationDuration)
        .Field("sourceNameText", &GameControl::sourceNameText)
        .Field("titleShareText", &GameControl::titleShareText)
        .Field("contentShareText", &GameControl::contentShareText)
        .Field("bonusEnergyIcon", &GameControl::bonusEnergyIcon)
        .Field("bonusCoinIcon", &GameControl::bonusCoinIcon)
        .Field("levelInfoText", &GameControl::levelInfoText)
        .Field("lumirayAnimation", &GameControl::lumirayAnimation)
        .Field("pauseButton", &GameControl::pauseButton)
        .Field("shareButton", &GameControl::shareButton)
        .Field("hintButton", &GameControl::hintButton)
        .Field("skipButton", &GameControl::skipButton)
        .Field("levelCompleteShareButton", &GameControl::levelCompleteShareButton)
        .Field("hintPanel", &GameControl::hintPanel)
        .Field("menuPopUp", &GameControl::menuPopUp)
        .Field("warungPanel", &GameControl::warungPanel)
        .Field("winPanel", &GameControl::winPanel)
        .Field("buyEnergyPanel", &GameControl::buyEnergyPanel)
        .Field("gamePanel", &GameControl::gamePanel)
        .Field("energyHUD", &GameControl::energyHUD)
        .Field("levelFailedPopUp", &GameControl::levelFailedPopUp)
        .Field("levelCompletePopUp", &GameControl::levelCompletePopUp)
        .Field("coinTextList", &GameControl::coinTextList)
        .Field("levelCompleteText", &GameControl::levelCompleteText)
        .Field("isFirstTime", &GameControl::isFirstTime)
        .Field("isHasComplete", &GameControl::isHasComplete)
        .Field("isAllComplete", &GameControl::isAllComplete)
        .Field("_gameOverParticle", &GameControl::_gameOverParticle)
        .Field("_levelCompleteParticle", &GameControl::_levelCompleteParticle)
        .Field("wrongAnswerCue", &GameControl::wrongAnswerCue)
        .Field("energyRestartText", &GameControl::energyRestartText)
        .Operation("OnLevelClear", &GameControl::OnLevelClear)
        .Operation("WrongAnswer", &GameControl::WrongAnswer)
        .Operation("GameOver", &GameControl::GameOver)
        .Operation("PlayMusic", &GameControl::PlayMusic)
        .Operation("ResetEnergy", &GameControl::ResetEnergy)
        .Operation("BackToMenu", &GameControl::BackToMenu)
        .Operation("OnRetryFailedButtonClick", &GameControl::OnRetryFailedButtonClick)
        .Operation("OnSubmitButtonClick", &GameControl::OnSubmitButtonClick)
        .Operation("OnWatchVideoButtonClick", &GameControl::OnWatchVideoButtonClick)
        .Operation("OnShareButtonClick", &GameControl::OnShareButtonClick)
        .Operation("SkipButtonLevelClick", &GameControl::SkipButtonLevelClick)
        .Operation("OnBuyEnergyButtonClick", &GameControl::OnBuyEnergyButtonClick)
        .Operation("SetScaledTime", &GameControl::SetScaledTime)
        .Operation("OnPlaySFXButton", &GameControl::OnPlaySFXButton)
        .Operation("StopAllFanfare", &GameControl::StopAllFanfare);
    // Adds one more field to the type registered just above, so it has to follow that statement.
    // The const_cast is there because the builder writes to the TypeInfo that it is given.
    platform::TypeBuilder<GameControl>(const_cast<platform::TypeInfo*>(r.Of<GameControl>()))
        .Field("reminderAnimator", &GameControl::reminderAnimator);
}

}  // namespace Orvex::Lumiray
