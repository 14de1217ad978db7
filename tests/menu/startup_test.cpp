// The start-up scene against a loopback version server: online with a newer build, the same
// or an older build, offline, a probe that times out, and the file's failure cases.
#include "tests/menu/menu_fixture.h"

#include <atomic>

#include "platform/net/tests/test_server.h"

namespace menu_test {
namespace {

using lumiray::testing::TestServer;

// Only the bundle code varies; the version name stays 9.9, so a different outcome can come only
// from the code. It is taken as text so that a test can pass something that is not a number, such
// as "12a". Nothing is escaped, so a quote in it would break the XML.
std::string VersionFile(const std::string& code) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<lumiray><version-check android-bundle-code=\"" + code +
           "\" android-version=\"9.9\"/></lumiray>";
}

// The tests here talk to a real HTTP server on this machine, so answers arrive in real time and a
// test waits for them with RunUntil. Serve sets up the server and points the build settings at it,
// StartSplash loads the scene that reads them, and a test then watches for the dialog or the menu.
class StartUpTest : public MenuTest {
protected:
    // A version server whose probe answers 200 and whose file is body (status 200).
    void Serve(std::string body, int status = 200) {
        // The body and status are stored before the server exists, because its handlers read them
        // through this from the server's threads.
        _body = std::move(body);
        _status = status;
        server = std::make_unique<TestServer>([this](httplib::Server& s) {
            s.Get("/health", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
            s.Get("/version.xml", [this](const httplib::Request&, httplib::Response& r) {
                r.status = _status;
                r.set_content(_body, "text/xml");
            });
            s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
                // It answers after 300 x 10 ms = 3 s at the latest, but looks at _stop in every
                // round so that shutting the server down does not have to wait that long.
                for (int i = 0; i < 300 && !_stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                r.set_content("late", "text/plain");
            });
            s.Get("/drip", [this](const httplib::Request&, httplib::Response& r) {
                // One byte every 100 ms, 200 times, makes 20 s. Because data keeps arriving, a
                // limit on silence alone would not end the download; it takes a limit on the whole
                // transfer.
                r.set_chunked_content_provider("text/xml", [this](size_t, httplib::DataSink& sink) {
                    for (int i = 0; i < 200 && !_stop; ++i) {
                        // A failed write means the client has gone, and returning false ends the
                        // response instead of dripping on for nobody.
                        if (!sink.write("<", 1)) return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    }
                    sink.done();
                    return true;
                });
            });
        });
        // The address is known only once the server has been created, so the overrides come last.
        // The inner quotes belong to the value: texts are passed quoted, numbers such as the
        // bundle code are not. A test that wants another address must override it after Serve, or
        // this line replaces it.
        platform::BuildSettings::Override("game.servers.probe", "\"" + server->Url("/health") + "\"");
        platform::BuildSettings::Override("game.servers.versionFile", "\"" + server->Url("/version.xml") + "\"");
    }

    void TearDown() override {
        // _stop goes first so that a handler still in its loop leaves quickly. The server then
        // goes before the members its handlers use: they are declared after it, so the destructor
        // alone would destroy them while it was still alive.
        _stop = true;
        server.reset();
        MenuTest::TearDown();
    }

    void StartSplash() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // still run on into its own checks.
        ASSERT_TRUE(engine().LoadSceneNow("Splash"));
        host->Frame();
    }
    // Null once the menu has replaced the splash scene, so its fields can be read only while the
    // splash is showing.
    SplashScreen* splash() { return engine().FindComponent<SplashScreen>(); }
    bool DialogShown() { return Active("Canvas/Update Dialog"); }
    bool AtMenu() { return engine().sceneName() == "Main Menu"; }

    std::unique_ptr<TestServer> server;
    std::string _body;
    int _status = 200;
    // Atomic because the test's thread writes it while the handlers read it on the server's
    // threads.
    std::atomic<bool> _stop{false};
};

TEST_F(StartUpTest, ANewerBuildWaitsForThePlayerAndSkipLeadsToTheMenu) {
    // Installed 7 against 8 in the file: the offered code is higher by one, which is enough for
    // the dialog. The override has to come before the splash starts.
    platform::BuildSettings::Override("game.version.bundleCode", "7");
    Serve(VersionFile("8"));
    platform::LogCapture log;
    StartSplash();
    // The label shows the installed version, not the 9.9 from the file.
    EXPECT_EQ(TextOf("Canvas/Version"), "1.0.0");
    ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
    EXPECT_EQ(splash()->currentBundleCode(), 8);
    host->Advance(10);  // the dialog waits as long as the player does
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(AtMenu());
    Tap("Canvas/Update Dialog/Card/Skip Button");
    EXPECT_TRUE(log.Contains("Skip update"));
    host->Advance(0.5);
    EXPECT_TRUE(AtMenu());
    // Skipping must leave the system alone: no page is opened and the game does not quit.
    EXPECT_TRUE(system->opened.empty());
    EXPECT_EQ(system->quitCount, 0);
}

TEST_F(StartUpTest, UpdateOpensTheStorePageAndQuits) {
    platform::BuildSettings::Override("game.version.bundleCode", "1");
    platform::BuildSettings::Override("game.googlePlaystoreLink", "\"market://details?id=id.orvex.lumiray\"");
    Serve(VersionFile("2"));
    StartSplash();
    ASSERT_TRUE(RunUntil([&] { return DialogShown(); }));
    Tap("Canvas/Update Dialog/Card/Update Button");
    ASSERT_EQ(system->requested.size(), 1u);
    EXPECT_EQ(system->requested[0], "market://details?id=id.orvex.lumiray");
    EXPECT_EQ(system->quitCount, 1);
}

// Every case that must lead on to the menu without a dialog, with the line it logs.
TEST_F(StartUpTest, NoNewerBuildAndEveryBadFileLeadOnToTheMenu) {
    // Together with the "<" put in front below, the body is 11 bytes over the limit.
    const std::string huge(SplashScreen::kMaxVersionFileBytes + 10, 'x');
    // Each row is served to a build with code 1. Equal (1) and lower (0) codes are no update.
    // "12a" must fail as a whole instead of being read as 12, and 99999999999 does not fit a
    // 32-bit integer, whose maximum is 2147483647. An empty logged text means that the row has no
    // line to look for.
    const struct {
        const char* name;
        std::string body;
        int status;
        const char* logged;
        int bundle;
    } cases[] = {
        {"same build", VersionFile("1"), 200, "", 1},
        {"older build", VersionFile("0"), 200, "", 0},
        {"byte-order mark", "\xEF\xBB\xBF" + VersionFile("1"), 200, "", 1},
        {"not a number", VersionFile("12a"), 200, "Error while loading xml file", 0},
        {"number too big", VersionFile("99999999999"), 200, "Error while loading xml file", 0},
        {"no element", "<?xml version=\"1.0\"?><other android-bundle-code=\"5\"/>", 200, "Error while loading xml file", 0},
        {"garbage", "<<<not xml at all", 200, "Error while loading xml file", 0},
        {"empty file", "", 200, "XML file is empty, skipping version check", 0},
        {"not found", "gone", 404, "HTTP 404", 0},
        {"huge file", "<" + huge, 200, "more than a version file holds", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::BuildSettings::Override("game.version.bundleCode", "1");
        Serve(c.body, c.status);
        // A new capture for each row keeps a line logged by an earlier one from satisfying the
        // check.
        platform::LogCapture log;
        StartSplash();
        ASSERT_TRUE(RunUntil([&] { return AtMenu(); }));
        EXPECT_FALSE(log.Contains("Skip update"));
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
        EXPECT_EQ(system->quitCount, 0);
        // The old server is shut down before the next row starts its own, and _stop is lowered
        // again because the next server's handlers read the same flag.
        _stop = true;
        server.reset();
        _stop = false;
    }
}

TEST_F(StartUpTest, OfflineGoesOnAfterASecondWithoutADownload) {
    platform::LogCapture log;
    // Serve is not called here, so there is no server for the probe to reach.
    StartSplash();
    EXPECT_FALSE(splash()->isHasConnection());
    // The menu must not come at 1.2 s and must be there at 1.2 + 0.3 = 1.5 s, so the wait is
    // checked from both sides.
    host->Advance(1.2);
    EXPECT_FALSE(AtMenu());
    host->Advance(0.3);
    EXPECT_TRUE(AtMenu());
    EXPECT_TRUE(log.Contains("Can't connect to internet, disabling version check."));
    // The stored progress was loaded before anything else.
    EXPECT_EQ(PlayerData::playerCoin(), 500);
}

TEST_F(StartUpTest, AProbeThatDoesNotAnswerIsGivenUpAfter1200Milliseconds) {
    Serve(VersionFile("9"));
    // Serve has just pointed the probe at /health, so this override has to follow it. The file
    // offers build 9, so a probe wrongly taken as answered would bring up the dialog and hold the
    // menu back.
    platform::BuildSettings::Override("game.servers.probe", "\"" + server->Url("/slow") + "\"");
    // The steady clock measures real time, which is what the probe spends waiting on the socket.
    // The lower bound of 1.0 s shows that it did wait and was not refused at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SplashScreen::HasConnection(server->Url("/slow")));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 2.9);  // the server answers only after 3 s
    platform::LogCapture log;
    // The first half called the probe directly; this one runs the whole splash to show that a
    // timed-out probe is treated as being offline.
    StartSplash();
    ASSERT_TRUE(RunUntil([&] { return AtMenu(); }));
    EXPECT_TRUE(log.Contains("Can't connect to internet"));
}

TEST_F(StartUpTest, ADrippingVersionServerIsCutOffAndTheMenuFollows) {
    Serve(VersionFile("9"));
    platform::BuildSettings::Override("game.servers.versionFile", "\"" + server->Url("/drip") + "\"");
    StartSplash();
    bool dialog = false;
    const auto start = std::chrono::steady_clock::now();
    // The dialog is looked for on every pass and remembered, since a look at the end would miss
    // one that came and went. The limit of 12 is looser than the 10 s checked below, so a late
    // menu fails on the measured time.
    ASSERT_TRUE(RunUntil([&] { dialog = dialog || DialogShown(); return AtMenu(); }, 12));
    EXPECT_FALSE(dialog);
    // Cut off by the download's time limit, long before the 20 s the server would drip for.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10);
}

TEST_F(StartUpTest, AStoreLinkThatIsNotAWebOrMarketAddressSkipsTheCheck) {
    // Build 9 is on offer throughout, so without the refused link the dialog would come up and the
    // menu would not be reached.
    Serve(VersionFile("9"));
    for (const char* link : {"\"file:///etc/passwd\"", "\"\"", "\"javascript:alert(1)\""}) {
        SCOPED_TRACE(link);
        platform::BuildSettings::Override("game.googlePlaystoreLink", link);
        platform::LogCapture log;
        StartSplash();
        ASSERT_TRUE(RunUntil([&] { return AtMenu(); }));
        EXPECT_FALSE(log.Contains("Skip update"));
        // The splash scene is gone, so the next round loads it afresh with the next link.
        EXPECT_EQ(splash(), nullptr);
    }
}

}  // namespace
}  // namespace menu_test
