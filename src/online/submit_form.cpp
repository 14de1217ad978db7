/*
 * Runs the question form from set-up to the answer of the server. Creation claims the scene-wide
 * roles (instance, energy popup owner, back action), and the first frame wires buttons, energy
 * display and category grid. A submit click checks the input, locks the button and starts a
 * routine that posts the form and polls for the answer once per frame. The sending flag blocks a
 * second submit and the energy popup meanwhile, and the notice banner's fade unlocks the button
 * again.
 */
#include "online/submit_form.h"

#include "energy/energy_handler.h"
#include "links/popups.h"
#include "links/sound.h"
#include "online/online_feed.h"
#include "platform/config/build_settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "progress/player_data.h"
#include "sliding/panel_stack.h"

namespace Orvex::Lumiray {

namespace {

// Keeps inner blanks: "  a b " has its first non-blank at 2 and its last at 4, so 4 - 2 + 1 = 3
// characters remain. Blank-only or empty text gives "", which the submit check counts as missing.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Calls a registered no-argument operation of a component of another subsystem, if it has one.
void CallOperation(platform::Component* component, std::string_view name) {
    // The operation is looked up by its registered name, and the first overload without an
    // argument runs. A null component or an unknown name does nothing and reports nothing, so a
    // renamed operation fails silently here.
    if (!component || !component->type()) return;
    for (const auto* op : component->type()->FindOperations(name))
        if (op->arg == platform::ArgKind::None) {
            op->call(*component, {});
            return;
        }
}

}  // namespace

SubmitForm::SubmitForm()
    : url(platform::BuildSettings::String("game.servers.formHost", "http://127.0.0.1:8780") + kFormPath) {}

void SubmitForm::OnCreate() {
    // Subscribing covers later changes only; the direct call below fills the labels with the
    // current balance.
    Data::PlayerData::coinsChanged.Add(this, &SubmitForm::ShowCoins);
    ShowCoins(Data::PlayerData::playerCoin());
    _instance.Reset(this);
    PopupLinks::energyPopupOwner.Reset(this);
    Panels::SetSceneBackAction(*this);
    // The shop panel is looked for on the first child alone. Without one, _energyShop stays empty
    // and the add-energy button just logs.
    if (energyShopPopUp && energyShopPopUp->childCount() > 0) {
        platform::Node* popup = energyShopPopUp->child(0);
        for (const auto& c : popup->components())
            if (dynamic_cast<EnergyShopPanel*>(c.get())) _energyShop.Reset(c.get());
    }
}

void SubmitForm::OnDestroy() {
    Data::PlayerData::coinsChanged.Remove(this, &SubmitForm::ShowCoins);
    // Cleared only while it still points here, so a form created before this one is destroyed
    // keeps its own registration; the popup owner below follows the same rule.
    if (_instance.get() == this) _instance.Reset(nullptr);
    if (PopupLinks::energyPopupOwner.get() == this) PopupLinks::energyPopupOwner.Reset(nullptr);
    Panels::ClearSceneBackAction(*this);
}

void SubmitForm::OnFirstFrame() {
    if (loadingScreen && loadingScreen->activeSelf()) loadingScreen->SetActive(false);
    if (CampaignSound* sound = SoundLinks::sound()) {
        // Music starts only when nothing plays or another clip does, so arriving with the main
        // menu track running does not restart it.
        if (!sound->isPlayingBGMusic() || !sound->IsHasSameClip(MusicType::MAIN_MENU)) sound->PlayMusic(MusicType::MAIN_MENU, true);
    }
    if (EnergyHandler* energy = EnergyHandler::Instance()) {
        platform::Node* hud = _energyHUD.get();
        // Child order matters: the second child must carry the button and the third the text.
        if (hud && hud->childCount() >= 3) {
            energy->WireDisplay(hud->child(0), hud->child(1)->GetComponent<platform::Button>(),
                                hud->child(2)->GetComponent<platform::Text>(), energyShopPopUp.get());
        } else {
            platform::Log::Warning("Submit form: the energy display needs three children");
        }
    } else {
        platform::Log::Info("Energy handler is null!");
    }
    if (submitButton) submitButton->onClick.Add(this, &SubmitForm::OnSubmitButtonClick);
    if (backButton) backButton->onClick.Add(this, &SubmitForm::OnBackButtonClick);
    // A text that is already set wins; otherwise the banner's first child supplies it.
    if (!_notifyText && notify && notify->node().childCount() > 0)
        _notifyText.Reset(notify->node().child(0)->GetComponent<platform::Text>());
    CallOperation(_energyShop.get(), "SetParent");
    if (categoryParent) {
        if (auto* grid = categoryParent->GetComponent<platform::GridLayoutGroup>()) {
            grid->constraint = platform::GridConstraint::FixedColumnCount;
            grid->constraintCount = 2;
            // Half the width less one gap: at width 600 and spacing 20 a cell is 280, and two
            // cells with their gap take 580.
            grid->cellSize.x = categoryParent->size().x / 2 - grid->spacing.x;
        }
        // Category ids are positions in this list, so children without a button take no number,
        // and reordering the buttons changes the category sent.
        _categoryButton.clear();
        for (const auto& child : categoryParent->children())
            if (auto* button = child->GetComponent<platform::Button>()) _categoryButton.emplace_back(button);
    }
}

bool SubmitForm::OnBackKey() {
    // With the popup open the key is not consumed and the form stays.
    if (_isPopUpActive) return false;
    platform::Log::Info("Back to menu");
    OnBackButtonClick();
    return true;
}

void SubmitForm::ShowCoins(int coin) {
    const std::string coins = std::to_string(coin);
    for (const auto& text : coinTextList)
        if (text && text->text() != coins) text->SetText(coins);
}

void SubmitForm::PlaySFXButton() {
    SoundLinks::PlayButtonSound();
}

void SubmitForm::OnBuyEnergyButtonClick() {
    if (_isPopUpTranslating || _isPopUpActive || _isSending) return;
    if (!_energyShop) {
        platform::Log::Info("Energy popup is missing");
        return;
    }
    PlaySFXButton();
    // The popup slides in and tells this scene's owner (this form) that it opens.
    CallOperation(_energyShop.get(), "OnPlusEnergyButtonClick");
}

void SubmitForm::OnBackButtonClick() {
    PlaySFXButton();
    engine()->LoadScene("Main Menu");
}

void SubmitForm::OnCategoryButtonClick(int id) {
    PlaySFXButton();
    // The id is kept for the post. With id 1, the second button is disabled and gets the selected
    // sprite, while the others become clickable with the default one.
    _categoryId = id;
    for (std::size_t i = 0; i < _categoryButton.size(); ++i) {
        platform::Button* button = _categoryButton[i].get();
        if (!button) continue;
        const bool chosen = static_cast<int>(i) == id;
        button->SetInteractable(!chosen);
        if (auto* image = button->node().GetComponent<platform::Image>())
            image->SetSprite(chosen ? selectedSprite.path : defaultSprite.path);
    }
}

void SubmitForm::ResetCategoryButtons() {
    for (const auto& handle : _categoryButton) {
        platform::Button* button = handle.get();
        if (!button) continue;
        button->SetInteractable(true);
        if (auto* image = button->node().GetComponent<platform::Image>()) image->SetSprite(defaultSprite.path);
    }
}

void SubmitForm::SetNotice(const std::string& text) {
    if (_notifyText) _notifyText->SetText(text);
}

void SubmitForm::ShowBanner() {
    if (!notify) {
        // With no banner there is no fade to unlock the button, so it is unlocked at once.
        if (submitButton) submitButton->SetInteractable(true);
        return;
    }
    // An earlier fade still running would go on dimming the new notice.
    platform::Tweens::Kill(notify->node());
    notify->alpha = 1;
    // The notice stays full for 1 s and fades over 1.5 s, so submit is clickable again after about
    // 2.5 s.
    platform::Tweens::Fade(*notify, 0, 1.5f).Delay(1).Owner(*this).OnComplete([this] {
        if (submitButton) submitButton->SetInteractable(true);
    });
}

void SubmitForm::OnSubmitButtonClick() {
    if (_isSending) return;
    PlaySFXButton();
    if (submitButton) submitButton->SetInteractable(false);
    // Name and idea are copied at the click, so the routine sends these values whatever the fields
    // hold later.
    _name = Trim(nameInput ? nameInput->text() : "");
    _idea = Trim(ideaInput ? ideaInput->text() : "");
    // -1 means no category picked. This early exit keeps the typed text and the chosen category.
    if (_name.empty() || _idea.empty() || _categoryId == -1) {
        platform::Log::Info("sapi!");
        SetNotice(incompleteWords);
        ShowBanner();
        return;
    }
    if (loadingScreen) loadingScreen->SetActive(true);
    // Success words are set in advance but not shown yet; a failed answer replaces them before the
    // banner appears.
    SetNotice(successWords);
    _isSending = true;
    StartRoutine(Send());
    // Only the buttons' look is reset; _categoryId must survive until the routine has built the
    // body.
    ResetCategoryButtons();
}

platform::Routine SubmitForm::Send() {
    co_await platform::WaitEndOfFrame();
    platform::OutgoingRequest post;
    post.method = "POST";
    post.url = url;
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = platform::Http::FormEncode({{"name", _name}, {"idea", _idea}, {"category", std::to_string(_categoryId)}});
    post.maxBodyBytes = 64 * 1024;
    auto task = Feed::FeedClient().SendAsync(std::move(post));
    while (!task->IsDone()) co_await platform::NextFrame{};
    const platform::HttpResponse& answer = task->Response();
    platform::Log::Info(answer.body);
    // A refusal or a server fault is not a sent question: only a 2xx answer counts.
    if (std::string error = Feed::DownloadError(answer); !error.empty()) {
        platform::Log::Info(error);
        SetNotice(failedWords);
        ShowBanner();
    } else {
        ShowBanner();
        platform::Log::Info("data has been sent.");
        // Fields are emptied only after success, so a failed question can be sent again without
        // retyping.
        if (nameInput) nameInput->SetText("");
        if (ideaInput) ideaInput->SetText("");
    }
    // Reset after success and failure alike, matching the buttons already reset at the click; a
    // retry needs a new pick.
    _categoryId = -1;
    _isSending = false;
    if (loadingScreen) loadingScreen->SetActive(false);
}

void SubmitForm::Register(platform::TypeRegistry& r) {
    // The strings are the lookup keys for fields and operations, so they must stay in step with
    // whatever refers to them by name.
    r.Type<SubmitForm>("SubmitForm")
        .Field("successWords", &SubmitForm::successWords)
        .Field("failedWords", &SubmitForm::failedWords)
        .Field("incompleteWords", &SubmitForm::incompleteWords)
        .Field("loadingScreen", &SubmitForm::loadingScreen)
        .Field("nameInput", &SubmitForm::nameInput)
        .Field("ideaInput", &SubmitForm::ideaInput)
        .Field("submitButton", &SubmitForm::submitButton)
        .Field("backButton", &SubmitForm::backButton)
        .Field("notify", &SubmitForm::notify)
        .Field("defaultSprite", &SubmitForm::defaultSprite)
        .Field("selectedSprite", &SubmitForm::selectedSprite)
        .Field("categoryParent", &SubmitForm::categoryParent)
        .Field("warungPanel", &SubmitForm::warungPanel)
        .Field("coinTextList", &SubmitForm::coinTextList)
        .Field("energyShopPopUp", &SubmitForm::energyShopPopUp)
        .Field("_energyHUD", &SubmitForm::_energyHUD)
        .Field("url", &SubmitForm::url)
        .Operation("OnCategoryButtonClick", &SubmitForm::OnCategoryButtonClick)
        .Operation("OnSubmitButtonClick", &SubmitForm::OnSubmitButtonClick)
        .Operation("OnBackButtonClick", &SubmitForm::OnBackButtonClick)
        .Operation("PlaySFXButton", &SubmitForm::PlaySFXButton)
        .Operation("OnBuyEnergyButtonClick", &SubmitForm::OnBuyEnergyButtonClick);
}

}  // namespace Orvex::Lumiray
