// Every button of "Game Scene" and of the energy popup template does something: a control a
// player can see never sits there unbound.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Walks the tree depth first and returns the full path of each button without a handler. Missing
// keys fall back to empty values, so a button with no fields, no onClick or an empty onClick list
// is reported in the same way.
std::vector<std::string> UnboundButtons(const Json& node, const std::string& parent) {
    std::vector<std::string> out;
    const std::string path = parent + "/" + node.value("name", "?");
    for (const Json& c : node.value("components", Json::array()))
        if (c.value("type", "") == "Button") {
            const Json fields = c.value("fields", Json::object());
            if (fields.value("onClick", Json::array()).empty()) out.push_back(path);
        }
    for (const Json& child : node.value("children", Json::array())) {
        auto more = UnboundButtons(child, path);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

Json Load(const std::string& resource) {
    std::ifstream in(std::string(LUMIRAY_ASSETS_DIR) + "/" + resource + ".json");
    // With exceptions switched off, a missing or malformed file gives a discarded value instead of
    // a throw, so callers must check is_discarded before reading it.
    return Json::parse(in, nullptr, false);
}

TEST(PanelBindings, EveryButtonOfTheLevelSceneIsBound) {
    const Json scene = Load("Scenes/Game Scene");
    ASSERT_FALSE(scene.is_discarded());
    // Comparing with an empty list makes a failure print the paths of the unbound buttons.
    for (const Json& root : scene["nodes"]) EXPECT_EQ(UnboundButtons(root, ""), std::vector<std::string>{});
    const Json popup = Load("Templates/Energy Popup");
    ASSERT_FALSE(popup.is_discarded());
    EXPECT_EQ(UnboundButtons(popup["root"], ""), std::vector<std::string>{});
}

}  // namespace
