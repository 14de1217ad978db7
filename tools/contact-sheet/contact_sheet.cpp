// Renders every sprite SVG of the game on one PNG page, each in a cell with its name, in
// three sections (UI sprites, mascot poses, mascot parts), through the game's own SVG
// rasteriser.  Usage: lumiray_contact_sheet ASSETS_DIR OUT.png [COLUMNS [PICTURE_SIZE]]
#include "svg_raster.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/font_file.h"

namespace {

using lumiray_tools::FontFile;

// Defaults for a run without PICTURE_SIZE. main replaces all three together before any layout, so
// a cell stays 44 wider and 52 taller than the picture box.
int kBox = 180;                  // largest side of a rendered sprite
int kCellW = 224;
int kCellH = 232;                // picture area plus the name line
constexpr int kGap = 12;
constexpr int kHeading = 64;
constexpr Uint32 kPage = 0xFFD6E4F2, kCheckA = 0xFFEDF2F8, kCheckB = 0xFFF8FAFD;

void Fill(SDL_Surface* page, int x, int y, int w, int h, Uint32 argb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(page, &r, argb);
}

// Squares in the last column and row are clipped so nothing spills into the gap: a 224-wide cell
// gets 18 full squares and one 8 pixels wide.
void Checker(SDL_Surface* page, int x0, int y0, int w, int h) {
    constexpr int sq = 12;
    for (int y = 0; y < h; y += sq)
        for (int x = 0; x < w; x += sq)
            Fill(page, x0 + x, y0 + y, std::min(sq, w - x), std::min(sq, h - y), ((x + y) / sq) % 2 ? kCheckA : kCheckB);
}

// Draws text centred in [x, x + w) at baseline row y, shrinking the font until it fits.
void Label(SDL_Surface* page, const std::vector<TTF_Font*>& fonts, const std::string& text, int x, int y, int w) {
    const SDL_Color ink{0x26, 0x32, 0x4A, 0xFF};
    // Relies on the fonts being ordered largest first: the first one that fits wins, and the last
    // is used even when the text is still too wide.
    for (size_t i = 0; i < fonts.size(); ++i) {
        int tw = 0, th = 0;
        TTF_SizeUTF8(fonts[i], text.c_str(), &tw, &th);
        if (tw > w && i + 1 < fonts.size()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(fonts[i], text.c_str(), ink);
        if (!s) return;
        // Text too wide for the last font loses the same amount at both ends: 260 pixels in a 216
        // space are copied from x 22, 216 wide. Text that fits is copied whole and centred by dst.
        SDL_Rect src{std::max(0, (s->w - w) / 2), 0, std::min(s->w, w), s->h};
        SDL_Rect dst{x + std::max(0, (w - s->w) / 2), y, 0, 0};
        SDL_BlitSurface(s, &src, page, &dst);
        SDL_FreeSurface(s);
        return;
    }
}

}  // namespace

// Returns 2 for missing arguments and 1 when nothing was found, the fonts or the PNG failed, or at
// least one sprite did not render; otherwise 0. A bad sprite does not stop the run, so the sheet
// is still written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR OUT.png [COLUMNS [PICTURE_SIZE]]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::string out = argv[2];
    // atoi gives 0 for text that is not a number; the lower limit of 1 matters because the row and
    // column sums below divide by columns.
    const int columns = argc > 3 ? std::max(1, std::atoi(argv[3])) : 12;
    if (argc > 4) {
        // The size is clamped first and the cell derived from the result, so 300 gives a 344 by
        // 352 cell.
        kBox = std::clamp(std::atoi(argv[4]), 32, 2048);
        kCellW = kBox + 44;
        kCellH = kBox + 52;
    }

    const auto files = sprites::SheetOrder(assets);
    if (files.empty()) {
        std::fprintf(stderr, "contact-sheet: no SVG under %s/Sprites or %s/Mascot\n", argv[1], argv[1]);
        return 1;
    }
    if (TTF_Init() != 0 || !FcInit()) {
        std::fprintf(stderr, "contact-sheet: cannot start the font library\n");
        return 1;
    }
    // An empty path, returned when no font matches, is not checked here; opening it fails and the
    // check after the opens reports it.
    const std::string regular = FontFile("sans", false), bold = FontFile("sans", true);
    // Opened from largest to smallest, the order Label depends on. A size that fails to open is
    // left out, and one usable size is enough to go on.
    std::vector<TTF_Font*> labelFonts;
    for (int pt : {17, 15, 13, 11})
        if (TTF_Font* f = TTF_OpenFont(regular.c_str(), pt)) labelFonts.push_back(f);
    TTF_Font* headingFont = TTF_OpenFont(bold.c_str(), 30);
    if (labelFonts.empty() || !headingFont) {
        std::fprintf(stderr, "contact-sheet: no sans font found (fontconfig gave \"%s\")\n", regular.c_str());
        return 1;
    }

    struct Section { std::string title; std::vector<std::filesystem::path> files; };
    // The order is fixed: the loop below picks a section by index 0, 1 or 2.
    std::vector<Section> sections{{"UI sprites", {}}, {"Mascot poses", {}}, {"Mascot parts", {}}};
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        const bool mascot = f.parent_path().filename() == "Mascot";
        // The "-part-" test counts only inside the Mascot folder; the same name elsewhere stays a
        // UI sprite. Files are appended as they come, so each section keeps the sorted order of
        // SheetOrder.
        sections[!mascot ? 0 : (name.find("-part-") == std::string::npos ? 1 : 2)].files.push_back(f);
    }

    // The page is measured before it is created, with the same steps the drawing loop uses for y;
    // change both together or the last rows fall off the page. With 12 columns, 25 files round up
    // to 3 rows and take 64 + 3 * 244 = 796 pixels.
    int height = kGap;
    for (const auto& s : sections)
        if (!s.files.empty()) height += kHeading + int((s.files.size() + columns - 1) / columns) * (kCellH + kGap);
    const int width = kGap + columns * (kCellW + kGap);
    sprites::Surface page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    Fill(page.get(), 0, 0, width, height, kPage);

    int failures = 0, drawn = 0, y = kGap;
    for (const auto& s : sections) {
        if (s.files.empty()) continue;
        const std::string heading = s.title + " (" + std::to_string(s.files.size()) + ")";
        if (SDL_Surface* t = TTF_RenderUTF8_Blended(headingFont, heading.c_str(), SDL_Color{0x26, 0x32, 0x4A, 0xFF})) {
            SDL_Rect dst{kGap + 4, y + (kHeading - t->h) / 2, 0, 0};
            SDL_BlitSurface(t, nullptr, page.get(), &dst);
            SDL_FreeSurface(t);
        }
        y += kHeading;
        for (size_t i = 0; i < s.files.size(); ++i) {
            // Cells fill row by row: with 12 columns, i = 14 lands in column 2 of row 1, and cx =
            // 12 + 2 * 236 = 484.
            const int cx = kGap + int(i % columns) * (kCellW + kGap);
            const int cy = y + int(i / columns) * (kCellH + kGap);
            Checker(page.get(), cx, cy, kCellW, kCellH);
            std::string error;
            sprites::Surface pic = sprites::RenderFitted(s.files[i], kBox, &error);
            const int boxTop = cy + 10;
            if (pic) {
                // Blending lets the checkerboard show through transparent areas instead of being
                // overwritten by them.
                SDL_SetSurfaceBlendMode(pic.get(), SDL_BLENDMODE_BLEND);
                // The picture may be smaller than the box on one side, so it is centred both ways:
                // a 180 by 90 picture starts 45 pixels below boxTop.
                SDL_Rect dst{cx + (kCellW - pic->w) / 2, boxTop + (kBox - pic->h) / 2, 0, 0};
                SDL_BlitSurface(pic.get(), nullptr, page.get(), &dst);
                ++drawn;
            } else {
                // A red block keeps the failed sprite's place and name on the sheet, so the cells
                // after it do not shift.
                Fill(page.get(), cx + 20, boxTop + 20, kCellW - 40, kBox - 40, 0xFFE0304A);
                std::fprintf(stderr, "contact-sheet: %s %s\n", s.files[i].string().c_str(), error.c_str());
                ++failures;
            }
            // The name starts 6 pixels below the picture box, which ends at cy + kBox + 10, and
            // has a margin of 4 pixels on each side.
            Label(page.get(), labelFonts, s.files[i].stem().string(), cx + 4, cy + kBox + 16, kCellW - 8);
        }
        y += int((s.files.size() + columns - 1) / columns) * (kCellH + kGap);
    }

    const bool saved = IMG_SavePNG(page.get(), out.c_str()) == 0;
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (TTF_Font* f : labelFonts) TTF_CloseFont(f);
    TTF_CloseFont(headingFont);
    TTF_Quit();
    if (!saved) {
        std::fprintf(stderr, "contact-sheet: cannot write %s: %s\n", out.c_str(), SDL_GetError());
        return 1;
    }
    // The pointer from c_str() stays valid because the temporary string lives until the whole
    // printf call has finished.
    std::printf("contact-sheet: %d pictures -> %s%s\n", drawn, out.c_str(),
                failures ? (" (" + std::to_string(failures) + " failed)").c_str() : "");
    return failures ? 1 : 0;
}
