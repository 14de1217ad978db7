// Renders "Game Scene" at its main moments into <build>/campaign-shots for review: the
// level playing, the win panel, the level-failed and the package-complete panels.
#include "tests/campaign/campaign_fixture.h"

#include "platform/render/render_module.h"

namespace campaign_test {
namespace {

class GameSceneShots : public CampaignTest {
protected:
    void Shot(const std::string& name) {
        const auto folder = std::filesystem::path(LUMIRAY_BINARY_DIR) / "campaign-shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::CaptureScreen(engine(), (folder / (name + ".png")).string())) << name;
    }
};

}  // namespace

TEST_F(GameSceneShots, TheMainMomentsRender) {
    StartScene(1);
    Tap(LevelPath("Uji Satu") + "/Wrong");
    host->Advance(0.5);
    Shot("1-level");
    Tap(LevelPath("Uji Satu") + "/Right");
    host->Advance(0.5);
    Shot("2-win");
    host->Advance(4);
    for (int i = 0; i < 4; ++i) Tap(LevelPath("Uji Dua") + "/Wrong");
    host->Advance(0.5);
    Shot("3-level-failed");
    PlayerData::ResetEnergy();
    Restart(1);
    for (int i = 0; i < 3; ++i) {
        Tap(LevelPath(CurrentLevelName()) + "/Right");
        host->Advance(4.2);
    }
    Shot("4-package-complete");
}

}  // namespace campaign_test
