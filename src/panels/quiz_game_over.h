// QuizGameOver: the level scene's level-failed and package-complete panels (on the
// level-failed panel). From the level-failed panel the player shares a screenshot for one
// energy and plays on, buys a full energy refill and plays on, opens the coin shop when the
// coins do not suffice, or leaves to the menu; when the energy grows back while the panel
// waits, it offers to play on. The package-complete panel offers the share bonus and the
// way back to the menu. The level controller opens both (isOpen).
#pragma once

#include "links/back_key.h"
#include "links/level_panels.h"
#include "panels/game_over_pop_up.h"
#include "play/game_control.h"

namespace platform {
class Text;
class Image;
}  // namespace platform

namespace Orvex::Lumiray {

class ShopManager;
class EnergyHandler;

class QuizGameOver : public Menu::GameOverPopUp, public LevelFailedPanel, public BackHandler {
public:
    platform::SpritePath energyIcon, coinIcon;
    platform::SpritePath videoActiveSprite, disbledVideoSprite;  // authored; not used
    platform::Handle<ShopManager> shopManager;
    platform::Handle<platform::Button> buyMaxEnergyButton, watchVideoButton, levelCompleteShareButton;
    // Shown while the energy has grown back above 0 behind the open level-failed panel.
    platform::Handle<platform::Button> playOnButton;
    // The line that says leaving restarts the package; it gives way to the play-on button.
    platform::Handle<platform::Node> restartNote;
    platform::Handle<platform::Node> gameOverParticle;  // a ParticleRain

    // ---- LevelFailedPanel (and the base's flag)
    bool isOpen() const override { return _isOpened; }
    // An open panel is on the scene's panel stack.
    void SetIsOpen(bool open) override;
    GameControl* gameControl() const override { return _gameControl.get(); }
    void SetGameControl(GameControl* control) override { _gameControl.Reset(control); }
    // Whether the level-failed panel is the one shown (its UI group is visible).
    bool isFailedShown() const;

    void OnShareButtonClick(bool isCoin) override;
    void OnLevelCompleteShareButtonClick(bool isCoin);
    void OnBuyMaxEnergyClick();
    // Plays on in the same level once the energy has grown back.
    void OnPlayOnButtonClick();
    void BackToMenu(bool backToLevel) { GameOverPopUp::BackToMenu(backToLevel); }

    void OnFirstFrame() override;
    void OnFrame() override;
    // The back key over the level itself leaves for the menu; a shop or energy popup that
    // holds the scene's state takes it first.
    bool OnBackKey() override;
    static void Register(platform::TypeRegistry& registry);

protected:
    void OnCreation() override;

private:
    void DeactivateGameOver(bool a);
    void StopRain();
    bool SpentThisFrame();

    platform::Handle<platform::Node> _rewardVideoTag, _tagIcon;
    platform::Handle<platform::Text> _tagIconText;
    platform::Handle<EnergyHandler> _energyHandler;
    platform::Handle<GameControl> _gameControl;
    std::uint64_t _actionFrame = ~std::uint64_t{0};
};

}  // namespace Orvex::Lumiray
