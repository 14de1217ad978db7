/*
 * Runs a two-faced purchase panel, each step gated by GameControl's state. CallHintPanel turns
 * InGame into HintMenu and slides in, the confirm and skip handlers charge coins only in HintMenu,
 * and InGame comes back in the slide-out's callback rather than at the tap. That late return keeps
 * CallHintPanel, which needs InGame, from reopening the panel while it still moves. Both faces
 * share one text and differ in its left anchor, its message and the button shown.
 */
#include "panels/hint_panel.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "play/level_hud.h"
#include "play/puzzle_level.h"
#include "progress/player_data.h"
#include "sliding/slide.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;

// Only the x of the minimum anchor moves, so the right edge stays put and the text grows or
// shrinks to the left. With a right anchor of 0.9, going from 0.4 to 0.1 widens the anchored span
// from 0.5 to 0.8 of the parent.
void HintPanel::SetHintLeft(float anchor) {
    platform::Text* text = hintText.get();
    if (!text) return;
    platform::Node& n = text->node();
    n.SetAnchors({anchor, n.rectData().anchorMin.y}, n.rectData().anchorMax);
}

void HintPanel::SetText(const std::string& value) {
    if (platform::Text* text = hintText.get()) text->SetText(value);
}

void HintPanel::Show(platform::Button* button, bool shown) {
    if (button && button->node().activeSelf() != shown) button->node().SetActive(shown);
}

void HintPanel::SetLevelButtons(bool interactable) {
    for (const auto* b : {&hintUIButton, &skipLevelUIButton, &menuButton})
        if (platform::Button* button = b->get()) button->SetInteractable(interactable);
    // The share button beside them dims with them under the panel's overlay.
    if (GameControl* control = _gameControl.get())
        if (platform::Button* share = control->shareButton.get()) share->SetInteractable(interactable);
}

void HintPanel::OnCreate() {
    ParkHolder();
    // The scene's own anchor is saved before anything moves it; both offer faces return to it
    // later.
    if (platform::Text* text = hintText.get()) _hintDeactivatedAnchoredPosition = text->node().rectData().anchorMin.x;
    SetText(platform::Format(warningString, _hintCost));
}

// Until this has run the handle is empty, and the opener, the button handlers and the back key all
// return early.
void HintPanel::OnFirstFrame() { _gameControl.Reset(GameControl::instance()); }

void HintPanel::OnFrame() {
    GameControl* control = _gameControl.get();
    if (!control || control->gameState() != GameState::HintMenu) return;
    // A level solved behind the open panel (a motion level) is over: nothing is sold for it.
    const bool sellable = control->isLevelPlayable();
    // Compared each frame and written only on a change, so the buttons also come back if the level
    // becomes playable again.
    for (const auto* b : {&hintButton, &skippLevelButton})
        if (platform::Button* button = b->get(); button && button->interactable != sellable)
            button->SetInteractable(sellable);
}

bool HintPanel::OnBackKey() {
    GameControl* control = _gameControl.get();
    if (!control || control->gameState() != GameState::HintMenu) return false;
    // During a slide the key is answered with true although nothing closes. The sound is played
    // here because ClosePopUpMenu slides silently.
    if (isTranslating()) return true;
    control->OnPlaySFXButton();
    ClosePopUpMenu();
    return true;
}

// Opens the hint face for true and the skip face for false. All guards stand before the first
// change, so a refused call leaves the state, the buttons and the text as they were.
void HintPanel::CallHintPanel(bool a) {
    GameControl* control = _gameControl.get();
    if (!control || !holder() || control->gameState() != GameState::InGame || isTranslating() ||
        !control->isLevelPlayable())
        return;
    if (LevelHud::Answer(a ? HudControl::Hint : HudControl::Skip)) return;  // the level answers the button itself
    isGoingToHint = a;
    // Set before the slide starts, so OnFrame and the back key treat the panel as open from its
    // first moving frame.
    control->SetGameState(GameState::HintMenu);
    SetLevelButtons(false);
    SlideIn(Click::Silent);

    LevelParent* level = control->currentLevel();
    platform::Node* avatar = lumirayAnimation.get();
    if (a) {
        // A hint bought earlier is shown at once, with no button and no charge. Without a current
        // level the offer face is used.
        if (level && level->isUsingHint()) {
            SetHintLeft(hintAnchoredPosition);
            SetText(level->hint);
            Show(hintButton.get(), false);
            if (avatar) avatar->SetActive(false);
        } else {
            // The panel is reused between openings: an earlier bought hint may have moved the
            // anchor and hidden the avatar, so each face sets every part again.
            SetHintLeft(_hintDeactivatedAnchoredPosition);
            SetText(platform::Format(warningString, _hintCost));
            Show(hintButton.get(), true);
            if (avatar) avatar->SetActive(true);
        }
        Show(skippLevelButton.get(), false);
    } else {
        Show(skippLevelButton.get(), true);
        SetHintLeft(_hintDeactivatedAnchoredPosition);
        SetText(platform::Format(skipLevelString, _skipLevelCost));
        Show(hintButton.get(), false);
        if (avatar) avatar->SetActive(true);
    }
}

// Sells the hint, or just shows it when it is already bought. The checks run in the order bought,
// playable, enough coins, and each refusal returns before any coin is taken.
void HintPanel::OnConfirmHintButtonClick() {
    GameControl* control = _gameControl.get();
    LevelParent* level = control ? control->currentLevel() : nullptr;
    if (!control || !level || control->gameState() != GameState::HintMenu) return;
    // A hint already bought (a second tap of the same press) is shown, not charged again.
    if (!level->isUsingHint()) {
        if (!control->isLevelPlayable()) {
            Log::Info("The level is over: no hint sold");
            return;
        }
        if (!PlayerData::CheckCoinStatus(SpendCoinType::Hint)) {
            SetText(notEnoughCoinString);
            return;
        }
        // Coins and the stored hint flag in one commit: a kill never takes one without the other.
        PlayerData::BuyHint(level->levelName);
        // The running level gets the flag as well as the stored data, so the next confirm or
        // CallHintPanel(true) takes the free path.
        level->SetIsUsingHint(true);
        control->SetHintAsked(control->hintAsked() + 1);
        // Counted only inside the purchase branch, so showing the hint again adds nothing; at a
        // price of 100 a tally of 200 becomes 300. The tally uses GetPrice while the message uses
        // _hintCost, so a price change has to keep the two equal.
        control->SetCoinConsumed(control->coinConsumed() + PlayerData::GetPrice(SpendCoinType::Hint));
    }
    SetHintLeft(hintAnchoredPosition);
    SetText(control->currentHintLevel());
    Show(hintButton.get(), false);
    if (platform::Node* avatar = lumirayAnimation.get()) avatar->SetActive(false);
}

void HintPanel::OnSkipLevelButtonClick() {
    GameControl* control = _gameControl.get();
    // Only from the open panel: a second tap while it slides out charges nothing.
    if (!control || !holder() || control->gameState() != GameState::HintMenu || isTranslating()) return;
    if (!control->isLevelPlayable()) {
        Log::Info("The level is over: no skip sold");
        return;
    }
    // Coins are checked before the last-level test, so a player short of coins on the last level
    // reads the coin message, not the last-level warning.
    if (!PlayerData::CheckCoinStatus(SpendCoinType::SkipLevel)) {
        SetText(notEnoughCoinString);
        return;
    }
    // Must stay ahead of UseCoin: on the last level the button disappears and nothing is charged.
    if (control->isLastLevel()) {
        SetText(lastLevelWarning);
        Show(skippLevelButton.get(), false);
        return;
    }
    PlayerData::UseCoin(SpendCoinType::SkipLevel);
    control->SkipButtonLevelClick();
    control->SetCoinConsumed(control->coinConsumed() + PlayerData::GetPrice(SpendCoinType::SkipLevel));
    SlideOut(Click::Silent, [this] {
        // The handle is read again here instead of capturing the pointer, since this runs later,
        // when the slide is over.
        if (GameControl* c = _gameControl.get()) c->SetGameState(GameState::InGame);
        // The new level made the in-level buttons live; the pause button too.
        if (platform::Button* menu = menuButton.get()) menu->SetInteractable(true);
    });
}

void HintPanel::ClosePopUpMenu() {
    GameControl* control = _gameControl.get();
    // Needs a panel at rest in HintMenu, so a second tap during the slide-out starts no second
    // slide.
    if (!control || !holder() || control->gameState() != GameState::HintMenu || isTranslating()) return;
    Log::Info(node().name() + " Start!");
    SlideOut(Click::Silent, [this] {
        // During a cleared level's win delay the buttons stay off until the next level
        // makes them live.
        if (GameControl* c = _gameControl.get()) {
            c->SetGameState(GameState::InGame);
            SetLevelButtons(c->isLevelPlayable());
        }
    });
}

void HintPanel::Register(platform::TypeRegistry& r) {
    auto type = r.Type<HintPanel>("HintPanel");
    type.Field("isGoingToHint", &HintPanel::isGoingToHint)
        .Field("warningString", &HintPanel::warningString)
        .Field("notEnoughCoinString", &HintPanel::notEnoughCoinString)
        .Field("skipLevelString", &HintPanel::skipLevelString)
        .Field("lastLevelWarning", &HintPanel::lastLevelWarning);
    // SlideFields adds the sliding base's fields to the same type, which is why the builder is
    // kept in a local instead of one long chain.
    SlideFields(type);
    type.Field("hintAnchoredPosition", &HintPanel::hintAnchoredPosition)
        .Field("hintText", &HintPanel::hintText)
        .Field("lumirayAnimation", &HintPanel::lumirayAnimation)
        .Field("hintButton", &HintPanel::hintButton)
        .Field("skippLevelButton", &HintPanel::skippLevelButton)
        .Field("hintUIButton", &HintPanel::hintUIButton)
        .Field("skipLevelUIButton", &HintPanel::skipLevelUIButton)
        .Field("menuButton", &HintPanel::menuButton)
        .Operation("CallHintPanel", &HintPanel::CallHintPanel)
        .Operation("OnConfirmHintButtonClick", &HintPanel::OnConfirmHintButtonClick)
        .Operation("OnSkipLevelButtonClick", &HintPanel::OnSkipLevelButtonClick)
        .Operation("ClosePopUpMenu", &HintPanel::ClosePopUpMenu);
}

}  // namespace Orvex::Lumiray
