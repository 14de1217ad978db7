// SubmitForm: the question form scene "submit soal". The player types a name and an idea,
// picks a category from the grid and sends them as an HTML form to the question-collection
// server; a notice banner says whether it went through. Owner of the scene's energy popup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "links/back_key.h"
#include "links/popups.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"

namespace platform {
class Button;
class InputField;
class Node;
class Text;
class UiGroup;
class GridLayoutGroup;
}  // namespace platform

namespace Orvex::Lumiray {

class SubmitForm : public platform::Component, public EnergyPopupOwner, public BackHandler {
public:
    static constexpr const char* _menuMusicSound = "Lumiray - Main Menu Pendek";
    static constexpr const char* kFormPath = "/submitForm.php";

    SubmitForm();

    // The three notice texts are public data, not literals in the code, so a scene can replace
    // them. Code that checks the banner should compare with these fields, as the form tests do.
    std::string successWords = "Terima kasih! Soalmu sudah terkirim.";
    std::string failedWords = "Gagal mengirim soal. Coba lagi nanti, ya.";
    std::string incompleteWords = "Isi nama, ide soal, dan pilih kategori dulu.";
    platform::Handle<platform::Node> loadingScreen;
    platform::Handle<platform::InputField> nameInput;
    platform::Handle<platform::InputField> ideaInput;
    platform::Handle<platform::Button> submitButton;
    platform::Handle<platform::Button> backButton;
    platform::Handle<platform::UiGroup> notify;
    platform::SpritePath defaultSprite;
    platform::SpritePath selectedSprite;
    platform::Handle<platform::Node> categoryParent;
    platform::Handle<platform::Node> warungPanel;
    std::vector<platform::Handle<platform::Text>> coinTextList;
    platform::Handle<platform::Node> energyShopPopUp;
    platform::Handle<platform::Node> _energyHUD;
    std::string url;  // formHost + kFormPath

    static SubmitForm* instance() { return _instance.get(); }
    bool isPopUpActive() const { return _isPopUpActive; }
    // Writes the flag alone: it neither opens nor closes the popup node. The popup callbacks below
    // write the same flag, so the last writer wins.
    void SetIsPopUpActive(bool on) { _isPopUpActive = on; }
    bool isPopUpTranslating() const override { return _isPopUpTranslating; }
    // Kept apart from the active flag, because a popup can be open and still sliding. Setting one
    // leaves the other as it was.
    void SetIsPopUpTranslating(bool moving) override { _isPopUpTranslating = moving; }

    // EnergyPopupOwner
    bool IsEnergyPopupOpen() const override { return _isPopUpActive; }
    // Raised when the popup starts to open, not when it has arrived, so the form already counts as
    // covered during the slide.
    void OnEnergyPopupOpening() override { _isPopUpActive = true; }
    void OnEnergyPopupClosed() override { _isPopUpActive = false; }

    void OnCategoryButtonClick(int id);
    void OnSubmitButtonClick();
    void OnBackButtonClick();
    void PlaySFXButton();
    // The add-energy button: opens the energy popup over the form.
    void OnBuyEnergyButtonClick();

    // Zero-based: a tap on the third button of the grid gives 2. The value is -1 while nothing is
    // chosen.
    int categoryId() const { return _categoryId; }
    // A reference to the member itself, valid only as long as the form lives; copy the list if it
    // must outlast the scene.
    const std::vector<platform::Handle<platform::Button>>& categoryButtons() const { return _categoryButton; }
    bool isSending() const { return _isSending; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    // The back key with no popup open: back to the menu.
    bool OnBackKey() override;
    // The coin labels follow PlayerData::coinsChanged.
    void ShowCoins(int coin);

    static void Register(platform::TypeRegistry& r);

private:
    // A routine, so the request runs across frames; _isSending tells other code that it has not
    // finished.
    platform::Routine Send();
    void ShowBanner();
    void SetNotice(const std::string& text);
    void ResetCategoryButtons();

    // Static and inline, so the header alone defines the one handle that instance() reads.
    static inline platform::Handle<SubmitForm> _instance;
    std::vector<platform::Handle<platform::Button>> _categoryButton;
    platform::Handle<platform::Component> _energyShop;
    platform::Handle<platform::Text> _notifyText;
    bool _isPopUpActive = false;
    bool _isPopUpTranslating = false;
    bool _isSending = false;
    std::string _name;
    std::string _idea;
    // -1 cannot clash with a real choice, since the first category is 0. Test it against -1, not
    // for truth: 0 is a valid category.
    int _categoryId = -1;
};

}  // namespace Orvex::Lumiray
