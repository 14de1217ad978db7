/*
 * Builds a level from its layout under a panel and takes it off again. A failed load returns with
 * level null and failure set, so callers look there before using the level.
 */
#include "play/level_loader.h"

#include "platform/core/layout.h"
#include "platform/core/node.h"
#include "play/puzzle_level.h"

namespace Orvex::Lumiray {

LoadedLevel LoadLevel(const std::string& path, platform::Node* panel) {
    LoadedLevel loaded;
    if (!panel || !platform::Layouts::Exists(path)) {
        loaded.failure = LoadedLevel::Failure::Missing;
        return loaded;
    }
    platform::LayoutResult result = platform::Layouts::Instantiate(path, *panel);
    platform::Node* root = result.root();
    LevelParent* level = root ? root->GetComponent<LevelParent>() : nullptr;
    if (!level) {
        loaded.failure = LoadedLevel::Failure::NotALevel;
        if (root) loaded.rootName = root->name();
        // All roots go, not just the first, so a failed load leaves none of the layout behind; the
        // name above is copied before its node is destroyed.
        for (platform::Node* r : result.roots) r->Destroy();
        return loaded;
    }
    level->node().SetName(level->levelName);
    level->SetParent(panel);
    level->node().SetSizeDelta({0, 0});
    loaded.level = level;
    return loaded;
}

void DiscardLevel(LevelParent* level) {
    if (!level) return;
    level->node().SetActive(false);
    level->node().Destroy();
}

}  // namespace Orvex::Lumiray
