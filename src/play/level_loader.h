// Level loading shared by the campaign and the time attack: a level's layout instantiated
// under the controller's panel, its root's LevelParent named after its level and stretched
// over the panel. The controllers add their own handlers and log lines.
#pragma once

#include <string>

namespace platform {
class Node;
}

namespace Orvex::Lumiray {

class LevelParent;

struct LoadedLevel {
    enum class Failure { None, Missing, NotALevel };
    LevelParent* level = nullptr;
    Failure failure = Failure::None;
    std::string rootName;  // the layout's root when it holds no level (empty: no root)
};

// The level at a layout path (“Levels/Paket 1/Hitung Apel”); Missing when there is no such
// layout or no panel, NotALevel (what was made is destroyed) when its root has no LevelParent.
LoadedLevel LoadLevel(const std::string& path, platform::Node* panel);

// Takes a level off the screen at once (it is not drawn beside the next one) and destroys it
// at the end of the frame.
void DiscardLevel(LevelParent* level);

}  // namespace Orvex::Lumiray
