// NewsItem, NewsViewer and NewsController: the main menu's news panel. Two viewers (the
// highlights, which open the panel by themselves once per run and can be marked as not to be
// shown again, and the regular news) turn the downloaded pages into copies of the
// "News/NewsItem" template; the controller slides the panel in and out of the menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/more_games_viewer.h"
#include "online/news_request.h"
#include "platform/core/callback_list.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "sliding/sliding_panel.h"

namespace platform {
class Button;
class Node;
class RawImage;
class Toggle;
class TypeRegistry;
class UiGroup;
}  // namespace platform

namespace Orvex::Lumiray {

class NewsItem : public platform::Component {
public:
    platform::Handle<platform::RawImage> NewsRawImage;
    platform::Handle<platform::Toggle> DontShowAgainIndicator;
    platform::Handle<platform::Node> CloseButtonHolder;
    platform::Handle<platform::Node> CheckNowButtonHolder;
    platform::Handle<platform::Node> DontShowAgainIndicatorHolder;
    platform::Handle<platform::Node> MoreGamesHolder;
    platform::Handle<::Orvex::Lumiray::MoreGamesViewer> MoreGamesViewer;
    platform::Handle<platform::Node> MissingPictureHolder;  // shown when the page's picture failed
    platform::Callbacks OnCloseButtonClicked;

    // Fills the page: the picture fitted into the widget, the check-now button exactly when
    // there is a link, the more-games row on a page of type 2.
    void SetNews(const NewsData& data, const Texture& newsImage);
    // Closes the panel (storing the marks), then opens the page's link.
    void OKButtonClicked();
    void CloseButtonClicked() { OnCloseButtonClicked.Raise(); }

    int Id() const { return _id; }
    int type() const { return _type; }
    const std::string& url() const { return _url; }

    // The size a w × h picture is shown at in a W × H widget.
    static platform::Vec2 FittedSize(platform::Vec2 picture, platform::Vec2 widget);

    static void Register(platform::TypeRegistry& r);

private:
    int _id = 0;
    int _type = 0;
    std::string _url;
};

class NewsViewer : public platform::Component {
public:
    static constexpr const char* SAVE_NEWS_SEEN_PREFIX = "tm_news_";

    bool IsHighlightNews = false;
    std::string ItemResourcePath = "News/NewsItem";
    platform::Handle<platform::Node> ItemParent;
    platform::Handle<platform::Node> PageSelectionParent;
    platform::Handle<platform::Node> PageSelection;
    platform::Handle<platform::Node> NewsEmptyPage;
    platform::Callbacks OnPageAdded;

    // Waits for the news and the more-games requests, then builds the pages (once).
    void GenerateNews();
    // Every highlight page's "don't show again" tick to on (or off), without their callbacks.
    void SetNeverShowAgain(bool on);
    // Highlights only: stores the "don't show again" marks of the pages whose toggle is on.
    void CheckNeverShowAgain();

    int NewsCount() const { return static_cast<int>(_newsItems.size()); }
    bool IsLoaded() const { return _isLoaded; }
    const std::vector<platform::Handle<NewsItem>>& newsItems() const { return _newsItems; }

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine WaitAndInit();
    void InitNews();

    platform::Handle<platform::Node> _item;
    std::vector<platform::Handle<NewsItem>> _newsItems;
    bool _isLoaded = false;
    bool _isWaitingData = false;
};

// What the news panel asks of the main menu; the menu's side fills these in (an unset hook
// is skipped). States are the menu's MainMenuState numbers.
struct NewsMenuHooks {
    std::function<int()> menuState;
    std::function<void(int)> setMenuState;
    std::function<void()> playSfxButton;
    std::function<void()> openShop;  // MainMenuManager.OnShopButtonClick
    // No other popup of the menu is up or on its way (the news opens only then; unset: always).
    std::function<bool()> mayOpen;
    int newsPopUpState = 5;          // MainMenuState::NewsPopUp
};

// The news panel slides (SlidingPanel) its parentGameObject in and out.
class NewsController : public Panels::SlidingPanel {
public:
    NewsController();

    static inline bool isHighLightLoaded = false;
    static inline NewsMenuHooks menu;

    platform::Handle<platform::Button> NewsButton;
    platform::Handle<platform::UiGroup> quitMenu;      // the quit dialog's group: fully shown at alpha 1
    platform::Handle<platform::Node> parentGameObject;  // the sliding panel
    platform::Handle<platform::Component> settingMenu;  // its OnCloseButtonClick runs before the shop opens
    platform::Handle<platform::Node> closeButton;
    platform::Handle<::Orvex::Lumiray::NewsViewer> NewsViewer;
    platform::Handle<::Orvex::Lumiray::NewsViewer> HighlightNewsViewer;
    platform::Handle<platform::Node> highlightContent;
    platform::Handle<platform::Node> newsContent;
    platform::Handle<platform::Node> highlightSelectionPage;
    platform::Handle<platform::Node> newsSelectionPage;

    static NewsController* instance() { return _instance.get(); }

    void OnNewsButtonClicked();
    void OnCloseButtonClick();
    void DisplayNews();
    void CallShopMenu();
    void ShowNewsContent(bool isHighlight);

    bool isTranslating() const { return isMoving(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    // The panel owns the menu's news state: the back key closes it then.
    bool OnBackKey() override;

    static void Register(platform::TypeRegistry& r);

private:
    platform::Routine StartUp();
    platform::Routine ShowRegular();
    bool Blocked() const;
    void SlideOut(bool storeMarks, std::function<void()> after);
    void SetButtonInteractable(bool on);

    bool _buttonInteractable = false;
    int _lastState = 0;
    static inline platform::Handle<NewsController> _instance;
};

}  // namespace Orvex::Lumiray
