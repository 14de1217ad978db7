/*
 * Runs the popup that offers energy for coins, a video or a share, and hands over to the coin shop
 * when the coins do not suffice. OnFirstFrame looks up the icons and labels inside the buttons,
 * and OnFrame then brings buttons and rewards in line with the player's energy. Opening and
 * closing go through the slide functions, while a popup owner, if one is registered, is told of
 * both and decides what counts as open. Purchases and share rewards end in PlayerData, with the
 * energy handler taking part when it exists.
 */
#include "panels/energy_shop_pop_up.h"

#include "energy/energy_handler.h"
#include "links/popups.h"
#include "links/share.h"
#include "links/sound.h"
#include "panels/shop_manager.h"
#include "platform/core/data_dir.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/player_data.h"
#include "sliding/slide.h"

namespace Orvex::Lumiray {

using Data::PlayerData;
using platform::Log;
using platform::OnChild;

namespace {

// A missing button becomes a null node, so OnFirstFrame can pass one pointer on to its child
// lookups.
platform::Node* NodeOf(platform::Button* button) { return button ? button->nodePtr() : nullptr; }

}  // namespace

// The owner's answer takes precedence over the popup's own shown state, which counts only when no
// owner is registered.
bool EnergyShopPopUp::isOpened() const {
    if (EnergyPopupOwner* owner = PopupLinks::popupOwner()) return owner->IsEnergyPopupOpen();
    return isShown();
}

// Prefers the button set on this popup and falls back to the energy handler's; null when there is
// neither.
platform::Button* EnergyShopPopUp::plus() const {
    if (platform::Button* button = plusButton.get()) return button;
    EnergyHandler* energy = EnergyHandler::Instance();
    return energy ? energy->addEnergyButton.get() : nullptr;
}

// ---------------------------------------------------------------- lifecycle

void EnergyShopPopUp::OnCreate() { SetParent(); }

void EnergyShopPopUp::SetParent() { ParkHolder(); }

void EnergyShopPopUp::OnFirstFrame() {
    destinationPath = (platform::DataDir() / "screenshot.png").string();
    _isMaxEnergy = PlayerData::isEnergyMax();
    platform::Node* video = NodeOf(watchVideoButton.get());
    platform::Node* share = NodeOf(shareToFriendButton.get());
    // The layout of both offer buttons is fixed by index: child 1 carries the reward icon, and its
    // child 0 the text. Reordering these children breaks the lookup.
    _videoIcon.Reset(OnChild<platform::Image>(video, 1));
    _videoText.Reset(video && video->child(1) ? OnChild<platform::Text>(video->child(1), 0) : nullptr);
    _shareIcon.Reset(OnChild<platform::Image>(share, 1));
    _shareText.Reset(share && share->child(1) ? OnChild<platform::Text>(share->child(1), 0) : nullptr);
    // The share button always shares with the reward of the moment of the click.
    if (platform::Button* button = shareToFriendButton.get()) {
        // Replaces whatever handlers were bound before, so that a click does not run an older one
        // as well.
        button->onClick = platform::Callbacks();
        button->onClick.Add(this, &EnergyShopPopUp::OnShareToFriendClick);
    }
}

// With full energy the reward is 50 coins, otherwise 1 energy, and picture and label switch
// together. This runs every frame, so it writes only on a difference; a null icon or text is
// skipped.
void EnergyShopPopUp::ShowReward(platform::Image* icon, platform::Text* text) {
    const platform::SpritePath& picture = _isMaxEnergy ? coinIcon : energyIcon;
    if (icon && icon->sprite != picture) icon->SetSprite(picture.path);
    const char* label = _isMaxEnergy ? "+ 50" : "+ 1";
    if (text && text->text() != label) text->SetText(label);
}

void EnergyShopPopUp::OnFrame() {
    // Read anew each frame, before anything below uses it, because energy can change while the
    // popup is open.
    _isMaxEnergy = PlayerData::currentPlayerEnergy() >= PlayerData::maxEnergy;
    const bool open = isOpened();

    if (platform::Button* buy = buyEnergyButton.get()) {
        SetInteractable(buy, !_isMaxEnergy && open);
        // Here the picture follows energy alone, not whether the popup is open. With 3 of 5 energy
        // and a closed popup, SetInteractable turns the button off with the locked picture, and
        // this puts the active one back in the same frame.
        if (auto* image = buy->node().GetComponent<platform::Image>()) {
            const platform::SpritePath& picture = _isMaxEnergy ? lockedSprite : activeSprite;
            if (!picture.empty() && image->sprite != picture) image->SetSprite(picture.path);
        }
    }
    if (platform::Button* video = watchVideoButton.get()) {
        if (video->interactable != open) video->SetInteractable(open);
        ShowReward(_videoIcon.get(), _videoText.get());
    }
    if (platform::Button* share = shareToFriendButton.get()) {
        if (platform::Image* icon = _shareIcon.get()) {
            // Availability hides just the icon; whether the button can be pressed depends on the
            // share delay below.
            const bool available = PlayerData::isShareLevelAvailable();
            if (icon->node().activeSelf() != available) icon->node().SetActive(available);
        }
        const bool usable = !isShareDelay;
        if (share->interactable != usable) share->SetInteractable(usable);
        ShowReward(_shareIcon.get(), _shareText.get());
    }

}

// Shows the holder again if the popup counts as open while its node is inactive; it does not start
// a slide.
void EnergyShopPopUp::CheckActive() {
    if (!isOpened()) return;
    if (platform::Node* h = holder(); h && !h->activeSelf()) h->SetActive(true);
}

// Acts on a change of state only, so calling it each frame is cheap, but it does not refresh the
// picture of a button already in that state. Child 2 of the button is shown just while it is on.
void EnergyShopPopUp::SetInteractable(platform::Button* button, bool on) {
    if (!button || button->interactable == on) return;
    button->SetInteractable(on);
    if (auto* image = button->node().GetComponent<platform::Image>()) {
        const platform::SpritePath& picture = on ? activeSprite : lockedSprite;
        if (!picture.empty()) image->SetSprite(picture.path);
    }
    if (platform::Node* mark = button->node().child(2)) mark->SetActive(on);
}

// ---------------------------------------------------------------- open and close

void EnergyShopPopUp::OnPlusEnergyButtonClick() {
    if (isOpened() || isTranslating()) return;
    // Checked before the slide, so that the owner is not told of an opening that cannot happen.
    if (!holder()) {
        Log::Warning("Energy popup has no holder to slide");
        return;
    }
    SlideIn(Click::Silent);
    if (EnergyPopupOwner* owner = PopupLinks::popupOwner()) owner->OnEnergyPopupOpening();
}

void EnergyShopPopUp::OnCloseButtonClick() {
    if (isTranslating() || !isOpened()) return;
    SlideOut(Click::Sound, [] {
        // The owner is looked up when the callback runs and not when the slide begins, so no
        // pointer is held in between.
        if (EnergyPopupOwner* owner = PopupLinks::popupOwner()) owner->OnEnergyPopupClosed();
    });
}

// The coin shop takes over: the popup gives the scene's state back at once and slides out
// beside the shop (the shared sliding flag stays the shop's), so the shop can open.
void EnergyShopPopUp::HandOverToShop() {
    if (EnergyPopupOwner* owner = PopupLinks::popupOwner()) owner->OnEnergyPopupClosed();
    SlideAway();
}

// ---------------------------------------------------------------- offers

void EnergyShopPopUp::OnBuyEnergyButtonClick() {
    if (!isOpened() || isTranslating()) return;
    platform::Engine* engine = node().engine();
    const std::uint64_t frame = engine ? engine->frameCount() : 0;
    // If the first tap in frame 812 stores 812, another in that frame stops here, while one in
    // frame 813 goes on.
    if (frame == _boughtFrame) return;  // a second tap in the same frame buys nothing
    if (PlayerData::CheckCoinStatus(SpendCoinType::BuyEnergy)) {
        // Full energy ends the call before the frame is recorded: no coins are spent, and the shop
        // is not opened either.
        if (PlayerData::isEnergyMax()) return;
        _boughtFrame = frame;
        EnergyPopupOwner* owner = PopupLinks::popupOwner();
        if (owner && owner->PlaysBuySound())
            SoundLinks::PlayButtonSound();
        // Exactly one of the two branches makes the purchase; the direct call stands in when there
        // is no handler.
        if (EnergyHandler* energy = EnergyHandler::Instance()) {
            energy->OnBuyEnergyClick();
        } else {
            Log::Info("Energy Handler haven't initiated.");
            PlayerData::BuyEnergyWithCoin();
        }
        return;
    }
    ShopManager* shop = shopManager.get();
    if (!shop) {
        Log::Warning("Energy popup has no coin shop");
        return;
    }
    // Must come before the handover, otherwise the popup would slide away for a shop that is
    // already moving.
    if (shop->isTranslating()) return;
    HandOverToShop();
    shop->onCallShopUI.Raise();
}

// Sends the screenshot and pays coins or energy according to isCoin. Each early return comes
// before both steps, so a press during the delay, without a sharer or while one is busy, neither
// shares nor pays. The path is set in OnFirstFrame.
void EnergyShopPopUp::OnShareButtonClick(bool isCoin) {
    if (isShareDelay) return;
    ScreenshotSharer* sharer = ShareLinks::sharer();
    if (!sharer) {
        Log::Warning("Screenshot share is not available: nothing shared, no bonus");
        return;
    }
    if (sharer->isBusy()) return;  // the first press is being shared (and paid)
    Log::Info("Opening Native Share..");
    SoundLinks::PlayButtonSound();
    sharer->Share(destinationPath, titleShareText, contentShareText);
    if (isCoin) PlayerData::GetCoinWithShare();
    else PlayerData::GetEnergyWithShare();
    // Comes after the reward, so the handler checks the energy as it stands with the bonus.
    if (EnergyHandler* energy = EnergyHandler::Instance()) energy->CheckLife();
}

// The strings are the names by which layout data sets fields and calls operations, so renaming one
// breaks layouts that use it, even though the code still compiles. SlideFields adds the fields of
// the slide itself.
void EnergyShopPopUp::Register(platform::TypeRegistry& r) {
    auto type = r.Type<EnergyShopPopUp>("EnergyShopPopUp");
    type.Field("contentShareText", &EnergyShopPopUp::contentShareText)
        .Field("titleShareText", &EnergyShopPopUp::titleShareText);
    SlideFields(type);
    type.Field("plusButton", &EnergyShopPopUp::plusButton)
        .Field("activeSprite", &EnergyShopPopUp::activeSprite)
        .Field("lockedSprite", &EnergyShopPopUp::lockedSprite)
        .Field("shopManager", &EnergyShopPopUp::shopManager)
        .Field("buyEnergyButton", &EnergyShopPopUp::buyEnergyButton)
        .Field("watchVideoButton", &EnergyShopPopUp::watchVideoButton)
        .Field("shareToFriendButton", &EnergyShopPopUp::shareToFriendButton)
        .Field("coinIcon", &EnergyShopPopUp::coinIcon)
        .Field("energyIcon", &EnergyShopPopUp::energyIcon)
        .Operation("OnPlusEnergyButtonClick", &EnergyShopPopUp::OnPlusEnergyButtonClick)
        .Operation("OnCloseButtonClick", &EnergyShopPopUp::OnCloseButtonClick)
        .Operation("OnBuyEnergyButtonClick", &EnergyShopPopUp::OnBuyEnergyButtonClick)
        .Operation("OnShareButtonClick", &EnergyShopPopUp::OnShareButtonClick)
        .Operation("OnShareToFriendClick", &EnergyShopPopUp::OnShareToFriendClick)
        .Operation("SetParent", &EnergyShopPopUp::SetParent)
        .Operation("CheckActive", &EnergyShopPopUp::CheckActive);
}

}  // namespace Orvex::Lumiray
