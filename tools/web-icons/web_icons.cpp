// Writes the browser build's PNG icons (web/icon-192.png, web/icon-512.png) from the app icon
// SVG through the game's own SVG rasteriser:
//   build/tools/web-icons/lumiray_web_icons assets/Sprites/app-icon.svg web
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <string>

#include "svg_raster.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s APP_ICON_SVG OUT_DIR\n", argv[0]);
        return 2;
    }
    for (int size : {192, 512}) {
        std::string error;
        sprites::Surface icon = sprites::RenderFitted(argv[1], size, &error);
        if (!icon) {
            std::fprintf(stderr, "cannot draw %s: %s\n", argv[1], error.c_str());
            return 1;
        }
        const std::string out = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
        if (IMG_SavePNG(icon.get(), out.c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
            return 1;
        }
        std::printf("%s (%dx%d)\n", out.c_str(), icon->w, icon->h);
    }
    return 0;
}
