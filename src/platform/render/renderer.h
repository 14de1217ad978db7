// Renderer: draws the engine's trees through a draw context — the scene, then the nodes kept
// across scenes on top — in tree order (a node before its children, later siblings over
// earlier ones). Inactive nodes and disabled graphics are skipped, UI group alphas multiply
// down the tree, and a RectMask clips everything below it to its rectangle's bounding box.
#pragma once

#include "platform/core/engine.h"
#include "platform/render/sdl_draw_context.h"

namespace platform {

struct TypeInfo;

class Renderer {
public:
    explicit Renderer(SdlDrawContext& context) : _context(context) {}
    // Clears the output and draws the whole frame (the context's view must be set).
    void Draw(Engine& engine);
    // Number of Graphic::Draw calls in the last frame.
    int drawnGraphics() const { return _drawn; }

private:
    void DrawNode(Node& node, float parentAlpha);
    bool IsMask(const Component& c) const;

    SdlDrawContext& _context;
    const TypeInfo* _rectMask = nullptr;
    const TypeInfo* _mask = nullptr;
    int _drawn = 0;
};

}  // namespace platform
