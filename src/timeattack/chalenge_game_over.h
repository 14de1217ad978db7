// ChalengeGameOver: the time attack's game-over panel. It shows the run's score and, the
// first time in a run, offers one paid continue (three new hearts, the run goes on at the
// next level); the second time only the end of the run. Hidden, it stays active but nearly
// transparent and inert, so the scene can always reach it. The open flag, the screenshot
// share and the UI-group switches come from the game-over base (GameOverPopUp).
#pragma once

#include <string>

#include "links/back_key.h"
#include "panels/game_over_pop_up.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

namespace platform {
class Text;
class Button;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray::TimeAttack {

class TimeAttackControl;
class HeartHandler;

class ChalengeGameOver : public Menu::GameOverPopUp, public BackHandler {
public:
    // Alpha of the hidden panel: not 0, so the panel still counts as shown to the engine.
    static constexpr float hiddenAlpha = 0.0015f;

    // ---- authored fields
    std::string continueText;   // the speech bubble over the continue offer
    std::string gameOverText;   // the speech bubble over the final game over
    platform::Handle<platform::Text> bubbleText;
    platform::Handle<platform::Text> scoreText;
    platform::Handle<platform::Node> loseAvatar;
    platform::Handle<platform::UiGroup> tryAgainParent;  // pay and continue, or end
    platform::Handle<platform::UiGroup> gameOverParent;  // end only
    platform::Handle<platform::UiGroup> _canvas;         // the panel's own group when not set
    // The pay-and-continue button: greyed out while the coins do not reach the price.
    platform::Handle<platform::Button> confirmButton;
    // The stored best score under the score: bestScoreFormat ({0} = the best), or
    // newBestText when this run beats it.
    platform::Handle<platform::Text> bestScoreText;
    std::string bestScoreFormat = "Rekor: {0}";
    std::string newBestText = "Rekor baru!";

    // ---- properties (isOpen and SetIsOpen are the base's open flag)
    bool isCoinEnough() const;
    bool isTryAgain() const { return _canTryAgain; }
    bool blockRaycast() const;
    void SetBlockRaycast(bool block);
    // True while the panel's object is active, otherwise whether it blocks input.
    bool isGameOverActive() const;
    int score() const;

    // ---- operations
    // Opens the panel over the level.
    void CallGameOverPanel();
    // The pay-and-continue button: takes the price and continues, or does nothing.
    void OnConfirmButtonClick();
    // The open panel's choice (continue, end, the back key) is made once per opening: two
    // fingers in one frame get the first of them. False when made already or not open.
    bool TakeChoice();

    void OnFirstFrame() override;
    // The back key on the shown panel leaves for the menu (one choice per opening).
    bool OnBackKey() override;

    static void Register(platform::TypeRegistry& registry);

protected:
    // Replaces the base's creation step: the panel starts hidden, the continue available.
    void OnCreation() override;

private:
    void ContinueTheGame();
    void SetHidden();

    bool _canTryAgain = true;
    bool _isOfferShown = false;  // the continue offer is what the open panel shows
    bool _choiceTaken = false;   // this opening's choice is made
    platform::Handle<TimeAttackControl> _control;
    platform::Handle<HeartHandler> _heart;
};

}  // namespace Orvex::Lumiray::TimeAttack
