// Puts screenshots side by side on one PNG page, each scaled to the same width with its file
// name (without ".png") under it, for reviewing screens together.
//   lumiray_screen_sheet OUT.png COLUMNS CELL_WIDTH IN.png...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/font_file.h"

namespace {

using lumiray_tools::FontFile;

// Loads every screenshot first, since the row height depends on the tallest one after scaling,
// then sizes the page and draws picture and label cell by cell. An unreadable input ends the run
// before any page is written, while a missing font only costs the labels. The lists of shots and
// names share one index, so both must grow together.
constexpr int kGap = 24;
constexpr int kLabel = 56;
constexpr Uint32 kPage = 0xFFD6E4F2;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png COLUMNS CELL_WIDTH IN.png...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    // atoi gives 0 for text that is no number, which ends up here as one column and below as the
    // minimum cell width of 64.
    const int columns = std::max(1, std::atoi(argv[2]));
    const int cellW = std::clamp(std::atoi(argv[3]), 64, 2048);
    std::vector<SDL_Surface*> shots;
    std::vector<std::string> names;
    for (int i = 4; i < argc; ++i) {
        SDL_Surface* s = IMG_Load(argv[i]);
        if (!s) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], IMG_GetError());
            return 1;
        }
        shots.push_back(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_FreeSurface(s);
        names.push_back(std::filesystem::path(argv[i]).stem().string());
    }
    int cellH = 0;
    for (SDL_Surface* s : shots) cellH = std::max(cellH, s->h * cellW / s->w);
    const int count = static_cast<int>(shots.size());
    const int rows = (count + columns - 1) / columns;
    // Fewer shots than columns narrow the page. With 5 shots of 1080 × 1920, 3 columns and width
    // 360, cellH is 640, rows 2 and the page 1176 × 1464.
    const int cols = std::min(columns, count);
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, kGap + cols * (cellW + kGap), kGap + rows * (cellH + kLabel + kGap),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(page, nullptr, kPage);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(FontFile("sans", true).c_str(), 30);
    const SDL_Color ink{0x1B, 0x2A, 0x4A, 0xFF};
    for (int i = 0; i < count; ++i) {
        const int x = kGap + (i % columns) * (cellW + kGap);
        const int y = kGap + (i / columns) * (cellH + kLabel + kGap);
        SDL_Rect dst{x, y, cellW, shots[i]->h * cellW / shots[i]->w};
        SDL_BlitScaled(shots[i], nullptr, page, &dst);
        if (font) {
            if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, names[i].c_str(), ink)) {
                // The label follows its own picture's bottom edge, not the row's. One wider than
                // the cell starts at the cell's left edge and runs on to the right.
                SDL_Rect at{x + std::max(0, (cellW - label->w) / 2), y + dst.h + 10, 0, 0};
                SDL_BlitSurface(label, nullptr, page, &at);
                SDL_FreeSurface(label);
            }
        }
    }
    const int saved = IMG_SavePNG(page, out.c_str());
    for (SDL_Surface* s : shots) SDL_FreeSurface(s);
    SDL_FreeSurface(page);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    if (saved != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%s: %d screens\n", out.c_str(), count);
    return 0;
}
