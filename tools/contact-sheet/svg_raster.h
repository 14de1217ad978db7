#pragma once
// Rasterises sprite SVGs exactly as the game does (SDL_image's built-in SVG loader), so the
// contact sheet and the sprite checks see what a player will see.
#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sprites {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The document's own size in pixels (0 × 0 when the file does not load).
SDL_Point NaturalSize(const std::filesystem::path& svg);

// The picture scaled to fit inside box × box with its aspect kept, as ARGB8888;
// null when the file does not load (error() says why).
Surface RenderFitted(const std::filesystem::path& svg, int box, std::string* error = nullptr);

// Every SVG under the sprite and mascot folders, in sheet order: UI sprites, whole
// mascot poses, then the mascot's animation parts; each group sorted by name.
std::vector<std::filesystem::path> SheetOrder(const std::filesystem::path& assets);

// Share of pixels with any coverage (alpha > 0), 0..1.
double CoveredShare(SDL_Surface* argb);

}  // namespace sprites
