/*
 * Checks the parts of the online code that need no running server: the two feed parsers, the
 * picture fitting and the switch of server addresses. The parser tests hand in literal JSON and
 * look at both the returned value and the error text, since an empty list and a refused document
 * are different results. The fitting test is a table of sizes. The address test writes overrides
 * into the shared BuildSettings and has to clear them at its end.
 */
#include "online/news_viewer.h"
#include "online/online_feed.h"
#include "online/server_base.h"
#include "platform/config/build_settings.h"

#include <gtest/gtest.h>

using namespace Orvex::Lumiray;

// Unknown keys such as "extra" and "other" are ignored. A link with a scheme that is not accepted
// is blanked while its page stays, which is why four entries still give four pages.
TEST(NewsDocument, ReadsWhatTheFeedWritesAndRefusesWrongTypes) {
    std::string error;
    auto pages = Feed::ParseNews(
        R"J({"news":[{"id":7,"type":2,"image_url":"http:\/\/host\/a.png","link_url_android":"","extra":true},
                    {"id":8,"type":1,"image_url":"http://host/b.png","link_url_android":"market://details?id=id.orvex.x"},
                    {"id":9,"type":1,"image_url":"http://host/c.png","link_url_android":"javascript:alert(1)"},
                    {"id":10,"type":1,"image_url":"http://host/d.png","link_url_android":"file:///etc/passwd"}],
           "other":1})J",
        error);
    ASSERT_TRUE(pages) << error;
    ASSERT_EQ(pages->size(), 4u);
    EXPECT_EQ((*pages)[0].imageUrl(), "http://host/a.png");  // the escape is decoded
    EXPECT_EQ((*pages)[0].type(), 2);
    EXPECT_EQ((*pages)[1].linkUrl(), "market://details?id=id.orvex.x");
    EXPECT_EQ((*pages)[2].linkUrl(), "");  // never opened, so no check-now button
    EXPECT_EQ((*pages)[3].linkUrl(), "");

    // An empty list is a valid answer: the result holds a value and that value is empty.
    EXPECT_TRUE(Feed::ParseNews(R"({"news":[]})", error)->empty());
    // One wrong entry refuses the whole document. The cases cover a wrong top level, wrong types,
    // a fractional id, a missing key, a cut-off text and an id of 99999999999, which is beyond the
    // 2147483647 of a 32-bit int.
    for (const char* bad : {
             "", "[]", "not json", R"({"news":{}})", R"({"nothing":[]})", R"({"news":[1]})",
             R"({"news":[{"id":"1","type":1,"image_url":"a","link_url_android":""}]})",
             R"({"news":[{"id":1.5,"type":1,"image_url":"a","link_url_android":""}]})",
             R"({"news":[{"id":1,"type":1,"image_url":5,"link_url_android":""}]})",
             R"({"news":[{"id":1,"type":1,"image_url":"a"}]})",
             R"({"news":[{"id":99999999999,"type":1,"image_url":"a","link_url_android":""}]})",
             R"({"news":[{"id":1,"type":1,"image_url":"a","link_url_android":""})"}) {
        // Cleared for each input, so a message left by the previous one cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(Feed::ParseNews(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(Feed::ParseNews(std::string(Feed::kMaxDocumentBytes + 1, ' '), error));
}

// Two levels of strictness: a game with an unusable package name is dropped alone, while a value
// of the wrong type refuses the whole list.
TEST(GamesList, ReadsGamesOnlyWithoutAnErrorAndWithRealPackageNames) {
    std::string error;
    auto list = Feed::ParseMoreGames(
        R"({"error":0,"data":[{"name":"A","desc":"d","banner_url":"","icon_url":"http://h/a.svg","game_id":"3","package_name":"id.orvex.a"},
                               {"name":"B","desc":"d","banner_url":"","icon_url":"","game_id":"4","package_name":"x&y=1"}]})",
        error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->games.size(), 1u);  // "x&y=1" would change the store address
    EXPECT_EQ(list->games[0].PackageName(), "id.orvex.a");
    EXPECT_EQ(list->games[0].IconUrl(), "http://h/a.svg");

    // A non-zero error code is a readable answer, not a parse failure. The list comes back with
    // the code and no games, and the incomplete entry in "data" does not matter.
    auto refused = Feed::ParseMoreGames(R"({"error":1,"data":[{"name":"A"}]})", error);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error, 1);
    EXPECT_TRUE(refused->games.empty());

    // The types are exact: "error" must be a number and "game_id" a string, so "0" and 3 are both
    // refused.
    for (const char* bad : {"{}", R"({"error":"0","data":[]})", R"({"error":0})", R"({"error":0,"data":[{"name":1}]})",
                            R"({"error":0,"data":[{"name":"A","desc":"d","banner_url":"","icon_url":"","game_id":3,"package_name":"p"}]})"})
        EXPECT_FALSE(Feed::ParseMoreGames(bad, error)) << bad;
}

TEST(NewsPicture, LandscapeFillsTheWidthPortraitTheHeightSquareKeepsItsSize) {
    const struct {
        platform::Vec2 picture, widget, shown;
    } cases[] = {
        {{800, 400}, {400, 300}, {400, 200}},
        {{300, 600}, {400, 300}, {150, 300}},
        {{500, 500}, {400, 300}, {500, 500}},
        {{760, 1110}, {760, 1110}, {760, 1110}},
    };
    // 800x400 in a 400x300 widget is scaled by 400/800 to 400x200; 300x600 is scaled by 300/600 to
    // 150x300. The square stays 500x500 although it is larger than the widget.
    for (const auto& c : cases) {
        const platform::Vec2 shown = NewsItem::FittedSize(c.picture, c.widget);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x) << c.picture.x << "x" << c.picture.y;
        EXPECT_FLOAT_EQ(shown.y, c.shown.y) << c.picture.x << "x" << c.picture.y;
    }
}

TEST(ServerBase, PointsEveryServerAtOneRootOrChangesNothing) {
    // Refused in turn: nothing at all, no scheme, a scheme other than http, no host, a query after
    // the host, and a script address.
    for (const char* bad : {"", "127.0.0.1:8780", "ftp://host", "http://", "http://host/?x=1", "javascript:alert(1)"})
        EXPECT_FALSE(UseServerBase(bad)) << bad;
    // The closing slash is dropped before paths are appended; otherwise the version file below
    // would come out with "//version".
    ASSERT_TRUE(UseServerBase("http://127.0.0.1:9999/"));
    using platform::BuildSettings;
    EXPECT_EQ(BuildSettings::String("game.servers.newsHost"), "http://127.0.0.1:9999");
    EXPECT_EQ(BuildSettings::String("game.servers.moreGamesHost"), "http://127.0.0.1:9999");
    EXPECT_EQ(BuildSettings::String("game.servers.formHost"), "http://127.0.0.1:9999");
    EXPECT_EQ(BuildSettings::String("game.servers.versionFile"), "http://127.0.0.1:9999/version/lumiray.xml");
    EXPECT_EQ(BuildSettings::String("game.servers.probe"), "http://127.0.0.1:9999/health");
    EXPECT_EQ(BuildSettings::String("backend.userData.serverUrl"), "http://127.0.0.1:9999");
    // The overrides are global to the process, so later tests in the same program would still see
    // port 9999 without this.
    BuildSettings::ClearOverrides();
}
