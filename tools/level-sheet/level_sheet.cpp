// Lays screenshots out on one PNG page, each scaled into a cell with its caption under it,
// below a heading.  Usage: lumiray_level_sheet OUT.png HEADING COLUMNS PICTURE CAPTION ...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/font_file.h"

namespace {

using lumiray_tools::FontFile;

// Fills a grid row by row from the picture and caption pairs on the command line, with the page
// size fixed before anything is drawn. main derives that size from these constants, opens the
// fonts, then scales each shot into its cell and passes the caption's two parts to Line, which
// also draws the heading. A picture that cannot be read becomes a red block and the run goes on,
// so the page is still written but the exit code is 1.
constexpr int kShotW = 360, kShotH = 640;  // a third of the 1080 × 1920 canvas
constexpr int kCaption = 84, kGap = 24, kHeading = 96;
constexpr Uint32 kPage = 0xFFD6E4F2;

// Draws one line of text centred in [x, x + w) from row y, in the smaller font when it does
// not fit the larger, cut to the width.
void Line(SDL_Surface* page, TTF_Font* font, const std::string& text, int x, int y, int w, TTF_Font* smaller = nullptr) {
    if (!font || text.empty()) return;
    int tw = 0, th = 0;
    if (smaller && TTF_SizeUTF8(font, text.c_str(), &tw, &th) == 0 && tw > w) font = smaller;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{0x1B, 0x2A, 0x4A, 0xFF});
    if (!s) return;
    // A surface wider than w loses both ends equally: 400 px in 360 gives src.x 20 and keeps the
    // middle. A narrower one, say 300, is copied whole and dst moves right by 30 instead.
    SDL_Rect src{std::max(0, (s->w - w) / 2), 0, std::min(s->w, w), s->h};
    SDL_Rect dst{x + std::max(0, (w - s->w) / 2), y, 0, 0};
    SDL_BlitSurface(s, &src, page, &dst);
    SDL_FreeSurface(s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 4) % 2 != 0) {
        std::fprintf(stderr, "usage: %s OUT.png HEADING COLUMNS [PICTURE CAPTION]...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1], heading = argv[2];
    const int columns = std::max(1, std::atoi(argv[3]));
    const int count = (argc - 4) / 2;
    // Rounds up, and keeps one empty row when there are no pairs: 7 pictures in 3 columns make 3
    // rows and a page of 1176 × 2364.
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int width = kGap + columns * (kShotW + kGap);
    const int height = kHeading + rows * (kShotH + kCaption + kGap) + kGap;

    // Success is reported in three ways: 0 from SDL and SDL_ttf, true from fontconfig, and from
    // SDL_image the mask of ready formats, where 0 means no PNG.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || !FcInit() || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "level-sheet: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // A font that does not open stays null; Line then draws nothing, so the page loses that text
    // but keeps its pictures.
    TTF_Font* title = TTF_OpenFont(FontFile("Noto Sans", true).c_str(), 48);
    TTF_Font* caption = TTF_OpenFont(FontFile("Noto Sans", false).c_str(), 21);
    TTF_Font* captionSmall = TTF_OpenFont(FontFile("Noto Sans", false).c_str(), 16);
    TTF_Font* captionBold = TTF_OpenFont(FontFile("Noto Sans", true).c_str(), 26);
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!page) {
        std::fprintf(stderr, "level-sheet: no page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(page, nullptr, kPage);
    Line(page, title, heading, 0, 20, width);

    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const int x = kGap + (i % columns) * (kShotW + kGap);
        const int y = kHeading + (i / columns) * (kShotH + kCaption + kGap);
        const std::string file = argv[4 + 2 * i], text = argv[5 + 2 * i];
        if (SDL_Surface* shot = IMG_Load(file.c_str())) {
            SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_Rect dst{x, y, kShotW, kShotH};
            // Fills the whole cell whatever the shot's proportions: 1080 × 1920 shrinks evenly to
            // a third, other shapes are stretched.
            if (rgb) SDL_BlitScaled(rgb, nullptr, page, &dst);
            SDL_FreeSurface(rgb);
            SDL_FreeSurface(shot);
        } else {
            std::fprintf(stderr, "level-sheet: cannot read %s: %s\n", file.c_str(), IMG_GetError());
            SDL_Rect r{x, y, kShotW, kShotH};
            SDL_FillRect(page, &r, 0xFFFF5A6A);
            ++failed;
        }
        // "name · difficulty · type" under the picture: the name bold, the rest below it.
        const std::size_t cut = text.find(" · ");
        // Without a separator cut is npos, so substr takes the whole caption as the bold line and
        // the row below stays empty.
        Line(page, captionBold, text.substr(0, cut), x, y + kShotH + 8, kShotW);
        if (cut != std::string::npos)
            Line(page, caption, text.substr(cut + std::string(" · ").size()), x, y + kShotH + 44, kShotW, captionSmall);
    }
    const int saved = IMG_SavePNG(page, out.c_str());
    if (saved != 0) std::fprintf(stderr, "level-sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(page);
    for (TTF_Font* f : {title, caption, captionSmall, captionBold})
        if (f) TTF_CloseFont(f);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return saved != 0 || failed > 0 ? 1 : 0;
}
