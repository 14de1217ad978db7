/*
 * Turns SVG files into ARGB8888 surfaces and finds the files to draw. RenderFitted goes through
 * Load twice, first at the natural size to learn the proportions and then at the fitted size, so
 * the picture is rasterised at its final resolution and not stretched as a bitmap. CoveredShare
 * reads pixels in the 32-bit layout that Load produces.
 */
#include "svg_raster.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

namespace sprites {
namespace {

// A width or height of 0 selects the document's own size. The stream is closed here on success and
// failure alike, the loader's surface is freed after conversion, and the caller owns the result,
// which is null if a step fails.
Surface Load(const std::filesystem::path& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(svg.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = (w > 0 && h > 0) ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return Surface(argb);
}

}  // namespace

SDL_Point NaturalSize(const std::filesystem::path& svg) {
    Surface s = Load(svg, 0, 0);
    if (!s) return {0, 0};
    return {s->w, s->h};
}

Surface RenderFitted(const std::filesystem::path& svg, int box, std::string* error) {
    const SDL_Point natural = NaturalSize(svg);
    if (natural.x <= 0 || natural.y <= 0) {
        if (error) *error = "does not load: " + std::string(SDL_GetError());
        return nullptr;
    }
    // The tighter side sets the scale: 200 by 100 in a box of 180 gives k = 0.9 and 180 by 90.
    const double k = std::min(double(box) / natural.x, double(box) / natural.y);
    // At least 1 pixel, since Load would take a rounded 0 as a request for the natural size.
    const int w = std::max(1, int(std::lround(natural.x * k)));
    const int h = std::max(1, int(std::lround(natural.y * k)));
    Surface s = Load(svg, w, h);
    if (!s && error) *error = "does not rasterise at " + std::to_string(w) + "x" + std::to_string(h);
    return s;
}

std::vector<std::filesystem::path> SheetOrder(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> sprites, poses, parts;
    // With the error code, a folder that cannot be opened gives no files instead of an exception.
    // Subfolders are not entered.
    auto collect = [](const std::filesystem::path& dir, auto&& into) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".svg") into(e.path());
    };
    collect(assets / "Sprites", [&](const std::filesystem::path& p) { sprites.push_back(p); });
    collect(assets / "Mascot", [&](const std::filesystem::path& p) {
        (p.filename().string().find("-part-") != std::string::npos ? parts : poses).push_back(p);
    });
    std::vector<std::filesystem::path> all;
    for (auto* group : {&sprites, &poses, &parts}) {
        // Directory iteration has no defined order; sorting makes the sheet repeatable.
        std::sort(group->begin(), group->end());
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

double CoveredShare(SDL_Surface* argb) {
    if (!argb || argb->w == 0 || argb->h == 0) return 0;
    SDL_LockSurface(argb);
    long covered = 0;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch in bytes, because a row may be padded beyond w * 4.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) ++covered;
    }
    SDL_UnlockSurface(argb);
    return double(covered) / (double(argb->w) * argb->h);
}

}  // namespace sprites
