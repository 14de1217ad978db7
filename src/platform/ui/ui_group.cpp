#include "platform/ui/ui_group.h"

#include "platform/core/node.h"
#include "platform/core/registry.h"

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

void UiGroup::Register(TypeRegistry& r) {
    r.Type<UiGroup>("UiGroup")
        .Field("alpha", &UiGroup::alpha)
        .Field("interactable", &UiGroup::interactable)
        .Field("blocksInput", &UiGroup::blocksInput)
        .Field("ignoreParentGroups", &UiGroup::ignoreParentGroups)
        .Operation("Show", &UiGroup::Show)
        .Operation("Hide", &UiGroup::Hide)
        .Operation("SetAlpha", &UiGroup::SetAlpha)
        .Operation("SetInteractable", &UiGroup::SetInteractable)
        .Operation("SetBlocksInput", &UiGroup::SetBlocksInput);
}

}  // namespace platform
