// GameOverPopUp, the base of the game-over panels: its UI-group switches, the menu return,
// the base share and the creation step a derived panel replaces.
#include "panels/game_over_pop_up.h"
#include "play/scene_links.h"
#include "tests/panels/panels_fixture.h"

namespace panels_test {
namespace {

class CountingGameOver : public Menu::GameOverPopUp {
public:
    int created = 0;

protected:
    void OnCreation() override { ++created; }
};

TEST_F(PanelsTest, TheGameOverBaseSwitchesGroupsSharesAndLeavesToTheMenu) {
    StartScene(1);
    auto holder = std::make_unique<platform::Node>("Game Over");
    auto* group = holder->AddComponent<platform::UiGroup>();
    auto* panel = holder->AddComponent<CountingGameOver>();
    platform::Node* n = engine().sceneRoot().AddChild(std::move(holder));
    EXPECT_EQ(panel->created, 1);
    EXPECT_FALSE(panel->isOpen());

    panel->SetCanvasGroup(n, false);  // the object stays on
    EXPECT_TRUE(n->activeSelf());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksInput);
    EXPECT_FALSE(group->interactable);
    panel->SetCanvasGroup(group, true);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    panel->SetCanvasGroup(group, false);  // the group's object follows
    EXPECT_FALSE(n->activeSelf());

    platform::LogCapture log;
    platform::Node* bare = engine().sceneRoot().CreateChild("Bare");
    panel->SetCanvasGroup(bare, true);
    EXPECT_TRUE(log.Contains("There's no canvas group component at game object Bare"));

    Menu::GameOverPopUp::destinationPath = (dir / "screenshot.png").string();
    panel->titleShareText = "judul";
    panel->contentShareText = "pesan";
    panel->OnShareButtonClick(true);
    host->Frames(2);
    ASSERT_EQ(shareService->requests.size(), 1u);
    EXPECT_EQ(shareService->requests[0].text, "pesan");
    EXPECT_EQ(PlayerData::playerCoin(), 500);  // the base share pays nothing

    EXPECT_FALSE(SceneLinks::isGoingToLevelSelect);
    panel->BackToMenu(true);
    EXPECT_TRUE(SceneLinks::isGoingToLevelSelect);
    EXPECT_TRUE(engine().sceneLoadPending());
}

}  // namespace
}  // namespace panels_test
