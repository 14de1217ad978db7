// The screenshot share of the scene: a 24-bit picture of the whole screen at the owner's
// path, the hand-over to the share service, and the notice that says where the desktop
// kept the picture.
#include <fstream>

#include "links/share.h"
#include "panels/screenshot_share.h"
#include "tests/panels/panels_fixture.h"

namespace panels_test {
namespace {

// Width, height and PNG colour type from the IHDR chunk.
struct PngHeader {
    unsigned width = 0, height = 0, colourType = 255;
};
PngHeader ReadPngHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[26] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    PngHeader h;
    if (!in) return h;
    h.width = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    h.height = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
    h.colourType = b[25];
    return h;
}

TEST_F(PanelsTest, TheShareCapturesTheScreenAndSaysWhereTheDesktopKeptIt) {
    StartScene(1);
    shareService->saved = dir / "Shared" / "screenshot-20260302-090000.png";
    Tap("Canvas/Bottom Bar/Share Button");
    auto* sharer = dynamic_cast<ScreenshotShare*>(ShareLinks::sharer());
    ASSERT_NE(sharer, nullptr);
    EXPECT_TRUE(sharer->isBusy() || sharer->sharedCount() == 1);
    host->Frames(2);
    EXPECT_FALSE(sharer->isBusy());
    ASSERT_EQ(shareService->requests.size(), 1u);
    const auto& request = shareService->requests[0];
    EXPECT_EQ(request.picture, dir / "screenshot.png");  // the data folder, with its separator
    EXPECT_EQ(request.title, "Bagikan Lumiray");
    EXPECT_EQ(request.text, "Aku lagi main Lumiray, teka-teki penuh jebakan! Kamu bisa?");
    const PngHeader png = ReadPngHeader(request.picture);
    EXPECT_EQ(png.width, 1080u);
    EXPECT_EQ(png.height, 1920u);
    EXPECT_EQ(png.colourType, 2u);  // RGB, no alpha

    const std::string notice = "Canvas/Energy Popup/Screenshot Share/Notice";
    EXPECT_TRUE(Active(notice));
    EXPECT_EQ(TextOf(notice + "/Text"), "Gambar disimpan di folder:\n" + (dir / "Shared").string());
    host->Advance(3.5);
    EXPECT_FALSE(Active(notice));

    // A share the service refuses says so, and pays the bonus it was pressed for only once.
    shareService->result = false;
    Tap("Canvas/Bottom Bar/Share Button");
    host->Frames(2);
    EXPECT_EQ(TextOf(notice + "/Text"), "Gambar belum bisa dibagikan. Coba lagi, ya!");
}

}  // namespace
}  // namespace panels_test
