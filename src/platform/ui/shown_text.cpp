/*
 * Picks a node's text in a fixed order: input field, enabled label on the node itself, then a
 * depth-first search of the active children; nullopt means none of these was found.
 */
#include "platform/ui/shown_text.h"

#include "platform/core/node.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace platform {

namespace {

const Text* FirstLabel(const Node& n) {
    for (auto& ch : n.children()) {
        if (!ch->activeSelf() || ch->isDestroying()) continue;
        for (auto* t : ch->GetComponents<Text>())
            if (t->enabled()) return t;
        // A child's whole subtree is searched before its next sibling.
        if (const Text* t = FirstLabel(*ch)) return t;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> ShownText(const Node& node) {
    if (auto* field = node.GetComponent<InputField>()) return field->text();
    for (auto* t : node.GetComponents<Text>())
        if (t->enabled()) return t->text();
    if (const Text* t = FirstLabel(node)) return t->text();
    return std::nullopt;
}

}  // namespace platform
