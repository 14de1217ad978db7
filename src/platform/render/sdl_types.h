// Owning pointers for SDL objects and the library start-up the renderer needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct _TTF_Font;

namespace platform {

struct SurfaceDeleter { void operator()(SDL_Surface* s) const; };
struct TextureDeleter { void operator()(SDL_Texture* t) const; };
struct RendererDeleter { void operator()(SDL_Renderer* r) const; };
struct FontDeleter { void operator()(_TTF_Font* f) const; };

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using FontPtr = std::unique_ptr<_TTF_Font, FontDeleter>;

// Starts SDL_ttf and SDL_image once per process (both keep their own reference counts
// elsewhere; this keeps them up for as long as any renderer may draw). False when SDL_ttf
// cannot start, in which case text draws nothing.
bool EnsureRenderLibraries();

// A 64-bit FNV-1a hash step, for cache keys built without allocating.
inline std::uint64_t HashBytes(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
template <typename T>
std::uint64_t HashValue(std::uint64_t h, const T& v) {
    return HashBytes(h, &v, sizeof(v));
}
constexpr std::uint64_t kHashSeed = 1469598103934665603ull;

}  // namespace platform
