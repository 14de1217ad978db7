// The fixture package played by a player script, the way the game's --script runs do.
#include "tests/campaign/campaign_fixture.h"

#include <sstream>

#include "platform/hosts/headless/player_script.h"

namespace campaign_test {
namespace {

// Plays a script file from the source tree against the scene of the first test package and fails
// if one of its checks fails. The runner gets what is special to this game through three hooks:
// the text of a node, the value of a stored setting, and the way back into the package after a
// restart.
class CampaignScriptTest : public CampaignTest {};

}  // namespace

TEST_F(CampaignScriptTest, PaketUjiPlaysThroughItsInput) {
    auto source = platform::ReadFile(std::filesystem::path(LUMIRAY_SOURCE_DIR) / "tests/campaign/scripts/paket-uji.script");
    ASSERT_TRUE(source.has_value());
    StartScene(1);
    platform::ScriptHooks hooks;
    hooks.textOf = [](platform::Node& n) -> std::optional<std::string> {
        if (auto* t = n.GetComponent<platform::Text>()) return t->text();
        return std::nullopt;
    };
    hooks.setting = [](const std::string& store, const std::string& key) {
        return store == "plain" ? platform::Settings::Plain().ValueText(key)
                                : platform::Settings::Protected().ValueText(key);
    };
    hooks.afterRestart = [] {
        ReloadCampaignState();
        std::string error;
        StartPackage(1, error, kTestPackages);
    };
    platform::PlayerScriptRunner runner(*host, hooks);
    std::ostringstream out;
    const platform::ScriptResult result = runner.RunSource(*source, out);
    EXPECT_EQ(result.failed, 0) << out.str();
    // A script that checks nothing has no failures either, so at least one check must have passed.
    EXPECT_GT(result.passed, 0);
}

}  // namespace campaign_test
