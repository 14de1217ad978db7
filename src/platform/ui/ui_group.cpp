#include "platform/ui/ui_group.h"

#include "platform/core/node.h"

namespace platform {

float UiGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    for (const Node* n = &node; n && !n->isInvisibleRoot(); n = n->parent()) {
        for (auto* g : n->GetComponents<UiGroup>()) {
            if (!g->enabled()) continue;
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

bool UiGroup::HitsAllowed(const Node& node) {
    for (const Node* n = &node; n && !n->isInvisibleRoot(); n = n->parent()) {
        for (auto* g : n->GetComponents<UiGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksInput) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool UiGroup::InteractionAllowed(const Node& node) {
    for (const Node* n = &node; n && !n->isInvisibleRoot(); n = n->parent()) {
        for (auto* g : n->GetComponents<UiGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void UiGroup::Show() {
    node().SetActive(true);
    alpha = 1;
    interactable = true;
    blocksInput = true;
}

void UiGroup::Hide() {
    alpha = 0;
    interactable = false;
    blocksInput = false;
    node().SetActive(false);
}

}  // namespace platform
