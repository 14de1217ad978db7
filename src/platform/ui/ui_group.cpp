/*
 * Works out what the groups on a node and above it add up to, and shows or hides a panel. The
 * three static queries share one upward walk, ForEachGroup; each passes a callback that updates
 * its result and says whether to go on. Nothing is cached, so a changed field counts from the next
 * query.
 */
#include "platform/ui/ui_group.h"

#include "platform/core/node.h"
#include "platform/core/registry.h"

namespace platform {

namespace {

// Calls fn for each enabled group on node and its parents, nearest first, until fn says
// stop or a group ignores the ones above it. No allocation: this runs for every control
// every frame.
template <typename F>
void ForEachGroup(const Node& node, F&& fn) {
    for (const Node* n = &node; n && !n->isInvisibleRoot(); n = n->parent()) {
        for (auto& c : n->components()) {
            auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->enabled() || g->isDestroying()) continue;
            // fn runs before the flag is read, so a group that ignores its parents still counts
            // itself: alpha 0.5 under 0.5 gives 0.25, or 0.5 when the lower one ignores.
            if (!fn(*g) || g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float UiGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    ForEachGroup(node, [&](const UiGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool UiGroup::HitsAllowed(const Node& node) {
    bool allowed = true;
    // The assigned value is also the callback's answer: the first group with blocksInput off
    // settles it.
    ForEachGroup(node, [&](const UiGroup& g) { return allowed = g.blocksInput; });
    return allowed;
}

bool UiGroup::InteractionAllowed(const Node& node) {
    bool allowed = true;
    ForEachGroup(node, [&](const UiGroup& g) { return allowed = g.interactable; });
    return allowed;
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
