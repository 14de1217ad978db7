// /play/: the browser build's files with their types, revalidation, compression, and no
// file outside the build's folder.
#include "server/web_play.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "platform/testing/temp_folder.h"

using Lumiray::Server::WebPlay;

namespace {

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the next line reads it. Binary mode keeps the bytes as given.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Gunzip(const std::string& bytes) {
    z_stream z{};
    // 15 is zlib's largest window and the added 16 makes it expect a gzip header instead of a zlib
    // one.
    inflateInit2(&z, 15 + 16);
    // Room for 1 MiB; the data is unpacked in a single call, so the whole result has to fit, and
    // the tests need 60000 bytes at most.
    std::string out(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    // Cuts the buffer down to the bytes really written, so that comparing with the expected text
    // also checks the length.
    out.resize(z.total_out);
    inflateEnd(&z);
    return out;
}

struct WebPlayTest : ::testing::Test {
    // Declared before web, whose initializer uses it; members are set up in this order.
    platform::testing::TempFolder folder;
    std::filesystem::path web = folder.path() / "web";
    void SetUp() override {
        Write(web / "index.html", "<!doctype html>");
        Write(web / "lumiray.wasm", std::string(50000, 'a'));
        Write(web / "tests" / "a.script", "wait 1\n");
        // Lies next to the served folder, as a real file that a path climbing out of it would
        // reach.
        Write(folder.path() / "secret.txt", "not served");
    }
};

}  // namespace

TEST_F(WebPlayTest, ServesTheBuildsFilesWithTheirTypes) {
    WebPlay play(web);
    struct Case {
        std::string name;
        int status;
        std::string type;
    };
    // The empty name stands for /play/ itself and has to give the same page type as index.html.
    for (const Case& c : {Case{"", 200, "text/html; charset=utf-8"}, Case{"index.html", 200, "text/html; charset=utf-8"},
                          Case{"lumiray.wasm", 200, "application/wasm"},
                          Case{"tests/a.script", 200, "text/plain; charset=utf-8"}}) {
        WebPlay::Answer a = play.Get(c.name, false, "");
        EXPECT_EQ(a.status, c.status) << c.name;
        EXPECT_EQ(a.type, c.type) << c.name;
        EXPECT_FALSE(a.etag.empty()) << c.name;
    }
    // TypeOf works from the name alone, so these two files need not exist.
    EXPECT_EQ(WebPlay::TypeOf("lumiray.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(WebPlay::TypeOf("manifest.webmanifest"), "application/manifest+json");
}

TEST_F(WebPlayTest, RefusesEverythingButPlainNamesInTheFolder) {
    WebPlay play(web);
    // Joined to the folder as they are, "../secret.txt" and "tests/../../secret.txt" would both
    // reach the file written in SetUp, and "tests" is a real folder. A 404 for these shows that
    // the name was refused, not just that nothing was found.
    for (const std::string name : {"../secret.txt", "..", ".", "tests/../../secret.txt", "/etc/passwd", "tests",
                                   ".hidden", "tests/.a.script", "a//b", "missing.js", "a b.html", "a/b/c/d.js",
                                   "tests\\a.script"})
        EXPECT_EQ(play.Get(name, true, "").status, 404) << name;
}

TEST_F(WebPlayTest, CompressesTheModuleOnceAndRevalidatesByEtag) {
    WebPlay play(web);
    WebPlay::Answer gz = play.Get("lumiray.wasm", true, "");
    ASSERT_TRUE(gz.gzipped);
    // 50000 equal letters shrink to a small fraction, so a body under 1000 bytes cannot be the
    // plain file.
    EXPECT_LT(gz.body.size(), 1000u);
    EXPECT_EQ(Gunzip(gz.body), std::string(50000, 'a'));
    // A client that does not accept gzip has to get the plain bytes, even after a compressed
    // answer was made for the same file.
    EXPECT_FALSE(play.Get("lumiray.wasm", false, "").gzipped);
    // Text types are left to the server library's own compression.
    EXPECT_FALSE(play.Get("index.html", true, "").gzipped);
    // The tag is taken from the gzip answer and sent back unchanged, as a browser does when it
    // asks again.
    EXPECT_EQ(play.Get("lumiray.wasm", true, gz.etag).status, 304);
    // A new build has a new tag and new bytes.
    Write(web / "lumiray.wasm", std::string(60000, 'b'));
    // Moves the file's time five seconds on, so it differs from the first build's even if both
    // writes fell within one tick of the file system's clock.
    std::filesystem::last_write_time(web / "lumiray.wasm",
                                     std::filesystem::last_write_time(web / "lumiray.wasm") + std::chrono::seconds(5));
    // Sends the old tag on purpose: it must no longer match, and the body must hold the new
    // letters, not the bytes compressed earlier.
    WebPlay::Answer fresh = play.Get("lumiray.wasm", true, gz.etag);
    EXPECT_EQ(fresh.status, 200);
    EXPECT_NE(fresh.etag, gz.etag);
    EXPECT_EQ(Gunzip(fresh.body), std::string(60000, 'b'));
}

TEST_F(WebPlayTest, SaysWhenThereIsNoBrowserBuild) {
    // This folder is never created; making the WebPlay must still work, and only the request is
    // answered with 404.
    WebPlay play(folder.path() / "nothing");
    WebPlay::Answer a = play.Get("", true, "");
    EXPECT_EQ(a.status, 404);
    // The page has to name the build command, so whoever opens it learns how to get a browser
    // build.
    EXPECT_NE(a.body.find("scripts/build web"), std::string::npos);
}
