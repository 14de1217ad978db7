/*
 * Handles the level scene's game-over choices and brings a player who ran out of energy back into
 * the level. A share that leaves energy, a max-energy purchase and the play-on button all end in
 * DeactivateGameOver(true), which hides the panel, takes it off the panel stack and resumes the
 * level. OnFrame works out the reward tags and the play-on offer from PlayerData each frame, so
 * the handlers need not refresh them. Shares and purchases use one frame stamp, so they also
 * exclude each other.
 */
#include "panels/quiz_game_over.h"

#include "energy/energy_handler.h"
#include "links/share.h"
#include "links/sound.h"
#include "panels/shop_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "progress/player_data.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;

void QuizGameOver::OnCreation() { _energyHandler.Reset(EnergyHandler::Instance()); }

// An active object is not proof enough: DeactivateGameOver hides the panel through its UI group
// and leaves the object active, so alpha and input blocking are tested too.
bool QuizGameOver::isFailedShown() const {
    const auto* group = node().GetComponent<platform::UiGroup>();
    return node().activeInHierarchy() && group && group->alpha > 0 && group->blocksInput;
}

// One purchase or share per frame: a second tap in the same frame does nothing.
bool QuizGameOver::SpentThisFrame() {
    platform::Engine* e = engine();
    const std::uint64_t frame = e ? e->frameCount() : 0;
    // The first call in frame 500 stores 500 and returns false, a second call in frame 500 returns
    // true, and frame 501 is free again. Asking already uses up the frame, so callers ask only
    // when they are ready to act.
    if (frame == _actionFrame) return true;
    _actionFrame = frame;
    return false;
}

void QuizGameOver::OnFirstFrame() {
    if (!_gameControl) _gameControl.Reset(GameControl::instance());
    // The second try for the energy handler, in case it did not exist yet when the panel was
    // created.
    if (!_energyHandler) _energyHandler.Reset(EnergyHandler::Instance());
    destinationPath = GameControl::destinationPath;
    if (platform::Button* video = watchVideoButton.get()) {
        _rewardVideoTag.Reset(video->node().child(0));
        video->onClick.Add([this] { StopRain(); });
    }
    if (platform::Button* share = levelCompleteShareButton.get()) {
        // The tag is the button's child 0 and its text is the tag's child 0. A missing child
        // leaves an empty handle, which OnFrame skips.
        platform::Node* tag = share->node().child(0);
        _tagIcon.Reset(tag);
        platform::Node* text = tag ? tag->child(0) : nullptr;
        _tagIconText.Reset(text ? text->GetComponent<platform::Text>() : nullptr);
    }
    if (platform::Button* playOn = playOnButton.get()) playOn->node().SetActive(false);
}

void QuizGameOver::OnFrame() {
    if (platform::Button* share = shareButton.get()) {
        platform::Node* tag = share->node().child(0);
        // This tag is only switched off here; the level-complete tag below follows the
        // availability both ways.
        if (tag && tag->activeSelf() && !PlayerData::isShareLevelAvailable()) tag->SetActive(false);
    }
    if (levelCompleteShareButton) {
        if (platform::Node* tag = _tagIcon.get()) {
            const bool available = PlayerData::isShareLevelAvailable();
            if (tag->activeSelf() != available) tag->SetActive(available);
            // At full energy the share pays coins, so the tag reads "+50" with the coin icon;
            // below full it reads "+1" with the energy icon. Sprite and text are set only when
            // they differ, and an empty icon path keeps the present sprite.
            const bool coins = PlayerData::isEnergyMax();
            if (auto* image = tag->GetComponent<platform::Image>()) {
                const platform::SpritePath& icon = coins ? coinIcon : energyIcon;
                if (!icon.empty() && image->sprite != icon) image->SetSprite(icon.path);
            }
            if (platform::Text* text = _tagIconText.get()) {
                const char* label = coins ? "+50" : "+1";
                if (text->text() != label) text->SetText(label);
            }
        }
    }
    // Energy that grew back (or was bought) while the panel waits lets the player play on.
    if (platform::Button* playOn = playOnButton.get()) {
        // When energy goes from 0 to 1 on the shown failed panel, the offer turns true: the button
        // appears and the note goes. The note must be the opposite of the offer, so it is flipped
        // exactly when the two are equal.
        const bool offer = isOpen() && isFailedShown() && PlayerData::currentPlayerEnergy() > 0;
        if (playOn->node().activeSelf() != offer) playOn->node().SetActive(offer);
        // The warning that leaving restarts the package stands where the play-on button goes.
        if (platform::Node* note = restartNote.get(); note && note->activeSelf() == offer) note->SetActive(!offer);
    }
}

// Replaces the base setter so that the open flag and the panel stack change together; code here
// that closes the panel should call this rather than write _isOpened.
void QuizGameOver::SetIsOpen(bool open) {
    _isOpened = open;
    if (open) Panels::OpenPanel(*this);
    else Panels::ClosePanel(*this);
}

bool QuizGameOver::OnBackKey() {
    GameControl* control = _gameControl.get();
    // The state has to be InGame, so while the pause or hint panel holds its own state the key is
    // not taken here.
    if (!isOpen() || !control || control->gameState() != GameState::InGame) return false;
    SoundLinks::PlayButtonSound();
    control->BackToMenu(false);
    return true;
}

void QuizGameOver::StopRain() {
    if (auto* rain = gameOverParticle ? gameOverParticle->GetComponent<ParticleRain>() : nullptr) rain->StopRaining();
}

void QuizGameOver::OnShareButtonClick(bool isCoin) {
    (void)isCoin;
    ScreenshotSharer* sharer = ShareLinks::sharer();
    // The busy test comes first, so a tap during a running share does not use up the frame.
    if ((sharer && sharer->isBusy()) || SpentThisFrame()) return;
    Log::Info("Opening Native Share..");
    if (GameControl* control = _gameControl.get()) control->OnShareButtonClick();
    StopRain();
    if (EnergyHandler* energy = _energyHandler.get()) energy->CheckLife();
    // Energy is read after CheckLife. At 0 the panel stays open with its other choices; at 1 or
    // more play goes on.
    if (PlayerData::currentPlayerEnergy() > 0) DeactivateGameOver(true);
}

// Does nothing for false. For true it hides the panel and closes it on the stack before the level
// resumes.
void QuizGameOver::DeactivateGameOver(bool a) {
    if (!a) return;
    SetCanvasGroup(nodePtr(), false);
    // Play goes on: the back key pauses again instead of leaving the level.
    SetIsOpen(false);
    if (platform::Button* playOn = playOnButton.get()) playOn->node().SetActive(false);
    if (EnergyHandler* energy = _energyHandler.get()) energy->CheckLife();
    if (GameControl* control = _gameControl.get()) control->ResumeAfterFailure();
    if (!GameControl::levelPackage.isClear())
        if (GameControl* control = _gameControl.get()) control->PlayMusic();
}

void QuizGameOver::OnPlayOnButtonClick() {
    // Tests the energy again, because it may have changed since OnFrame last showed the button.
    if (!isOpen() || PlayerData::currentPlayerEnergy() <= 0) return;
    SoundLinks::PlayButtonSound();
    StopRain();
    DeactivateGameOver(true);
}

// Shares like OnShareButtonClick but leaves the panel open whatever the energy, since there is no
// failed level to resume.
void QuizGameOver::OnLevelCompleteShareButtonClick(bool isCoin) {
    (void)isCoin;
    ScreenshotSharer* sharer = ShareLinks::sharer();
    if ((sharer && sharer->isBusy()) || SpentThisFrame()) return;
    if (GameControl* control = _gameControl.get()) {
        control->OnShareButtonClick();
        Log::Info("Opening Native Share..");
    } else {
        Log::Error("Game Control is null!");
    }
    StopRain();
    if (EnergyHandler* energy = _energyHandler.get()) energy->CheckLife();
}

void QuizGameOver::OnBuyMaxEnergyClick() {
    if (SpentThisFrame()) return;
    if (PlayerData::CheckCoinStatus(SpendCoinType::BuyMaxEnergy)) {
        SoundLinks::PlayButtonSound();
        // Without an energy handler the purchase goes directly to PlayerData, so the button still
        // works.
        if (EnergyHandler* energy = _energyHandler.get()) energy->OnBuyMaxEnergy();
        else PlayerData::BuyMaxEnergyWithCoin();
        StopRain();
        DeactivateGameOver(true);
        return;
    }
    Log::Info("Call shop manager");
    // Short of coins, the shop is called and this panel stays open; energy gained meanwhile brings
    // up the play-on button through OnFrame.
    if (ShopManager* shop = shopManager.get()) shop->onCallShopUI.Raise();
    else Log::Warning("Shop manager is null!");
}

void QuizGameOver::Register(platform::TypeRegistry& r) {
    // Names GameOverPopUp as the base type, and lists OnShareButtonClick again so that the name is
    // bound to this class's version.
    r.Type<QuizGameOver, Menu::GameOverPopUp>("QuizGameOver")
        .Field("energyIcon", &QuizGameOver::energyIcon)
        .Field("coinIcon", &QuizGameOver::coinIcon)
        .Field("videoActiveSprite", &QuizGameOver::videoActiveSprite)
        .Field("disbledVideoSprite", &QuizGameOver::disbledVideoSprite)
        .Field("shopManager", &QuizGameOver::shopManager)
        .Field("buyMaxEnergyButton", &QuizGameOver::buyMaxEnergyButton)
        .Field("watchVideoButton", &QuizGameOver::watchVideoButton)
        .Field("levelCompleteShareButton", &QuizGameOver::levelCompleteShareButton)
        .Field("playOnButton", &QuizGameOver::playOnButton)
        .Field("restartNote", &QuizGameOver::restartNote)
        .Field("gameOverParticle", &QuizGameOver::gameOverParticle)
        .Operation("OnShareButtonClick", &QuizGameOver::OnShareButtonClick)
        .Operation("OnLevelCompleteShareButtonClick", &QuizGameOver::OnLevelCompleteShareButtonClick)
        .Operation("OnBuyMaxEnergyClick", &QuizGameOver::OnBuyMaxEnergyClick)
        .Operation("OnPlayOnButtonClick", &QuizGameOver::OnPlayOnButtonClick)
        .Operation("BackToMenu", &QuizGameOver::BackToMenu);
}

}  // namespace Orvex::Lumiray
