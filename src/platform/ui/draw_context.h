// DrawContext: what a widget may draw. The renderer implements it (SDL window, software
// surface for headless runs); widgets only describe what goes where. Every shape is given
// in the widget node's own space: a rectangle relative to its pivot plus the node's
// local-to-canvas transform (canvas units, origin bottom-left, y up), so rotation and
// scale come out right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/node.h"

namespace platform {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextStyle {
    int fontSize = 48;           // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // wrap at the rectangle's width; otherwise one line per '\n'
    float lineSpacing = 1.f;
    bool bestFit = false;        // shrink (down to minSize) until the text fits the rectangle
    int bestFitMinSize = 10;
};

// A picture made in memory (a downloaded texture, a captured screen): 8-bit RGBA rows.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
    std::uint64_t version = 0;       // bump when the pixels change so caches refresh
};

class DrawContext {
public:
    virtual ~DrawContext() = default;
    // A flat colour over the rectangle.
    virtual void FillRect(const Affine& toCanvas, const LocalRect& rect, Color color) = 0;
    // A picture by resource path ("Sprites/coin.svg", PNG or SVG), tinted; SVG is rasterised
    // at the drawn size. preserveAspect fits the picture inside the rectangle. A missing
    // picture is logged once and drawn as nothing.
    virtual void DrawPicture(const Affine& toCanvas, const LocalRect& rect, const std::string& path,
                             Color tint, bool preserveAspect) = 0;
    // A picture held in memory.
    virtual void DrawPixels(const Affine& toCanvas, const LocalRect& rect, const PixelBuffer& pixels,
                            Color tint) = 0;
    // Text (UTF-8, Indonesian, emoji drawn from the colour emoji font) laid out in the rectangle.
    virtual void DrawText(const Affine& toCanvas, const LocalRect& rect, const std::string& text,
                          const TextStyle& style, Color color) = 0;
    // Size in canvas units the text needs when laid out at the given width (0: no wrapping).
    virtual Vec2 MeasureText(const std::string& text, const TextStyle& style, float width) = 0;
    // Clipping (scroll lists, filled images): draws until the matching PopClip are limited
    // to the rectangle, intersected with any clip already pushed. A rotated rectangle clips
    // to its axis-aligned bounds on the canvas.
    virtual void PushClip(const Affine& toCanvas, const LocalRect& rect) { (void)toCanvas; (void)rect; }
    virtual void PopClip() {}
};

// The context the current frame draws with, for layout code that must measure text
// outside a draw call (a vertical list sizing entries to their text); null when nothing
// renders (then measuring falls back to an estimate by the caller).
DrawContext* CurrentDrawContext();
void SetCurrentDrawContext(DrawContext* context);

}  // namespace platform
