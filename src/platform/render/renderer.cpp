/*
 * Makes the context current for measuring, clears the output, then walks the trees.
 */
#include "platform/render/renderer.h"

#include "platform/ui/ui_draw.h"

namespace platform {

void Renderer::Draw(Engine& engine) {
    SetCurrentDrawContext(&_context);
    _context.BeginFrame();
    DrawUi(engine, _context);
}

}  // namespace platform
