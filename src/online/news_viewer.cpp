/*
 * Builds the news pages and runs the panel that shows them. A viewer waits until both feed
 * requests are loaded, makes one NewsItem page per entry and reports itself loaded; the highlights
 * viewer also leaves out pages marked as seen. The controller starts the highlights viewer on its
 * first frame, opens the panel by itself if pages came out, and builds the regular news when
 * DisplayNews asks for it. Opening saves the menu's state and closing hands it back, with the seen
 * marks stored on a normal close.
 */
#include "online/news_viewer.h"

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/store/settings.h"
#include "platform/system/system_services.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_group.h"
#include "progress/stored_keys.h"

#include <cstring>

namespace Orvex::Lumiray {

// The build stops if this prefix and the one in the stored keys drift apart, since the marks would
// then be saved under keys the rest of the game does not know.
static_assert(std::string_view(NewsViewer::SAVE_NEWS_SEEN_PREFIX) == Data::StoredKeys::newsPrefix);

namespace {

void Show(const platform::Handle<platform::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// One key per page: id 7 gives the prefix followed by 7.
std::string SeenKey(int id) { return std::string(NewsViewer::SAVE_NEWS_SEEN_PREFIX) + std::to_string(id); }

}  // namespace

// ---- NewsItem

platform::Vec2 NewsItem::FittedSize(platform::Vec2 picture, platform::Vec2 widget) {
    // The longer side is fitted to the widget and the other follows in proportion: 800x400 in a
    // 400x400 widget gives s = 2 and 400x200. A square picture, or a widget without extent on that
    // side, keeps s at 1 and so the picture's own size.
    float s = 1;
    if (picture.x > picture.y && widget.x > 0) s = picture.x / widget.x;
    else if (picture.y > picture.x && widget.y > 0) s = picture.y / widget.y;
    return {picture.x / s, picture.y / s};
}

void NewsItem::SetNews(const NewsData& data, const Texture& newsImage) {
    if (NewsRawImage) {
        // A picture without pixels is treated like one that failed to load.
        if (newsImage && newsImage->width > 0 && newsImage->height > 0) {
            platform::Node& widget = NewsRawImage->node();
            const platform::Vec2 size =
                FittedSize({static_cast<float>(newsImage->width), static_cast<float>(newsImage->height)}, widget.size());
            NewsRawImage->SetTexture(newsImage);
            widget.SetSizeDelta(size);
            // Both outcomes set this holder, because later pages are instantiated from the first
            // page after it has been filled.
            Show(MissingPictureHolder, false);
        } else {
            // The picture failed: the page keeps its frame and says so instead of showing nothing.
            Show(MissingPictureHolder, true);
        }
    }
    _url = data.linkUrl();
    _id = data.id();
    _type = data.type();
    Show(CheckNowButtonHolder, !_url.empty());
    if (_type == 2) {
        Show(MoreGamesHolder, true);
        MoreGamesRequest* games = MoreGamesRequest::Instance();
        // WaitAndInit has waited for the games request too, so an absent GamesData here means that
        // no list could be read, and the row is not filled.
        if (games && games->GamesData && MoreGamesViewer) MoreGamesViewer->SetUpGames();
    } else {
        Show(MoreGamesHolder, false);
    }
}

void NewsItem::OKButtonClicked() {
    // The close may be refused, for example while the panel is sliding; the link is opened all the
    // same.
    if (NewsController* controller = NewsController::instance()) controller->OnCloseButtonClick();
    if (!_url.empty()) platform::SystemServices::Get().OpenUrl(_url);
}

void NewsItem::Register(platform::TypeRegistry& r) {
    r.Type<NewsItem>("NewsItem")
        .Field("NewsRawImage", &NewsItem::NewsRawImage)
        .Field("DontShowAgainIndicator", &NewsItem::DontShowAgainIndicator)
        .Field("CloseButtonHolder", &NewsItem::CloseButtonHolder)
        .Field("CheckNowButtonHolder", &NewsItem::CheckNowButtonHolder)
        .Field("DontShowAgainIndicatorHolder", &NewsItem::DontShowAgainIndicatorHolder)
        .Field("MoreGamesHolder", &NewsItem::MoreGamesHolder)
        .Field("MoreGamesViewer", &NewsItem::MoreGamesViewer)
        .Field("MissingPictureHolder", &NewsItem::MissingPictureHolder)
        .Field("OnCloseButtonClicked", &NewsItem::OnCloseButtonClicked)
        .Operation("OKButtonClicked", &NewsItem::OKButtonClicked)
        .Operation("CloseButtonClicked", &NewsItem::CloseButtonClicked);
}

// ---- NewsViewer

void NewsViewer::GenerateNews() {
    // Neither WaitAndInit nor InitNews clears _isWaitingData, so repeated calls do not build the
    // pages twice.
    if (_isLoaded || _isWaitingData) return;
    _isWaitingData = true;
    StartRoutine(WaitAndInit());
}

platform::Routine NewsViewer::WaitAndInit() {
    // A warning and no more: the wait below goes on, and a request that appears later still ends
    // it.
    if (!NewsRequest::Live() || !MoreGamesRequest::Instance())
        platform::Log::Warning("News viewer " + node().name() + ": the scene has no news or more-games request");
    // The requests are looked up again each frame, since either may be created or destroyed while
    // this waits. Both must be loaded because a page of type 2 fills its game slots as it is
    // built.
    auto ready = [] {
        NewsRequest* news = NewsRequest::Live();
        MoreGamesRequest* games = MoreGamesRequest::Instance();
        return news && news->IsLoaded() && games && games->IsLoaded();
    };
    while (!ready()) co_await platform::NextFrame{};
    InitNews();
}

void NewsViewer::InitNews() {
    _newsItems.clear();
    NewsRequest* request = NewsRequest::Instance();
    // An absent list leaves the viewer not loaded, which also keeps the controller's button off
    // for the highlights. A list that was read but is empty goes on and ends loaded, with the
    // empty page shown.
    if (!request || !request->NewsDatas) return;  // the download failed: stays not loaded
    const auto& pages = *request->NewsDatas;
    auto& store = platform::Settings::Plain();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Closing the panel stores 1 under this key; a missing key reads as 0 and the page is
        // built.
        if (IsHighlightNews && store.GetInt(SeenKey(pages[i].id()), 0) == 1) continue;
        if (!ItemParent) {
            platform::Log::Warning("News viewer " + node().name() + ": ItemParent is not set");
            break;
        }
        platform::Node* page = nullptr;
        // The layout is loaded for the first page alone. That page is kept in _item and the later
        // ones are instantiated from it, so _item is itself a page on show and not a hidden
        // template.
        if (!_item) {
            auto made = platform::Layouts::Instantiate(ItemResourcePath, *ItemParent);
            page = made.root();
            if (!page) {
                platform::Log::Warning("News viewer " + node().name() + ": cannot build " + ItemResourcePath);
                break;
            }
            _item.Reset(page);
        } else {
            page = engine()->Instantiate(*_item, ItemParent.get());
        }
        if (PageSelection && PageSelectionParent) {
            platform::Node* dot = engine()->Instantiate(*PageSelection, PageSelectionParent.get());
            // Switching the copy on lets the PageSelection template stay inactive in the scene.
            dot->SetActive(true);
        }
        NewsItem* item = page->GetComponent<NewsItem>();
        // The component may sit on the page's root or somewhere below it.
        if (!item) item = page->GetComponentInChildren<NewsItem>(true);
        if (!item) {
            platform::Log::Warning("News viewer " + node().name() + ": " + ItemResourcePath + " has no NewsItem");
            continue;
        }
        // Fewer pictures than pages is allowed: a page beyond the end gets null and shows its
        // missing-picture holder.
        item->SetNews(pages[i], i < request->NewsImages.size() ? request->NewsImages[i] : nullptr);
        if (!IsHighlightNews) Show(item->DontShowAgainIndicatorHolder, false);
        // "Jangan tampilkan lagi" means these highlights, not just the page on screen: ticking
        // it on one page ticks it on all of them, and closing stores every one.
        if (IsHighlightNews && item->DontShowAgainIndicator)
            item->DontShowAgainIndicator->onValueChanged.Add([viewer = platform::Handle<NewsViewer>(this)](bool on) {
                // The toggle may outlive the viewer, so the callback holds a handle and does
                // nothing once the viewer is gone.
                if (NewsViewer* v = viewer.get()) v->SetNeverShowAgain(on);
            });
        // A page's close button closes the panel it sits in.
        item->OnCloseButtonClicked.Add([] {
            // The controller is looked up at the click, not when the page is built, so the one
            // live at that moment is closed.
            if (NewsController* controller = NewsController::instance()) controller->OnCloseButtonClick();
        });
        _newsItems.emplace_back(item);
    }
    if (_newsItems.empty()) {
        Show(NewsEmptyPage, true);
        Show(PageSelectionParent, false);
    } else {
        Show(NewsEmptyPage, false);
        NewsController* controller = NewsController::instance();
        // The last page's close button becomes the panel's. Highlights and regular news write the
        // same controller field, so the viewer that finishes later decides it.
        NewsItem* last = _newsItems.back().get();
        if (controller && last->CloseButtonHolder) {
            controller->closeButton = last->CloseButtonHolder;
            controller->closeButton->SetActive(true);
        }
    }
    // Raised once after the whole list, also when no page was built, and before _isLoaded is set:
    // a handler that asks IsLoaded still gets false.
    OnPageAdded.Raise();
    _isLoaded = true;
}

void NewsViewer::SetNeverShowAgain(bool on) {
    // Setting the toggles with notification would run each one's callback, which calls this method
    // again.
    for (const auto& item : _newsItems)
        if (item && item->DontShowAgainIndicator) item->DontShowAgainIndicator->SetIsOnWithoutNotify(on);
}

void NewsViewer::CheckNeverShowAgain() {
    if (!IsHighlightNews) return;
    auto& store = platform::Settings::Plain();
    // Ticked pages are stored as 1. An unticked page writes nothing, so a mark from an earlier
    // session is not taken back here.
    for (const auto& item : _newsItems)
        if (item && item->DontShowAgainIndicator && item->DontShowAgainIndicator->isOn()) store.SetInt(SeenKey(item->Id()), 1);
}

void NewsViewer::Register(platform::TypeRegistry& r) {
    r.Type<NewsViewer>("NewsViewer")
        .Field("IsHighlightNews", &NewsViewer::IsHighlightNews)
        .Field("ItemResourcePath", &NewsViewer::ItemResourcePath)
        .Field("ItemParent", &NewsViewer::ItemParent)
        .Field("PageSelectionParent", &NewsViewer::PageSelectionParent)
        .Field("PageSelection", &NewsViewer::PageSelection)
        .Field("NewsEmptyPage", &NewsViewer::NewsEmptyPage)
        .Field("OnPageAdded", &NewsViewer::OnPageAdded)
        .Operation("GenerateNews", &NewsViewer::GenerateNews)
        .Operation("CheckNeverShowAgain", &NewsViewer::CheckNeverShowAgain);
}

// ---- NewsController

NewsController::NewsController() {
    moveDuration = 0.65f;
    closeDuration = 0.5f;
    closeEase = platform::Ease::InCirc;
}

// The newest controller takes the place of an older one, unlike the feed requests, where the later
// object destroys itself.
void NewsController::OnCreate() { _instance.Reset(this); }

void NewsController::OnDestroy() {
    // An older controller destroyed after a newer one was created must not clear the newer one's
    // entry.
    if (_instance.get() == this) _instance.Reset(nullptr);
}

void NewsController::SetButtonInteractable(bool on) {
    // Remembers the last value set, so that OnFrame touches the button only when the wanted value
    // differs.
    _buttonInteractable = on;
    if (NewsButton) NewsButton->SetInteractable(on);
}

void NewsController::OnFirstFrame() {
    // The button starts off; OnFrame turns it on once the highlights are loaded.
    if (NewsButton) SetButtonInteractable(false);
    if (parentGameObject) ParkHolder(parentGameObject.get());
    StartRoutine(StartUp());
}

platform::Routine NewsController::StartUp() {
    if (!HighlightNewsViewer) {
        platform::Log::Warning("News controller: no highlights viewer");
        co_return;
    }
    HighlightNewsViewer->GenerateNews();
    while (!HighlightNewsViewer || !HighlightNewsViewer->IsLoaded()) co_await platform::NextFrame{};
    if (isHighLightLoaded) co_return;
    // Set before the wait for Blocked, so the automatic opening is already used up while it is
    // still held back.
    isHighLightLoaded = true;
    if (HighlightNewsViewer->NewsCount() > 0) {
        // Highlights that arrive while the quit dialog or another popup is up wait for it.
        while (Blocked()) co_await platform::NextFrame{};
        // The content is chosen before the panel moves, so the highlights are in place as it
        // slides in.
        ShowNewsContent(true);
        OnNewsButtonClicked();
    }
}

void NewsController::OnFrame() {
    const bool loaded = HighlightNewsViewer && HighlightNewsViewer->IsLoaded();
    if (loaded != _buttonInteractable && NewsButton) SetButtonInteractable(loaded);
}

bool NewsController::OnBackKey() {
    // False means the news panel is not the open page. In the news state the result is true even
    // when the close is refused because the panel is still moving.
    if (!menu.menuState || menu.menuState() != menu.newsPopUpState) return false;
    OnCloseButtonClick();
    return true;
}

void NewsController::ShowNewsContent(bool isHighlight) {
    Show(highlightContent, isHighlight);
    Show(highlightSelectionPage, isHighlight);
    Show(newsContent, !isHighlight);
    Show(newsSelectionPage, !isHighlight);
}

platform::Routine NewsController::ShowRegular() {
    // Until the regular pages are loaded the panel keeps what it shows; the switch comes after the
    // wait. On later visits GenerateNews returns at once and the content changes without a delay.
    NewsViewer->GenerateNews();
    while (!NewsViewer || !NewsViewer->IsLoaded()) co_await platform::NextFrame{};
    ShowNewsContent(false);
}

void NewsController::DisplayNews() {
    // ShowRegular uses the viewer at once, so a missing one is caught before the routine starts.
    if (!NewsViewer) {
        platform::Log::Warning("News controller: no news viewer");
        return;
    }
    StartRoutine(ShowRegular());
}

// Not while the panel slides, nor while the quit dialog shows at all (fading in or out) or
// another popup holds the menu: the one that closes would hand the menu a stale state.
bool NewsController::Blocked() const {
    // The quit dialog blocks at any visible alpha, so 0.1 near the end of its fade still counts.
    // An unset mayOpen does not block; the callbacks in menu are optional and are tested before
    // use throughout this class.
    return isMoving() || (quitMenu && quitMenu->alpha > 0) || (menu.mayOpen && !menu.mayOpen());
}

void NewsController::OnNewsButtonClicked() {
    if (Blocked() || !parentGameObject || !holder()) return;
    if (!parentGameObject->activeInHierarchy()) parentGameObject->SetActive(true);
    SetButtonInteractable(false);
    // Read before the news state is set on the next line; the other way round, closing would hand
    // back the news state itself. Without a callback the saved state is 0.
    _lastState = menu.menuState ? menu.menuState() : 0;
    if (menu.setMenuState) menu.setMenuState(menu.newsPopUpState);
    SlideIn(Click::Silent);
}

void NewsController::SlideOut(bool storeMarks, std::function<void()> after) {
    // The sound is played here, which is why the base panel is told to slide with Click::Silent.
    if (menu.playSfxButton) menu.playSfxButton();
    // The marks are stored as the close begins, without waiting for the slide to end.
    if (storeMarks && HighlightNewsViewer) HighlightNewsViewer->CheckNeverShowAgain();
    if (!storeMarks && settingMenu) {
        // The settings popup closes first (it acts only while the menu is in its settings state).
        if (const auto* type = settingMenu->type())
            for (const auto* op : type->FindOperations("OnCloseButtonClick"))
                if (op->arg == platform::ArgKind::None) {
                    // The settings popup is reached through its registered type by operation name,
                    // so this code needs no knowledge of its class. The first overload without an
                    // argument is called, and the break keeps it to one call.
                    op->call(*settingMenu, {});
                    break;
                }
    }
    SlidingPanel::SlideOut(Click::Silent, [this, after = std::move(after)] {
        // Only the news state is handed back: a page opened meanwhile keeps its own.
        if (menu.setMenuState && (!menu.menuState || menu.menuState() == menu.newsPopUpState))
            menu.setMenuState(_lastState);
        SetButtonInteractable(true);
        // Runs last, so the shop opens after the panel has gone and the menu's state has been
        // handed back.
        if (after) after();
    });
}

void NewsController::OnCloseButtonClick() {
    // A second click during the slide is dropped here; it would start another SlideOut over the
    // running one.
    if (!holder() || isMoving()) return;
    if (menu.menuState && menu.menuState() != menu.newsPopUpState) return;
    SlideOut(true, nullptr);
}

void NewsController::CallShopMenu() {
    if (!holder() || isMoving()) return;
    if (menu.menuState && menu.menuState() != menu.newsPopUpState) return;
    // False leaves the seen marks unstored and closes the settings popup instead; the shop opens
    // once the slide has ended.
    SlideOut(false, [] {
        if (menu.openShop) menu.openShop();
    });
}

void NewsController::Register(platform::TypeRegistry& r) {
    auto type = r.Type<NewsController>("NewsController");
    SlideFields(type);
    type.Field("NewsButton", &NewsController::NewsButton)
        .Field("quitMenu", &NewsController::quitMenu)
        .Field("parentGameObject", &NewsController::parentGameObject)
        .Field("settingMenu", &NewsController::settingMenu)
        .Field("closeButton", &NewsController::closeButton)
        .Field("NewsViewer", &NewsController::NewsViewer)
        .Field("HighlightNewsViewer", &NewsController::HighlightNewsViewer)
        .Field("highlightContent", &NewsController::highlightContent)
        .Field("newsContent", &NewsController::newsContent)
        .Field("highlightSelectionPage", &NewsController::highlightSelectionPage)
        .Field("newsSelectionPage", &NewsController::newsSelectionPage)
        .Operation("OnNewsButtonClicked", &NewsController::OnNewsButtonClicked)
        .Operation("OnCloseButtonClick", &NewsController::OnCloseButtonClick)
        .Operation("DisplayNews", &NewsController::DisplayNews)
        .Operation("CallShopMenu", &NewsController::CallShopMenu);
}

}  // namespace Orvex::Lumiray
