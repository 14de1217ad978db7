// Drawing the widget tree: every Graphic in tree order (a node's own graphics, then its
// children, later siblings on top), alpha multiplied down through UI groups, children of
// a RectMask clipped to it. Renderers call this with their DrawContext.
#pragma once

#include <vector>

#include "platform/core/handle.h"

namespace platform {

class DrawContext;
class Graphic;
class Engine;
class Node;

// The scene, then the nodes kept across scenes on top of it; graphics wholly beside the
// canvas (a panel parked off screen) are left out.
void DrawUi(Engine& engine, DrawContext& context);
void DrawUiTree(Node& root, DrawContext& context);
// Every graphic below root in drawing order, switched on or not, hidden by a group or not:
// what the scene can show (its closed panels included), for pre-warming picture and text
// textures while it loads.
void CollectGraphics(Node& root, std::vector<Handle<Graphic>>& out);

}  // namespace platform
