// Drawing the widget tree: every Graphic in tree order (a node's own graphics, then its
// children, later siblings on top), alpha multiplied down through UI groups, children of
// a RectMask clipped to it. Renderers call this with their DrawContext.
#pragma once

namespace platform {

class DrawContext;
class Engine;
class Node;

// The scene, then the nodes kept across scenes on top of it.
void DrawUi(Engine& engine, DrawContext& context);
void DrawUiTree(Node& root, DrawContext& context);

}  // namespace platform
