// The text a node shows to the player: its input field's text, its own label, or else the
// first label among its active descendants (a button's caption). For checks such as a
// player script's expect-text.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Node;

std::optional<std::string> ShownText(const Node& node);

}  // namespace platform
