// Text layout and rasterising: UTF-8 text split into runs of the text font and of the colour
// emoji font (SDL_ttf has no fallback between fonts), wrapped at a width, measured and drawn
// into a surface. Every size here is in output pixels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/sdl_types.h"
#include "platform/ui/draw_context.h"

namespace platform {

enum class LineAlign { Left, Center, Right };

struct TextRun {
    std::uint32_t begin = 0, end = 0;  // byte range in the text
    bool emoji = false;
    int width = 0;
};

struct TextLine {
    std::uint32_t firstRun = 0, runCount = 0;
    int width = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    int width = 0;       // widest line
    int height = 0;      // first line top to last line bottom
    int lineStep = 0;    // baseline to baseline
    int lineHeight = 0;  // ascent + descent of the text font
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
};

// Lays text out at pixelSize, wrapping at wrapWidth (0 or less: only at '\n'). False when
// no text font is available.
bool LayoutText(std::string_view text, FontStyle style, int pixelSize, float lineSpacing, int wrapWidth,
                TextLayout& out);

// Draws a layout into a new surface of its size (ARGB, transparent background); each line is
// aligned inside the widest. Emoji keep their own colours. Null on failure or empty text.
SurfacePtr RasterizeText(std::string_view text, const TextLayout& layout, LineAlign align,
                         std::uint8_t r, std::uint8_t g, std::uint8_t b);

// Whether a code point is drawn from the emoji font (the text font lacks it, the emoji font has it).
bool IsEmojiCodePoint(std::uint32_t cp);

}  // namespace platform
