/*
 * Turns physical key presses into taps on on-screen buttons. Deliver takes the letters typed this
 * frame, asks its caller which node stands for each one and hands that node to Tap, which sends
 * pointer events to whatever a hit test finds at the node's centre. A typed letter therefore runs
 * the same handlers as a finger. ButtonCalling and ButtonShowing help callers find those nodes, by
 * what a click calls or by the caption shown.
 */
#include "levels/typed_keys.h"

#include <cctype>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"
#include "platform/input/dispatch.h"
#include "platform/input/input.h"
#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray::Keyboard {

using platform::Input;
using platform::Node;
using platform::NearestHandler;
using platform::Send;

namespace {

// The caption a player reads on a button: a text on its node or on one of its children.
const platform::Text* CaptionOf(const Node& n) {
    // A text on the button's own node wins; otherwise the first text on an active direct child
    // counts, and deeper descendants are not searched.
    if (auto* t = n.GetComponent<platform::Text>()) return t;
    for (const auto& child : n.children())
        if (child->activeSelf())
            if (auto* t = child->GetComponent<platform::Text>()) return t;
    return nullptr;
}

template <typename F>
Node* FindButton(const Node& root, F&& wanted) {
    for (platform::Button* b : root.GetComponentsInChildren<platform::Button>())
        if (b->isActiveAndEnabled() && wanted(*b)) return b->nodePtr();
    return nullptr;
}

}  // namespace

std::string TypedKeys::Letters() {
    std::string out;
    for (char c : Input::typedText()) {
        // The character functions below are undefined for negative values, which a plain char can
        // hold, hence the unsigned copy.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) continue;  // the bytes of a letter outside A–Z
        if (std::isalpha(u)) out.push_back(static_cast<char>(std::toupper(u)));
        else if (c == ' ') out.push_back(' ');
    }
    return out;
}

Node* TypedKeys::Reach(Node& key) {
    platform::Engine* eng = key.engine();
    if (!eng || !key.activeInHierarchy()) return nullptr;
    // The hit test decides, not the key itself: if a panel lies on top, the hit is the panel, the
    // descendant test fails and the key counts as out of reach.
    Node* hit = platform::InputModule::HitTest(*eng, key.worldCenter());
    return hit && hit->IsDescendantOf(&key) ? hit : nullptr;
}

bool TypedKeys::Tap(Node& key) {
    Node* hit = Reach(key);
    if (!hit) return false;
    const platform::Vec2 at = key.worldCenter();
    platform::PointerEvent ev;
    ev.position = ev.pressPosition = at;
    ev.pressTarget = hit;
    ev.hit = hit;
    // Both receivers are found before any event goes out and kept as handles, because a handler
    // may destroy nodes. The release goes to the node that took the press.
    platform::Handle<Node> down(NearestHandler<platform::PointerDownHandler>(hit));
    platform::Handle<Node> click(NearestHandler<platform::PointerClickHandler>(hit));
    Send<platform::PointerDownHandler>(down.get(), [&](platform::PointerDownHandler& h) { h.OnPointerDown(ev); });
    Send<platform::PointerUpHandler>(down.get(), [&](platform::PointerUpHandler& h) { h.OnPointerUp(ev); });
    Send<platform::PointerClickHandler>(click.get(), [&](platform::PointerClickHandler& h) { h.OnPointerClick(ev); });
    return true;
}

void TypedKeys::Deliver(const std::function<Node*(char)>& keyFor, Node* backspace, Node* enter, Node* probe) {
    if (Node* there = backspace ? backspace : probe; there && Reach(*there)) Input::HoldTypedKeys();
    // Letters go first, then deletions, then Enter. With "AB", one Backspace and Enter in the same
    // frame, B is deleted again and A is what gets sent.
    const std::string letters = Letters();
    for (char c : letters)
        if (Node* key = keyFor(c)) Tap(*key);
    if (backspace) {
        // Input::keysAreText() was on when the presses went down, so they are edits.
        platform::Handle<Node> h(backspace);
        for (int i = Input::backspaceCount(); i > 0 && h; --i) Tap(*h);
    }
    if (enter && Input::enterPressed()) Tap(*enter);
}

Node* TypedKeys::ButtonCalling(const Node& root, const platform::Object* target, std::string_view op) {
    // A binding may name the component or its node.
    const auto* component = dynamic_cast<const platform::Component*>(target);
    return FindButton(root, [&](const platform::Button& b) {
        // Both the operation name and the bound object must match, so a button calling an
        // operation of the same name on another object is passed over.
        for (const auto& entry : b.onClick.entries())
            if (const auto& binding = entry.binding(); binding && binding->operation && binding->operation->name == op)
                if (const platform::Object* bound = binding->target.get();
                    bound && (bound == target || (component && bound == component->nodePtr())))
                    return true;
        return false;
    });
}

Node* TypedKeys::ButtonShowing(const Node& root, char letter) {
    const char want[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), '\0'};
    return FindButton(root, [&](const platform::Button& b) {
        const platform::Text* caption = CaptionOf(b.node());
        // The caption must be exactly one byte long, so a key reading "DEL" is not taken for D.
        if (!caption || caption->text().size() != 1) return false;
        return std::toupper(static_cast<unsigned char>(caption->text()[0])) == static_cast<unsigned char>(want[0]);
    });
}

}  // namespace Orvex::Lumiray::Keyboard
