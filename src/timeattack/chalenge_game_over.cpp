/*
 * Runs the game-over panel: its first opening in a run offers a paid continue, later ones just the
 * end. OnCreation hides the panel, OnFirstFrame looks up the game control and the hearts, and
 * CallGameOverPanel fills the panel, shows it and puts it on the panel stack. Paying and the back
 * key both pass through TakeChoice, so one of them wins per opening. Paying ends in
 * ContinueTheGame, which closes the panel and lets play go on; the back key leaves through the
 * control.
 */
#include "timeattack/chalenge_game_over.h"

#include "links/sound.h"
#include "platform/core/data_dir.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "progress/player_data.h"
#include "sliding/panel_stack.h"
#include "timeattack/heart_handler.h"
#include "timeattack/time_attack_control.h"

namespace Orvex::Lumiray::TimeAttack {

using Data::PlayerData;
using platform::Log;

bool ChalengeGameOver::isCoinEnough() const { return PlayerData::CheckCoinStatus(SpendCoinType::RetryChalengeMode); }

bool ChalengeGameOver::blockRaycast() const {
    const platform::UiGroup* group = _canvas.get();
    return group && group->blocksInput;
}

void ChalengeGameOver::SetBlockRaycast(bool block) {
    if (platform::UiGroup* group = _canvas.get()) group->SetBlocksInput(block);
}

bool ChalengeGameOver::isGameOverActive() const { return node().activeSelf() ? true : blockRaycast(); }

int ChalengeGameOver::score() const {
    // Before OnFirstFrame the handle is still null, so the control is looked up afresh; with none
    // the score is 0.
    const TimeAttackControl* control = _control ? _control.get() : TimeAttackControl::Find();
    return control ? control->totalScore() : 0;
}

// With a group the node is left as it is and the group is made faint and inert; without one the
// node itself goes off, which is why CallGameOverPanel switches it on again.
void ChalengeGameOver::SetHidden() {
    if (platform::UiGroup* group = _canvas.get()) {
        group->SetAlpha(hiddenAlpha);
        group->SetInteractable(false);
        group->SetBlocksInput(false);
    } else {
        node().SetActive(false);
    }
}

void ChalengeGameOver::OnCreation() {
    _canTryAgain = true;
    // A group set by the scene data wins over the one on the panel's own node.
    if (!_canvas) _canvas.Reset(node().GetComponent<platform::UiGroup>());
    // An empty text leaves the bubble as it was authored.
    if (!continueText.empty())
        if (platform::Text* bubble = bubbleText.get()) bubble->SetText(continueText);
    SetHidden();
}

void ChalengeGameOver::OnFirstFrame() {
    // The share's picture, when no other panel of the process has named one.
    if (destinationPath.empty()) destinationPath = (platform::DataDir() / "screenshot.png").string();
    if (platform::Node* avatar = loseAvatar.get()) avatar->SetActive(false);
    _control.Reset(TimeAttackControl::Find());
    _heart.Reset(HeartHandler::instance());
}

void ChalengeGameOver::CallGameOverPanel() {
    const int runScore = score();
    if (platform::Text* label = scoreText.get()) label->SetText(std::to_string(runScore));
    if (platform::Text* best = bestScoreText.get()) {
        // Compared with the best still stored, so a new record must not be saved before this
        // point. It takes a higher score to beat it: with 500 stored, a run of 500 shows the old
        // best and 501 shows newBestText.
        const int stored = PlayerData::currentHighscore();
        best->SetText(runScore > stored ? newBestText : platform::Format(bestScoreFormat, stored));
    }
    if (!node().activeSelf()) node().SetActive(true);
    if (platform::Node* avatar = loseAvatar.get()) avatar->SetActive(true);
    if (platform::UiGroup* group = _canvas.get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksInput(true);
    }
    _isOpened = true;
    // Without this reset, a panel opened again after a continue would ignore its back key.
    _choiceTaken = false;
    Panels::OpenPanel(*this);
    platform::Text* bubble = bubbleText.get();
    if (_canTryAgain) {
        if (bubble) bubble->SetText(continueText);
        if (platform::UiGroup* offer = tryAgainParent.get()) offer->Show();
        if (platform::UiGroup* final = gameOverParent.get()) final->Hide();
        // Judged once, at opening; the click checks the coins again.
        if (platform::Button* confirm = confirmButton.get()) confirm->SetInteractable(isCoinEnough());
        // The offer is used up by being shown, paid or not, so the next call takes the other
        // branch until OnCreation runs again.
        _canTryAgain = false;
        _isOfferShown = true;
    } else {
        _isOfferShown = false;
        if (bubble) bubble->SetText(gameOverText);
        if (platform::UiGroup* offer = tryAgainParent.get()) offer->Hide();
        if (platform::UiGroup* final = gameOverParent.get()) final->Show();
    }
}

void ChalengeGameOver::OnConfirmButtonClick() {
    // One continue per run: only the open offer can be paid.
    if (!_isOpened || !_isOfferShown || !PlayerData::CheckCoinStatus(SpendCoinType::RetryChalengeMode)) return;
    // Taken after the coin check, so a click without enough coins leaves the choice open, and
    // before the payment, so a second click in the same opening cannot pay again.
    if (!TakeChoice()) return;
    PlayerData::UseCoin(SpendCoinType::RetryChalengeMode);
    ContinueTheGame();
}

bool ChalengeGameOver::TakeChoice() {
    if (!_isOpened || _choiceTaken) return false;
    _choiceTaken = true;
    return true;
}

void ChalengeGameOver::ContinueTheGame() {
    Log::Info("game resumed.");
    SetHidden();
    _isOfferShown = false;
    // The panel is closed again: the back key goes back to the pause panel.
    _isOpened = false;
    Panels::ClosePanel(*this);
    if (CampaignSound* sound = SoundLinks::sound()) sound->PlayMusic(MusicType::GAME_SCENE, true);
    if (platform::Node* avatar = loseAvatar.get()) avatar->SetActive(false);
    // By now the panel is hidden, marked closed and off the stack, so play resumes with the back
    // key already free.
    if (TimeAttackControl* control = _control ? _control.get() : TimeAttackControl::instance()) control->TryAgain();
    if (HeartHandler* heart = _heart ? _heart.get() : HeartHandler::instance()) heart->ResetHeart();
}

bool ChalengeGameOver::OnBackKey() {
    const platform::UiGroup* group = _canvas.get();
    // A hidden or inert panel hands the press on to whatever is below it.
    if (!group || !group->blocksInput || !group->interactable) return false;
    // With the choice already made the press is still kept, so it does not reach a panel
    // underneath, but nothing else happens.
    if (!TakeChoice()) return true;
    if (TimeAttackControl* control = _control ? _control.get() : TimeAttackControl::instance())
        control->OnMainMenuButtonClicked();
    return true;
}

void ChalengeGameOver::Register(platform::TypeRegistry& r) {
    // These names are how scene data reaches the members, so renaming a string breaks the link to
    // data that uses it.
    r.Type<ChalengeGameOver, Menu::GameOverPopUp>("ChalengeGameOver")
        .Field("continueText", &ChalengeGameOver::continueText)
        .Field("gameOverText", &ChalengeGameOver::gameOverText)
        .Field("bubbleText", &ChalengeGameOver::bubbleText)
        .Field("scoreText", &ChalengeGameOver::scoreText)
        .Field("loseAvatar", &ChalengeGameOver::loseAvatar)
        .Field("tryAgainParent", &ChalengeGameOver::tryAgainParent)
        .Field("gameOverParent", &ChalengeGameOver::gameOverParent)
        .Field("_canvas", &ChalengeGameOver::_canvas)
        .Field("confirmButton", &ChalengeGameOver::confirmButton)
        .Field("bestScoreText", &ChalengeGameOver::bestScoreText)
        .Field("bestScoreFormat", &ChalengeGameOver::bestScoreFormat)
        .Field("newBestText", &ChalengeGameOver::newBestText)
        .Operation("CallGameOverPanel", &ChalengeGameOver::CallGameOverPanel)
        .Operation("OnConfirmButtonClick", &ChalengeGameOver::OnConfirmButtonClick);
}

}  // namespace Orvex::Lumiray::TimeAttack
