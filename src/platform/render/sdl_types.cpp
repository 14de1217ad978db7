#include "platform/render/sdl_types.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/core/log.h"

namespace platform {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
void RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void FontDeleter::operator()(_TTF_Font* f) const {
    // Fonts may be released after a host has shut SDL_ttf down at exit; closing then is unsafe.
    if (TTF_WasInit()) TTF_CloseFont(f);
}

bool EnsureRenderLibraries() {
    static bool ok = [] {
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0) {
            Log::Error(std::string("Text rendering is unavailable: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

}  // namespace platform
