// CanvasView: how the canvas (canvas units, origin bottom-left, y up) lands on the output
// pixels (origin top-left, y down): one uniform scale, centred, with bars where the output's
// shape differs from the canvas's.
#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace platform {

struct CanvasView {
    Vec2 canvas{1080, 1920};
    int outputWidth = 1080;
    int outputHeight = 1920;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static CanvasView Fit(Vec2 canvas, int outputWidth, int outputHeight) {
        CanvasView v;
        v.canvas = {std::max(canvas.x, 1.f), std::max(canvas.y, 1.f)};
        v.outputWidth = std::max(outputWidth, 1);
        v.outputHeight = std::max(outputHeight, 1);
        v.scale = std::min(v.outputWidth / v.canvas.x, v.outputHeight / v.canvas.y);
        v.offsetX = (v.outputWidth - v.canvas.x * v.scale) / 2;
        v.offsetY = (v.outputHeight - v.canvas.y * v.scale) / 2;
        return v;
    }
    Vec2 ToPixels(Vec2 p) const { return {offsetX + p.x * scale, offsetY + (canvas.y - p.y) * scale}; }
    Vec2 ToCanvas(Vec2 px) const { return {(px.x - offsetX) / scale, canvas.y - (px.y - offsetY) / scale}; }
};

}  // namespace platform
