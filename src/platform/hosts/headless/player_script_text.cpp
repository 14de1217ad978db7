// The player-script commands that find things by what the screen shows, as a person would
// name them: tap-text, expect-visible, expect-not-visible, expect-scene.
#include <map>
#include <set>

#include "platform/hosts/headless/player_script.h"
#include "platform/input/input.h"

namespace platform {

namespace {

// The map is a function-local static, built on first use and kept until exit, so the pointers
// TextCommandArguments hands out into it stay valid.
const std::map<std::string, std::pair<int, int>>& TextCommands() {
    static const std::map<std::string, std::pair<int, int>> commands = {
        {"tap-text", {1, 1}},
        {"expect-visible", {1, 1}},
        {"expect-not-visible", {1, 1}},
        {"expect-scene", {1, 1}},
    };
    return commands;
}

// Every node of the scene and the kept-across-scenes trees, in drawing order (later on top).
void Collect(Node& node, std::vector<Node*>& out) {
    // An invisible root is not listed itself, but its children are still walked. An inactive node
    // ends the walk for its whole subtree.
    if (!node.isInvisibleRoot()) {
        if (!node.activeSelf()) return;
        out.push_back(&node);
    }
    for (const auto& child : node.children()) Collect(*child, out);
}

std::vector<Node*> DrawOrder(Engine& engine) {
    std::vector<Node*> out;
    Collect(engine.sceneRoot(), out);
    Collect(engine.persistentRoot(), out);
    return out;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

const std::pair<int, int>* TextCommandArguments(const std::string& command) {
    auto it = TextCommands().find(command);
    return it == TextCommands().end() ? nullptr : &it->second;
}

bool PlayerScriptRunner::ExecuteTextCommand(const ScriptLine& line, std::string& failure) {
    Engine& engine = _host.engine();
    const std::string& cmd = line.command;
    // Read without a size check: the line must already have passed the argument count from
    // TextCommands.
    const std::string& wanted = line.args[0];

    if (cmd == "expect-scene") {
        // Success is judged by failure staying empty, here and in the two expectations below, so
        // the caller must pass it in empty.
        if (engine.sceneName() != wanted) failure = "the scene is " + Quoted(engine.sceneName()) + ", not " + Quoted(wanted);
        return failure.empty();
    }
    if (!_hooks.visibleText) {
        failure = "shown texts are not available";
        return false;
    }

    std::vector<Node*> matches;
    std::vector<std::string> onScreen;
    std::set<std::string> seen;
    for (Node* n : DrawOrder(engine)) {
        std::optional<std::string> text = _hooks.visibleText(*n);
        if (!text) continue;
        // The whole text must match. matches keeps each node, while onScreen keeps each text once:
        // two captions "Sama" give two matches but one list entry.
        if (*text == wanted) matches.push_back(n);
        if (seen.insert(*text).second) onScreen.push_back(*text);
    }
    auto screenList = [&] {
        std::string list;
        // Messages name at most the first 40 distinct texts, in drawing order.
        for (std::size_t i = 0; i < onScreen.size() && i < 40; ++i) {
            if (i) list += ", ";
            list += Quoted(onScreen[i]);
        }
        return list.empty() ? std::string("nothing") : list;
    };

    if (cmd == "expect-visible") {
        if (matches.empty()) failure = "no visible " + Quoted(wanted) + "; on screen: " + screenList();
        return failure.empty();
    }
    if (cmd == "expect-not-visible") {
        if (!matches.empty()) failure = Quoted(wanted) + " is visible (" + matches.front()->Path() + ")";
        return failure.empty();
    }

    // tap-text: the control a finger on the text reaches. A caption and its button are one
    // target; a text hidden under something else (an overlay, a popup) is not tappable.
    struct Target {
        Node* hit;
        Vec2 at;
    };
    std::vector<Target> targets;
    for (Node* n : matches) {
        const Vec2 at = n->worldCenter();
        Node* hit = InputModule::HitTest(engine, at);
        if (!hit) continue;
        // The hit may be the text node itself, an ancestor, a descendant or a sibling under the
        // same parent. For a caption Label inside the button Shop, the hit is Shop, an ancestor. A
        // cover directly under Canvas is none of these to a Label inside Under, so that text is
        // skipped.
        const bool related = hit == n || hit->IsDescendantOf(n) || n->IsDescendantOf(hit) ||
                             (hit->parent() && hit->parent() == n->parent());
        if (!related) continue;
        if (_hooks.interactable && !_hooks.interactable(*hit)) continue;
        bool known = false;
        // Targets are told apart by the node hit, so several matching texts on one control count
        // once and do not make the tap ambiguous.
        for (const Target& t : targets) known = known || t.hit == hit;
        if (!known) targets.push_back({hit, at});
    }
    if (targets.empty()) {
        failure = matches.empty() ? "no visible " + Quoted(wanted) + "; on screen: " + screenList()
                                  : Quoted(wanted) + " is shown but cannot be tapped (covered or disabled)";
        return false;
    }
    if (targets.size() > 1) {
        failure = std::to_string(targets.size()) + " controls show " + Quoted(wanted) + ":";
        for (const Target& t : targets) {
            failure += ' ';
            failure += Quoted(t.hit->Path());
        }
        return false;
    }
    // Taps the point that was hit-tested, the centre of the text, not the centre of the control.
    Tap(targets.front().at);
    return true;
}

}  // namespace platform
