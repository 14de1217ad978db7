// Renderer: draws a frame of the engine's trees (DrawUi: the scene, then the nodes kept
// across scenes on top, in tree order, UI group alphas, RectMask clipping) through the SDL
// draw context, which also measures text for layouts during the frame.
#pragma once

#include "platform/core/engine.h"
#include "platform/render/sdl_draw_context.h"

namespace platform {

class Renderer {
public:
    explicit Renderer(SdlDrawContext& context) : _context(context) {}
    // Clears the output and draws the whole frame (the context's view must be set).
    void Draw(Engine& engine);

private:
    SdlDrawContext& _context;
};

}  // namespace platform
