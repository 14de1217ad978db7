// news-art: renders the development server's news pictures: each page's SVG background with
// its texts set in the game's font (Noto Sans through fontconfig), written as PNG.
//   news-art <pages.json> <output folder>
//   news-art --sheet <out.png> <picture.png>...   the pictures side by side on one contact sheet
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/font_file.h"

namespace {

using lumiray_tools::FontFile;

// Makes pictures in one of two ways, chosen by main from the first argument. Sheet takes the raw
// argv and reads its pictures from index 3, skipping those that do not load; the JSON way draws
// each page's texts in list order over its background, so later ones lie on top, and stops at the
// first failure, leaving the pictures already written. Color serves those texts: it drops the
// first character and reads the rest as hexadecimal RRGGBB, so "#1B2A4A" gives 27, 42, 74 at full
// opacity, and it throws when no hex digits follow.
SDL_Color Color(const std::string& hex) {
    unsigned v = std::stoul(hex.substr(1), nullptr, 16);
    return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), 255};
}

}  // namespace

// Up to four pictures a row, each scaled to 360 wide, on the Cloud colour.
int Sheet(int argc, char** argv) {
    // Loads everything before creating the sheet, because the row height is that of the tallest
    // picture once scaled: 1080 × 1920 becomes 640 high. A skipped picture leaves no gap, since
    // positions come from the loaded list and not from argv.
    constexpr int kWidth = 360, kGap = 24, kPerRow = 4;
    std::vector<SDL_Surface*> pictures;
    int cellHeight = 0;
    for (int i = 3; i < argc; ++i) {
        SDL_Surface* p = IMG_Load(argv[i]);
        if (!p) {
            std::fprintf(stderr, "news-art: cannot load %s\n", argv[i]);
            continue;
        }
        pictures.push_back(p);
        cellHeight = std::max(cellHeight, p->h * kWidth / p->w);
    }
    if (pictures.empty()) return 1;
    // Fewer than four pictures narrow the sheet, while more add rows: 3 give one row 1176 wide, 5
    // give two rows 1560 wide.
    const int columns = std::min<int>(kPerRow, static_cast<int>(pictures.size()));
    const int rows = (static_cast<int>(pictures.size()) + kPerRow - 1) / kPerRow;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (kWidth + kGap), kGap + rows * (cellHeight + kGap), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    // SDL_FillRect wants a pixel value in the sheet's own format, and the channel order of RGBA32
    // within that value depends on the machine's byte order, hence SDL_MapRGBA.
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xD6, 0xE9, 0xFB, 0xFF));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SDL_Surface* p = pictures[i];
        // Each picture keeps its proportions and sits at the top of its cell, so a shorter one
        // leaves page colour below it.
        SDL_Rect to{kGap + static_cast<int>(i % kPerRow) * (kWidth + kGap), kGap + static_cast<int>(i / kPerRow) * (cellHeight + kGap),
                    kWidth, p->h * kWidth / p->w};
        SDL_BlitScaled(p, nullptr, sheet, &to);
        SDL_FreeSurface(p);
    }
    const int result = IMG_SavePNG(sheet, argv[2]);
    SDL_FreeSurface(sheet);
    if (result == 0) std::printf("news-art: contact sheet %s with %zu pictures\n", argv[2], pictures.size());
    return result == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--sheet") {
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        return Sheet(argc, argv);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: news-art <pages.json> <output folder>\n       news-art --sheet <out.png> <picture.png>...\n");
        return 2;
    }
    const std::filesystem::path pagesFile = argv[1], outDir = argv[2];
    std::ifstream in(pagesFile);
    nlohmann::json pages = nlohmann::json::parse(in);
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || !FcInit()) {
        std::fprintf(stderr, "news-art: cannot start SDL, SDL_ttf or fontconfig\n");
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    const std::string regular = FontFile("sans", false), bold = FontFile("sans", true);
    std::filesystem::create_directories(outDir);
    int made = 0;
    for (const auto& page : pages.at("pages")) {
        // Backgrounds are looked up beside the JSON file, not in the working directory; an
        // absolute path in the JSON replaces that folder.
        const auto background = pagesFile.parent_path() / page.at("background").get<std::string>();
        SDL_Surface* art = IMG_Load(background.string().c_str());
        if (!art) {
            std::fprintf(stderr, "news-art: cannot load %s: %s\n", background.string().c_str(), IMG_GetError());
            return 1;
        }
        // The canvas takes the background's size, so x, y, w and h of the texts are in the
        // background's pixels. Its fixed 32-bit format lets the texts blend in whatever format the
        // image was loaded.
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, art->w, art->h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_BlitSurface(art, nullptr, canvas, nullptr);
        SDL_FreeSurface(art);
        for (const auto& t : page.at("texts")) {
            // Keys read with `at` must be present or it throws; `bold` and `align` may be left out
            // and then mean regular and centred. The font is opened anew for each text because the
            // size belongs to the font.
            TTF_Font* font = TTF_OpenFont((t.value("bold", false) ? bold : regular).c_str(), t.at("size").get<int>());
            if (!font) {
                std::fprintf(stderr, "news-art: no font: %s\n", TTF_GetError());
                return 1;
            }
            // The alignment is a setting of the font, so it has to be made before the text is
            // rendered. Any value other than "center" means left.
            TTF_SetFontWrappedAlign(font, t.value("align", "center") == "center" ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
            const int x = t.at("x"), y = t.at("y"), w = t.at("w"), h = t.at("h");
            SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font, t.at("text").get<std::string>().c_str(),
                                                               Color(t.at("color")), static_cast<Uint32>(w));
            if (text) {
                // Centres the rendered block in its box both ways. A block taller than the box
                // sticks out equally above and below: h 100 with 140 px of text starts 20 px above
                // y.
                SDL_Rect at{x + (w - text->w) / 2, y + (h - text->h) / 2, text->w, text->h};
                SDL_BlitSurface(text, nullptr, canvas, &at);
                SDL_FreeSurface(text);
            }
            TTF_CloseFont(font);
        }
        const auto out = outDir / page.at("out").get<std::string>();
        if (IMG_SavePNG(canvas, out.string().c_str()) != 0) {
            std::fprintf(stderr, "news-art: cannot write %s\n", out.string().c_str());
            return 1;
        }
        SDL_FreeSurface(canvas);
        ++made;
    }
    std::printf("news-art: %d pictures in %s\n", made, outDir.string().c_str());
    return 0;
}
