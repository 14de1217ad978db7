/*
 * Decodes a picture held in memory into tightly packed RGBA rows. Cheap checks come first: byte
 * count, format judged by content, then the declared size of an SVG or PNG. Only then is the
 * picture decoded, measured again, converted to one pixel format and copied out. Failures return
 * null with a reason, after releasing whatever stream or surface is still held.
 */
#include "platform/render/picture_decode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace platform {

namespace {

// Returns false so that SDL-style failures fit in one statement: "return Fail(...), nullptr"
// stores the reason, then yields the null.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// The width and height the <svg> element declares in plain numbers (px), or false. A
// picture is rasterised at that size, so it must be known and bounded before decoding.
bool SvgSize(std::string_view bytes, int& width, int& height) {
    const std::size_t open = bytes.find("<svg");
    if (open == std::string_view::npos) return false;
    const std::size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = bytes.substr(open, close - open);
    auto attribute = [&](std::string_view name, int& out) {
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            // The name must follow white space. In stroke-width="2" width="64" the first hit
            // follows a hyphen and is skipped, so the result is 64.
            if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' && tag[at - 1] != '\r')) continue;
            std::size_t i = at + name.size();
            if (i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
            i += 2;
            long value = 0;
            std::size_t digits = 0;
            while (i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && digits < 6) value = value * 10 + (tag[i++] - '0'), ++digits;
            if (i < tag.size() && tag[i] == '.') while (i < tag.size() && tag[i] >= '0' && tag[i] <= '9') ++i;
            // Reading stops at six digits, so the value cannot overflow; 1000000 is read as 100000
            // and refused here. "640px" gives 640, while "0.5" reads as 0 and is refused.
            if (digits == 0 || value < 1 || value > kMaxPictureSide) return false;
            out = static_cast<int>(value);
            return true;
        }
        return false;
    };
    // Both are required; a viewBox alone is not enough.
    return attribute("width", width) && attribute("height", height);
}

}  // namespace

std::shared_ptr<PixelBuffer> DecodePicture(std::string_view bytes, std::string* error) {
    if (bytes.empty()) return Fail(error, "no picture data"), nullptr;
    if (bytes.size() > kMaxPictureBytes) return Fail(error, "the picture is larger than 8 MB"), nullptr;
    // The stream reads the caller's bytes without copying them, so they must stay alive until
    // decoding ends. The size check above keeps the length within an int.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return Fail(error, SDL_GetError()), nullptr;
    const bool svg = IMG_isSVG(rw) != 0;
    // Each test puts the stream back where it was, so the next test and the decoder start at the
    // first byte.
    const bool known = svg || IMG_isPNG(rw) || IMG_isJPG(rw) || IMG_isWEBP(rw);
    if (!known) {
        SDL_RWclose(rw);
        return Fail(error, "not a PNG, JPEG, WEBP or SVG picture"), nullptr;
    }
    int svgWidth = 0, svgHeight = 0;
    if (svg && !SvgSize(bytes, svgWidth, svgHeight)) {
        SDL_RWclose(rw);
        return Fail(error, "the SVG picture declares no width and height up to 4096"), nullptr;
    }
    // An 8-byte signature, 4-byte chunk length and 4-byte chunk type put the width at byte 16 and
    // the height at 20, hence 24 bytes. Shorter data is left for the decoder to judge.
    if (IMG_isPNG(rw) && bytes.size() >= 24) {
        // IHDR: the size is known before any pixel is allocated.
        auto word = [&](std::size_t at) {
            // Big-endian: 00 00 04 00 gives 1024. Going through unsigned char stops bytes above
            // 127 from being sign-extended.
            return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                   (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                   (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
        };
        if (word(16) > static_cast<std::uint32_t>(kMaxPictureSide) || word(20) > static_cast<std::uint32_t>(kMaxPictureSide)) {
            SDL_RWclose(rw);
            return Fail(error, "the picture is larger than 4096 pixels on a side"), nullptr;
        }
    }
    SDL_Surface* loaded = nullptr;
    if (svg) {
        // This loader leaves the stream open, so it is closed by hand; the 1 passed to IMG_Load_RW
        // closes it there, even on failure.
        loaded = IMG_LoadSizedSVG_RW(rw, svgWidth, svgHeight);
        SDL_RWclose(rw);
    } else {
        loaded = IMG_Load_RW(rw, 1);
    }
    if (!loaded) return Fail(error, std::string("cannot decode the picture: ") + IMG_GetError()), nullptr;
    // For JPEG and WEBP this is the first size check, since their dimensions are not read
    // beforehand.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxPictureSide || loaded->h > kMaxPictureSide) {
        SDL_FreeSurface(loaded);
        return Fail(error, "the picture is larger than 4096 pixels on a side"), nullptr;
    }
    // RGBA32 means bytes in the order R, G, B, A on any byte order of the machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Fail(error, SDL_GetError()), nullptr;
    auto pixels = std::make_shared<PixelBuffer>();
    pixels->width = rgba->w;
    pixels->height = rgba->h;
    pixels->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Surface rows may be padded, so pitch can exceed width * 4; copying row by row drops the
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    pixels->version = 1;
    return pixels;
}

}  // namespace platform
