// The energy popup and the coin shop of Templates/Energy Popup in "Game Scene": opening from
// the plus button, the back key, buying, the hand-over to the coin shop, the share reward.
#include "links/popups.h"
#include "links/share.h"
#include "platform/testing/canvas_box.h"
#include "tests/panels/panels_fixture.h"

namespace panels_test {
namespace {

TEST_F(PanelsTest, ThePlusButtonOpensThePopupAndTheBackKeyClosesIt) {
    StartScene(1);
    WrongUntilEnergy(3);
    EXPECT_FALSE(OnScreen(kEnergyHolder));
    Tap(kAddEnergy);
    EXPECT_EQ(state(), GameState::EnergyMenu);
    EXPECT_TRUE(control()->isPopUpTranslating());
    // The state changes at the tap, before the slide is over, so only the sliding flag can hold
    // the back key off here.
    Back();  // while it slides in: refused
    EXPECT_EQ(state(), GameState::EnergyMenu);
    WaitSlide();
    EXPECT_TRUE(OnScreen(kEnergyHolder));
    EXPECT_FALSE(control()->isPopUpTranslating());
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);  // opening buys nothing

    Back();
    WaitSlide();
    EXPECT_EQ(state(), GameState::InGame);
    // Closing also switches the holder off, which is more than moving it out of sight.
    EXPECT_FALSE(Active(kEnergyHolder));
    EXPECT_FALSE(control()->isPopUpTranslating());
}

TEST_F(PanelsTest, BuyingOneEnergyChargesOncePerTapAndLocksAtFullEnergy) {
    StartScene(1);
    WrongUntilEnergy(3);
    Tap(kAddEnergy);
    WaitSlide();
    const std::string buy = std::string(kEnergyShop) + "/Card/Buy Energy Button";
    // The play starts with 500 coins and the price is 50. Two presses in one frame must give 4
    // energy and 450 coins; counting both would give 5 and 400.
    PressTwiceInOneFrame(buy);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 4);
    EXPECT_EQ(PlayerData::playerCoin(), 450);
    Tap(buy);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 400);
    // The button takes on its locked look during an update, so a frame has to pass before it is
    // checked.
    host->Frame();
    EXPECT_FALSE(Interactable(buy));  // locked at full energy
    EXPECT_EQ(Find(buy)->GetComponent<platform::Image>()->sprite.path, "Sprites/button-coin-disabled");
    // A tap on the locked button must not charge for energy that no longer fits.
    Tap(buy);
    EXPECT_EQ(PlayerData::playerCoin(), 400);
    // At full energy the share offers coins instead of energy, so the label reads 50 here and 1
    // while there is still room.
    EXPECT_EQ(TextOf(std::string(kEnergyShop) + "/Card/Share Button/Reward/Text"), "+ 50");
}

TEST_F(PanelsTest, WithoutCoinsThePopupHandsOverToTheCoinShopAndTheShopReturnsToThePlay) {
    StartScene(1);
    WrongUntilEnergy(3);
    // 40 is below the price of 50, so the tap on Buy becomes the way into the coin shop.
    SetCoins(40);
    Tap(kAddEnergy);
    WaitSlide();
    Tap(std::string(kEnergyShop) + "/Card/Buy Energy Button");
    EXPECT_EQ(PlayerData::playerCoin(), 40);
    // The state moves to the shop at the tap itself; the wait below is only for the panels to
    // change places.
    EXPECT_EQ(state(), GameState::ShopMenu);
    WaitSlide();
    EXPECT_TRUE(OnScreen(kShopHolder));
    EXPECT_FALSE(Active(kEnergyHolder));
    EXPECT_EQ(TextOf(std::string(kShop) + "/Card/Balance/Coin Text"), "40");

    Back();
    WaitSlide();
    // The back key leads from the shop straight to the play, not back to the energy popup it came
    // from.
    EXPECT_EQ(state(), GameState::InGame);
    EXPECT_FALSE(OnScreen(kShopHolder));
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 3);
}

TEST_F(PanelsTest, ThePopupShareRewardsTheEnergyOfTheMomentOnce) {
    StartScene(1);
    WrongUntilEnergy(4);
    Tap(kAddEnergy);
    WaitSlide();
    const std::string share = std::string(kEnergyShop) + "/Card/Share Button";
    EXPECT_EQ(TextOf(share + "/Reward/Text"), "+ 1");
    // The reward sits on the button's face, beside its caption, not hanging below it.
    using platform::testing::BoxOf;
    EXPECT_TRUE(BoxOf(*Find(share + "/Reward/Text")).Inside(BoxOf(*Find(share))));
    EXPECT_TRUE(BoxOf(*Find(share + "/Reward")).Inside(BoxOf(*Find(share))));
    EXPECT_FALSE(BoxOf(*Find(share + "/Reward/Text")).Overlaps(BoxOf(*Find(share + "/Label"))));
    PressTwiceInOneFrame(share);
    host->Frames(2);
    EXPECT_EQ(PlayerData::currentPlayerEnergy(), 5);
    EXPECT_EQ(PlayerData::playerCoin(), 500);
    ASSERT_EQ(shareService->requests.size(), 1u);
    EXPECT_EQ(shareService->requests[0].picture, dir / "screenshot.png");
    EXPECT_EQ(shareService->requests[0].title, "Bagikan Lumiray");

    // Blocked while a notice shows.
    EnergyShopPopUp::isShareDelay = true;
    host->Frame();
    EXPECT_FALSE(Interactable(share));
    EnergyShopPopUp::isShareDelay = false;
    host->Frame();
    Tap(share);  // full energy now: coins
    host->Frames(2);
    EXPECT_EQ(PlayerData::playerCoin(), 550);
    EXPECT_EQ(shareService->requests.size(), 2u);
    EXPECT_TRUE(&EnergyShopPopUp::isShareDelay == &ShareLinks::isShareDelay);
}

// A menu-like owner of the popup and the shop, as the main menu is: its own state value and
// sliding flag, and the state it goes back to.
class MenuOwner : public platform::Component, public EnergyPopupOwner, public CoinShopOwner {
public:
    enum class State { MainMenu, LevelSelect, EnergyShop, ShopMenu };
    State state = State::LevelSelect;
    // Written only when the energy popup opens and read when it closes. Opening the coin shop
    // leaves it alone, because the shop does not return to it.
    State last = State::MainMenu;
    bool moving = false;
    bool IsEnergyPopupOpen() const override { return state == State::EnergyShop; }
    void OnEnergyPopupOpening() override { last = state; state = State::EnergyShop; }
    void OnEnergyPopupClosed() override { state = last; }
    bool isPopUpTranslating() const override { return moving; }
    void SetIsPopUpTranslating(bool m) override { moving = m; }
    bool PlaysBuySound() const override { return true; }
    bool IsCoinShopOpen() const override { return state == State::ShopMenu; }
    void OnCoinShopOpening() override { state = State::ShopMenu; }
    // A fixed target, whatever was open before. It differs from the popup's remembered state, so
    // the test can tell which of the two close calls was made.
    void OnCoinShopClosed() override { state = State::MainMenu; }
};

TEST_F(PanelsTest, TheTemplateWorksInASceneWithAnotherOwner) {
    platform::Node* menu = engine().sceneRoot().CreateChild("Menu");
    auto* owner = menu->AddComponent<MenuOwner>();
    PopupLinks::energyPopupOwner.Reset(owner);
    platform::Layouts::Instantiate("Templates/Energy Popup", engine().sceneRoot());
    host->Frame();
    auto* popup = Find("Energy Popup/Energy Holder/Energy Shop")->GetComponent<EnergyShopPopUp>();
    ASSERT_NE(popup, nullptr);

    popup->OnPlusEnergyButtonClick();
    EXPECT_EQ(owner->state, MenuOwner::State::EnergyShop);
    EXPECT_TRUE(owner->moving);
    WaitSlide();
    EXPECT_FALSE(owner->moving);
    EXPECT_TRUE(OnScreen("Energy Popup/Energy Holder"));
    Back();
    WaitSlide();
    EXPECT_EQ(owner->state, MenuOwner::State::LevelSelect);  // the state it was opened from

    // No coins: the shop takes over, and closing it returns the menu to its front page.
    platform::Settings::Protected().SetInt("lumiray energy", 2);
    SetCoins(10);
    popup->OnPlusEnergyButtonClick();
    WaitSlide();
    Tap("Energy Popup/Energy Holder/Energy Shop/Card/Buy Energy Button");
    EXPECT_EQ(owner->state, MenuOwner::State::ShopMenu);
    WaitSlide();
    EXPECT_TRUE(OnScreen("Energy Popup/Shop Holder"));
    EXPECT_FALSE(Active("Energy Popup/Energy Holder"));
    Back();
    WaitSlide();
    EXPECT_EQ(owner->state, MenuOwner::State::MainMenu);
    EXPECT_FALSE(OnScreen("Energy Popup/Shop Holder"));
    EXPECT_EQ(PlayerData::playerCoin(), 10);
    PopupLinks::energyPopupOwner.Reset();
}

}  // namespace
}  // namespace panels_test
