// Every campaign layout loads strictly: the scene, its templates and the fixture levels.
#include "tests/campaign/campaign_fixture.h"

namespace campaign_test {
namespace {

// Gathers three fixed layout paths plus those found on disk and checks each one, reporting every
// error instead of stopping at the first.
class CampaignLayoutsTest : public CampaignTest {};

}  // namespace

TEST_F(CampaignLayoutsTest, EveryLayoutLoadsWithoutProblems) {
    std::vector<std::string> paths = {"Scenes/Game Scene", "Templates/Energy Popup", "Templates/Sound Manager"};
    // A file Levels/Test/A.json under the assets folder becomes "Levels/Test/A", the same
    // extensionless form as the fixed paths.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(LUMIRAY_ASSETS_DIR) / "Levels" / "Test"))
        if (entry.path().extension() == ".json")
            paths.push_back(std::filesystem::relative(entry.path(), LUMIRAY_ASSETS_DIR).replace_extension().generic_string());
    // Three paths are fixed, so the folder must yield at least six; otherwise the loop could pass
    // having checked no levels.
    EXPECT_GE(paths.size(), 9u);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const platform::LayoutResult result = platform::Layouts::Check(path);
        EXPECT_TRUE(result.found);
        for (const auto& error : result.errors) {
            ADD_FAILURE() << error;
        }
    }
}

}  // namespace campaign_test
