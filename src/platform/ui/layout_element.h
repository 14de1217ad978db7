// LayoutElement: sizes a child asks of the layout group it sits in, overriding what its
// content would ask (-1: not set), or keeps it out of the layout altogether.
#pragma once

#include "platform/core/component.h"

namespace platform {

class TypeRegistry;

class LayoutElement : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;

    static void Register(TypeRegistry& r);
};

}  // namespace platform
