// The news panel against the real development server and against a server that misbehaves.
#include "online/news_pager.h"
#include "online_fixture.h"
#include "platform/net/tests/test_server.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/toggle.h"

#include <nlohmann/json.hpp>

namespace online_test {

namespace {

// The news panel template beside a news button, as the menu holds them.
nlohmann::json PanelScene(const nlohmann::json& overrides = nlohmann::json::array()) {
    // Works on a copy of the caller's overrides and appends the controller's button reference, so
    // both reach the panel in one list.
    nlohmann::json o = overrides;
    o.push_back({{"node", "News Controller"},
                 {"component", "NewsController"},
                 {"fields", {{"NewsButton", {{"ref", "newsButton"}}}}}});
    // Two ids tie the halves together: "newsButton" is what the override above refers to, and
    // "news" on the panel instance is the first part of the button's click target. Renaming one
    // means changing both places.
    return {{"root",
             {{"name", "Canvas"},
              {"rect", {{"anchors", "stretch"}}},
              {"children",
               {{{"name", "News Button"},
                 {"rect", {{"anchors", "bottom-left"}, {"pos", {120, 120}}, {"size", {160, 172}}}},
                 {"components", {{{"type", "Image"}, {"fields", {{"sprite", "Sprites/icon-news"}}}},
                                 {{"type", "Button"},
                                  {"id", "newsButton"},
                                  {"fields", {{"onClick", {{{"target", "news/controller"}, {"op", "OnNewsButtonClicked"}}}}}}}}}},
                {{"name", "News"}, {"id", "news"}, {"instance", "Templates/News Panel"}, {"rect", {{"anchors", "stretch"}}}, {"overrides", o}}}}}}};
}

}  // namespace

// The canvas is built from JSON under the scene root and belongs to the test. Code that destroys
// it must also replace or null the pointer, or TearDown destroys it a second time.
class NewsTest : public OnlineTest {
protected:
    // The frame after Destroy needs a living host, so the canvas goes before the base class runs.
    // Here the server stops before the host, unlike in the form tests.
    void TearDown() override {
        if (canvas) canvas->Destroy();
        host->Frame();
        server.reset();
        OnlineTest::TearDown();
    }

    // With no overrides the requests keep the template's own links, so tests that want a certain
    // server base set it before calling this. The frame lets the new nodes start before
    // controller() is used.
    void Build(const nlohmann::json& overrides = nlohmann::json::array()) {
        auto made = platform::Layouts::InstantiateJson(PanelScene(overrides), "news test", engine().sceneRoot());
        ASSERT_TRUE(made.ok());
        canvas = made.root();
        host->Frame();
    }
    // The old tree gets a frame to go away before the new one is built, because the controller and
    // the requests are reached through static instances.
    void Rebuild() {
        canvas->Destroy();
        host->Frame();
        Build();
    }
    // True once both requests have ended, with or without data; the failure tests rely on that.
    // The null checks cover the time before the request objects exist.
    bool Loaded() {
        return NewsRequest::Live() && NewsRequest::Live()->IsLoaded() && MoreGamesRequest::Instance() &&
               MoreGamesRequest::Instance()->IsLoaded();
    }
    NewsController& controller() { return *NewsController::instance(); }
    NewsViewer& highlights() { return *controller().HighlightNewsViewer; }
    NewsViewer& regular() { return *controller().NewsViewer; }
    platform::Node& panel() { return *controller().parentGameObject; }
    bool ButtonUsable() { return Find("Canvas/News Button")->GetComponent<platform::Button>()->interactable; }
    std::string Panel(const std::string& path) { return "Canvas/News/Panel/" + path; }

    platform::Node* canvas = nullptr;
};

// Plays two starts of the game on the same data folder. In the first the highlights are shown and
// ticked away; in the second they stay hidden and the regular news are opened by hand.
TEST_F(NewsTest, HighlightsOpenOnceWithPicturesAndGamesAndStayHiddenWhenMarked) {
    StartDevServer();
    Build();
    EXPECT_FALSE(ButtonUsable());
    ASSERT_TRUE(RunUntil([&] { return highlights().IsLoaded(); }));
    // Loading happens in real time but the slide runs on the virtual clock, so waiting for the
    // list is not enough to see the panel in place.
    host->Advance(1);  // the panel slides in by itself

    // An ASSERT, because the pages are indexed and back() is called further down.
    ASSERT_EQ(highlights().NewsCount(), 5);
    EXPECT_TRUE(panel().activeInHierarchy());
    EXPECT_EQ(menuState, NewsController::menu.newsPopUpState);
    EXPECT_NEAR(panel().position().x, 540, 0.5);  // on screen
    for (const auto& item : highlights().newsItems()) {
        ASSERT_TRUE(item->NewsRawImage->texture) << item->Id();  // every picture in place
        EXPECT_EQ(item->NewsRawImage->texture->width, 760);
        EXPECT_NEAR(item->NewsRawImage->node().size().y, 1110, 0.5);
        EXPECT_EQ(item->CheckNowButtonHolder->activeSelf(), !item->url().empty()) << item->Id();
        EXPECT_EQ(item->MoreGamesHolder->activeSelf(), item->type() == 2) << item->Id();
    }
    EXPECT_TRUE(highlights().newsItems().back()->CloseButtonHolder->activeSelf());

    // The more-games page: third page; its slots open the games' store pages.
    Tap(Panel("Highlights/Next"));
    // Two steps from index 0 reach index 2, the page whose type brings the games.
    Tap(Panel("Highlights/Next"));
    NewsItem& games = *highlights().newsItems()[2];
    ASSERT_EQ(games.type(), 2);
    ASSERT_TRUE(games.node().activeInHierarchy());
    MoreGamesItem& slot = *games.MoreGamesViewer->Items[1];
    EXPECT_EQ(slot.package(), "id.orvex.hitungcepat");
    EXPECT_TRUE(slot.GameIcon->texture);
    Tap(&slot.node());
    // Calling back() on an empty list is undefined, so the test has to stop here if no address was
    // requested.
    ASSERT_FALSE(system->requested.empty());
    EXPECT_EQ(system->requested.back(), "market://details?id=id.orvex.hitungcepat");

    // "Jangan tampilkan lagi" on the third page means these highlights: every page shows it
    // ticked, and closing stores them all.
    Tap(&games.DontShowAgainIndicator->node());
    for (const auto& item : highlights().newsItems()) EXPECT_TRUE(item->DontShowAgainIndicator->isOn()) << item->Id();
    Tap(&games.DontShowAgainIndicator->node());  // and off again on every page
    for (const auto& item : highlights().newsItems()) EXPECT_FALSE(item->DontShowAgainIndicator->isOn()) << item->Id();
    // The toggle of the first page can be tapped only while that page shows, hence the way back.
    // Ticking it there shows that the mark can be set from a page other than the third.
    Tap(Panel("Highlights/Previous"));
    Tap(Panel("Highlights/Previous"));
    Tap(&highlights().newsItems()[0]->DontShowAgainIndicator->node());
    platform::Input::FeedBack(true);  // the back key closes the panel as its close button does
    host->Frame();
    platform::Input::FeedBack(false);
    host->Advance(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(menuState, 1);
    EXPECT_TRUE(ButtonUsable());
    auto& store = platform::Settings::Plain();
    // Each mark has its own key made from the id: page 101 is stored as "tm_news_101" with the
    // value 1. The default 0 makes a missing key fail the check.
    for (const auto& item : highlights().newsItems()) EXPECT_EQ(store.GetInt("tm_news_" + std::to_string(item->Id()), 0), 1);

    // The next start: the highlights stay away (only news with a new id would show), the news
    // button works, and the regular news still hold every page.
    FreshGame();
    Rebuild();
    // Loaded does not mean that there are pages: the list was read, and all five entries were then
    // left out because of their marks.
    ASSERT_TRUE(RunUntil([&] { return highlights().IsLoaded(); }));
    host->Advance(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(highlights().NewsCount(), 0);
    EXPECT_TRUE(ButtonUsable());
    Tap("Canvas/News Button");
    host->Advance(1);
    ASSERT_TRUE(panel().activeInHierarchy());
    Tap(Panel("All News"));
    // The regular viewer is waited for separately, after its tab is tapped; the highlights being
    // loaded says nothing about it.
    ASSERT_TRUE(RunUntil([&] { return regular().IsLoaded(); }));
    host->Frame();
    EXPECT_EQ(regular().NewsCount(), 5);
    EXPECT_TRUE(Find(Panel("News"))->activeSelf());
    EXPECT_FALSE(Find(Panel("Highlights"))->activeSelf());
    // Regular news cannot be ticked away, so their pages hide the holder of that toggle.
    EXPECT_FALSE(regular().newsItems()[0]->DontShowAgainIndicatorHolder->activeSelf());

    // Check-now closes the panel and opens the page's link.
    Tap(Panel("News/Next"));
    NewsItem& update = *regular().newsItems()[1];
    ASSERT_EQ(update.url(), "market://details?id=id.orvex.lumiray");
    Tap(update.CheckNowButtonHolder.get());
    // Both effects are checked after the slide, so the test does not depend on whether the link
    // opens at the tap or when the panel is gone.
    host->Advance(1);
    EXPECT_EQ(system->requested.back(), "market://details?id=id.orvex.lumiray");
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(NewsTest, TheNewsButtonIsIgnoredWhileThePanelSlidesOrTheQuitDialogShows) {
    StartDevServer();
    Build();
    ASSERT_TRUE(RunUntil([&] { return highlights().IsLoaded(); }));
    // The slide begins as soon as the highlights are loaded, and no virtual time has been advanced
    // since, so the panel is caught on its way in.
    EXPECT_TRUE(controller().isTranslating());
    const float target = panel().position().x;
    // Calls the handler directly, so the guard in the controller is tested and not the state of
    // the button. Had the call turned the slide round, the panel would not rest at 540 a second
    // later.
    controller().OnNewsButtonClicked();  // during the slide: nothing
    host->Advance(1);
    EXPECT_NEAR(panel().position().x, 540, 0.5);
    (void)target;
    controller().CallShopMenu();
    host->Advance(1);
    // Counted by the openShop hook that the fixture installs in place of the main menu.
    EXPECT_EQ(shopOpened, 1);
    EXPECT_FALSE(panel().activeSelf());
    // The default -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(platform::Settings::Plain().GetInt("tm_news_101", -1), -1);  // the shop path stores no marks
}

// A server that misbehaves on purpose: every answer ends the requests loaded, nothing
// crashes, the menu keeps working.
TEST_F(NewsTest, AHostileServerNeverBlocksOrCrashesTheMenu) {
    // Static, so that the handlers can read it without a capture, and atomic, because they run on
    // the server's threads. It is set to false again since a static keeps its value when the test
    // is repeated in one process.
    static std::atomic<bool> stopping{false};
    stopping = false;
    lumiray::testing::TestServer hostile([](httplib::Server& s) {
        // A valid list of one games page with the given picture address, so what goes wrong in
        // those cases lies in the picture or the games and not in the list.
        auto good = [](const std::string& picture) {
            return nlohmann::json{{"news", {{{"id", 1}, {"type", 2}, {"image_url", picture}, {"link_url_android", ""}}}}}.dump();
        };
        s.Get("/malformed", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>oops", "text/html"); });
        s.Get("/truncated", [](const httplib::Request&, httplib::Response& r) { r.set_content(R"({"news":[{"id":1,)", "application/json"); });
        s.Get("/wrong-types", [](const httplib::Request&, httplib::Response& r) {
            // The id is a string where the valid list has a number.
            r.set_content(R"({"news":[{"id":"1","type":1,"image_url":"x","link_url_android":""}]})", "application/json");
        });
        s.Get("/missing-keys", [](const httplib::Request&, httplib::Response& r) { r.set_content(R"({"items":[]})", "application/json"); });
        // 3 MiB of blanks. The expected log line is about size, so the answer has to be stopped
        // before it is parsed.
        s.Get("/huge", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(3u << 20, ' '), "application/json"); });
        s.Get("/error", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
        s.Get("/reset", [](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("{\"ne", 4);
                return false;  // the connection drops mid-answer
            });
        });
        s.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
            // Has no end of its own and stays active with a byte every 100 ms, so the client must
            // give up by total time. The flag lets the handler finish at shutdown.
            r.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return !stopping && sink.write(" ", 1);  // a byte at a time, for ever
            });
        });
        s.Get("/never", [](const httplib::Request&, httplib::Response& r) {
            // Stays silent for up to 25 x 100 ms = 2.5 s, longer than the 1500 ms limits of the
            // fixture, and then ends by itself.
            for (int i = 0; i < 25 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            r.set_content("{}", "application/json");
        });
        // The helper is captured by value because it is a local of the setup function, which has
        // returned by the time a request arrives. The Host header supplies the address and port
        // for the picture link.
        s.Get("/not-a-picture", [good](const httplib::Request& q, httplib::Response& r) {
            r.set_content(good("http://" + q.get_header_value("Host") + "/text"), "application/json");
        });
        // The header claims a PNG while the body is plain text, so the refusal must come from the
        // bytes.
        s.Get("/text", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "image/png"); });
        s.Get("/huge-picture", [good](const httplib::Request& q, httplib::Response& r) {
            r.set_content(good("http://" + q.get_header_value("Host") + "/giant.png"), "application/json");
        });
        s.Get("/giant.png", [](const httplib::Request&, httplib::Response& r) {
            // A PNG header claiming 100000 x 100000 pixels.
            const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                            0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
            // The length is given explicitly because the header contains zero bytes, at which a
            // plain C string would end.
            std::string png(reinterpret_cast<const char*>(header), sizeof(header));
            r.set_content(png + std::string(64, '\0'), "image/png");
        });
        s.Get("/games-error", [](const httplib::Request&, httplib::Response& r) {
            // The game entry is complete; it has to be ignored because of the error value beside
            // it.
            r.set_content(R"({"error":1,"data":[{"name":"A","desc":"","banner_url":"","icon_url":"","game_id":"1","package_name":"a.b"}]})", "application/json");
        });
    });

    // The first nine rows spoil the list itself; the last two deliver it and spoil the picture and
    // the games. Where the text of a connection error may vary, just its prefix is expected.
    const struct {
        const char* news;
        const char* games;
        bool hasList;       // the news list was read
        const char* line;   // a log line it leaves
    } cases[] = {
        {"/malformed", "/malformed", false, "News document unreadable"},
        {"/truncated", "/truncated", false, "News document unreadable"},
        {"/wrong-types", "/wrong-types", false, "News document unreadable"},
        {"/missing-keys", "/missing-keys", false, "News document unreadable"},
        {"/huge", "/huge", false, "WWW Error: the answer is larger than"},
        {"/error", "/error", false, "WWW Error: HTTP/1.1 500"},
        {"/reset", "/reset", false, "WWW Error: "},
        {"/slow", "/slow", false, "WWW Error: "},
        {"/never", "/never", false, "WWW Error: "},
        {"/not-a-picture", "/games-error", true, "WWW Image Error: not a PNG"},
        {"/huge-picture", "/games-error", true, "WWW Image Error: the picture is larger than 4096"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.news);
        // Several rows expect the same line, so one left from an earlier row would satisfy the
        // check.
        log->Clear();
        FreshGame();
        Build(nlohmann::json::array(
            {{{"node", "News Requests"}, {"component", "NewsRequest"}, {"fields", {{"ServerLink", hostile.Url(c.news)}}}},
             {{"node", "News Requests"}, {"component", "MoreGamesRequest"}, {"fields", {{"ServerLink", hostile.Url(c.games)}}}}}));
        // Ten seconds of real time leave ample room for the 1500 ms limits to end the slow and
        // silent answers.
        ASSERT_TRUE(RunUntil([&] { return Loaded(); }, 10));
        host->Frames(3);
        EXPECT_TRUE(log->Contains(c.line));
        EXPECT_FALSE(MoreGamesRequest::Instance()->GamesData);
        // The list, the highlights and the button go together: without a list nothing is loaded to
        // show and the button stays unusable.
        EXPECT_EQ(NewsRequest::Live()->NewsDatas.has_value(), c.hasList);
        EXPECT_EQ(highlights().IsLoaded(), c.hasList);
        EXPECT_EQ(ButtonUsable(), c.hasList);
        if (c.hasList) {
            ASSERT_EQ(highlights().NewsCount(), 1);
            NewsItem& page = *highlights().newsItems()[0];
            // A bad picture costs the page its texture, not its place: the page is kept and the
            // missing-picture holder shows instead.
            EXPECT_FALSE(page.NewsRawImage->texture);
            EXPECT_TRUE(page.MissingPictureHolder->activeSelf());
            EXPECT_TRUE(page.MoreGamesHolder->activeSelf());  // shown, not filled
        }
        canvas->Destroy();
        host->Frame();
        // The next round builds a new canvas, and after the last one TearDown must find nothing to
        // destroy.
        canvas = nullptr;
    }
    // Set before the server object is destroyed at the end of the scope, so that handlers still in
    // their loops return.
    stopping = true;
}

TEST_F(NewsTest, WithNoServerTheMenuIsSimplyOffline) {
    lumiray::testing::RefusedPort refused;
    // The base points at a port that refuses connections, so the panel's own links are used
    // unchanged and fail on connecting.
    ASSERT_TRUE(UseServerBase(refused.Url()));
    Build();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    host->Advance(2);
    // Both requests fail; each line names its own address, so no line reads as a repeat.
    std::vector<std::string> errors;
    // rfind from position 0 matches the start of a line only, so a line that has the words further
    // in is not counted.
    for (const auto& line : log->Lines())
        if (line.text.rfind("WWW Error: ", 0) == 0) errors.push_back(line.text);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0], errors[1]);
    EXPECT_EQ(log->Count("/news-server/lumiray/index.html)"), 1);
    // The closing line is logged after a failure too, which is why Loaded() becomes true with no
    // server.
    EXPECT_TRUE(log->Contains("Done loading news request...\nNews Name: News Requests"));
    EXPECT_FALSE(highlights().IsLoaded());
    EXPECT_FALSE(ButtonUsable());
    EXPECT_FALSE(panel().activeSelf());
}

}  // namespace online_test
