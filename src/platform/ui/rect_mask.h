// RectMask: clips the node's children to its rectangle, in drawing and in hit testing
// (an entry scrolled out of a list's viewport can be neither seen nor tapped).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Node;
class TypeRegistry;

class RectMask : public Component {
public:
    // Whether a canvas point lies inside every enabled mask on node and its parents.
    static bool Allows(const Node& node, Vec2 world);

    static void Register(TypeRegistry& r);
};

}  // namespace platform
