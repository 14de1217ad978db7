// UiGroup: the alpha, interactable and blocks-input settings of a panel and everything
// below it. Alphas multiply down the tree; a group that does not block input lets pointer
// hits pass through its nodes to what lies below; a group that is not interactable
// leaves its buttons, toggles and input fields unresponsive (and shown disabled).
#pragma once

#include "platform/core/component.h"

namespace platform {

class Node;
class TypeRegistry;

class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;
    // When set, the group ignores the settings of groups above it.
    bool ignoreParentGroups = false;

    // Product of the alphas of the groups on node and its parents.
    static float EffectiveAlpha(const Node& node);
    // Whether the groups on node and its parents let pointer hits land (blocksInput).
    static bool HitsAllowed(const Node& node);
    // Whether the groups let controls react (interactable).
    static bool InteractionAllowed(const Node& node);

    // Showing a panel: on, alpha 1, input on. Hiding: all off, alpha 0.
    void Show();
    void Hide();
    void SetAlpha(float a) { alpha = a; }
    void SetInteractable(bool on) { interactable = on; }
    void SetBlocksInput(bool on) { blocksInput = on; }

    static void Register(TypeRegistry& r);
};

}  // namespace platform
