// "Main Menu" with its news panel against a news server that answers only when the test lets
// it (a slow network): highlights that arrive while the quit dialog shows wait for it to close.
#include "tests/menu/menu_fixture.h"

#include <condition_variable>
#include <mutex>

#include "online/news_viewer.h"
#include "online/server_base.h"
#include "platform/net/tests/test_server.h"
#include "platform/ui/ui_group.h"

namespace menu_test {
namespace {

// The news document waits behind a gate; pictures and the games list are missing (the
// pages stay, without pictures).
class GatedNews {
public:
    GatedNews()
        : _server([this](httplib::Server& s) {
              s.Get("/news-server/lumiray/index.html", [this](const httplib::Request&, httplib::Response& res) {
                  std::unique_lock lock(_mutex);
                  _opened.wait(lock, [this] { return _open; });
                  res.set_content(R"({"news": [{"id": 901, "type": 1, "image_url": ")" + _server.Url("/none.png") +
                                      R"(", "link_url_android": ""}]})",
                                  "application/json");
              });
          }) {}
    ~GatedNews() { Open(); }
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    std::string base() const { return _server.Url(); }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
    lumiray::testing::TestServer _server;
};

class NewsMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        news = std::make_unique<GatedNews>();
        ASSERT_TRUE(UseServerBase(news->base()));
    }
    void TearDown() override {
        news.reset();
        MenuTest::TearDown();
    }
    NewsController& controller() { return *NewsController::instance(); }
    bool PanelOpen() { return Active("Canvas/News/Panel"); }

    std::unique_ptr<GatedNews> news;
};

TEST_F(NewsMenuTest, HighlightsArrivingWhileTheQuitDialogShowsOpenOnceItHasClosed) {
    OpenMenu();
    host->Advance(1);  // the quit dialog's cool-down
    Back();
    ASSERT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
    host->Advance(0.6);  // fading in
    news->Open();
    ASSERT_TRUE(RunUntil([&] { return controller().HighlightNewsViewer->IsLoaded(); }));
    host->Advance(1);
    EXPECT_FALSE(PanelOpen()) << "not over the quit dialog";
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);

    Tap("Canvas/Quit Holder/Quit Dialog/No Button");
    host->Advance(0.6);  // the dialog has faded out; the highlights come now
    host->Advance(1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(menu()->menuState(), MainMenuState::NewsPopUp);
    Back();  // the panel's close works
    host->Advance(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(menu()->menuState(), MainMenuState::MainMenu);
    host->Advance(1);
    Back();
    EXPECT_EQ(menu()->menuState(), MainMenuState::QuitPopUp);
}

}  // namespace
}  // namespace menu_test
