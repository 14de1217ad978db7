// EnergyHandler: the one long-lived keeper of the energy (lives). It counts down to the next
// free energy while the energy is below the cap, grants it, shows the countdown and the
// energy icons of whichever scene is on screen (each scene hands it its display), catches up
// on time spent outside the app, and carries out energy purchases, the loss of a wrong
// answer and the animated payment for entering the challenge. Created by the first scene
// that holds one; it survives scene loads, and later copies destroy themselves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/node.h"

namespace platform {
class Text;
class Image;
class Button;
class Animator;
class TypeRegistry;
}  // namespace platform

namespace Orvex::Lumiray {

// The energy popup's driver (child 0 of the energy popup holder).
class EnergyShopPanel {
public:
    virtual ~EnergyShopPanel() = default;
    virtual void CheckActive() = 0;  // switches the popup on while its owner says it is open
};

// The scene controllers the handler serves, by what each asks of it: the campaign's level
// controller and the main menu have the icons follow the energy, the campaign counts the
// energy bought, the challenge has the energy popup checked every step. They attach
// themselves while they live, so the handler never reaches up into their folders.
enum class EnergyScene { Campaign, MainMenu, Challenge };

class EnergyListener {
public:
    virtual ~EnergyListener() = default;
    // Energy bought with coins (1 or 5).
    virtual void OnEnergyBought(int count) = 0;
};

class EnergyHandler : public platform::Component {
public:
    static EnergyHandler* Instance() { return _instance.get(); }

    // ---- the current scene's display (set by the scene's wiring)
    platform::Handle<platform::Node> buyEnergyPopUp;       // the energy popup holder
    platform::Handle<platform::Button> addEnergyButton;
    platform::Handle<platform::Node> energyHUD;            // the icon row
    platform::Handle<platform::Text> stopwatch;            // the countdown text
    float secondLeftforNextEnergy = 0;                     // seconds to the next free energy
    int minute = 0;
    int second = 0;

    int totalEnergy() const { return _totalEnergy; }
    bool isRecovering() const { return _isRecovering; }
    // A scene controller attaches itself when it is created and detaches when it goes (a
    // handle: a destroyed one reads as absent). The campaign's controller is an EnergyListener.
    static void Attach(EnergyScene scene, platform::Component* controller);
    static void Detach(EnergyScene scene, const platform::Component* controller);
    static platform::Component* attached(EnergyScene scene);
    const std::vector<platform::Handle<platform::Image>>& energyList() const { return _energyList; }

    // ---- operations
    // Redraws the icons: the first totalEnergy icons on, the rest off (only while a level
    // controller or the main menu is there).
    void CheckLife();
    // One energy less (PlayerData.LostOne), then the icons.
    void WrongAnswer();
    // One energy for 50 coins; the campaign's controller counts it.
    void OnBuyEnergyClick();
    // Five energy for 250 coins; the campaign's controller counts them.
    void OnBuyMaxEnergy();
    // The animated payment of one energy for the challenge, then callback. Needs energy >= 1.
    void EnterChalengeLevel(std::function<void()> callback);
    void AddChildList(platform::Image* icon);
    void ClearList();
    // Stores the countdown and the moment of leaving.
    void SaveSecondLeft();
    void LoadSecondLeft() { InitEnergy(); }
    // Catch-up after time away: at the first frame and on every resume.
    void InitEnergy();

    // Hands the handler a scene's display: icon row, add-energy button, countdown text and
    // energy popup; the icons are listed afresh and shown for the current energy.
    void WireDisplay(platform::Node* iconRow, platform::Button* addButton, platform::Text* countdown,
                     platform::Node* popUp);

    // "+1 dalam MM:SS" for the seconds left.
    static std::string CountdownText(float secondsLeft);

    // ---- lifecycle
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    // A clean process state for tests that start several runs in one process.
    static void ResetProcessState();
    static void Register(platform::TypeRegistry& registry);

private:
    void SetButtonShown(bool shown);
    void SetStopwatchText(const std::string& text);

    static inline bool _isCreated = false;
    static inline platform::Handle<EnergyHandler> _instance;
    static inline platform::Handle<platform::Component> _scenes[3];
    void CountBought(int count);

    int _totalEnergy = 5;
    bool _isRecovering = false;
    platform::Handle<platform::Component> _timeAttackControl;
    platform::Handle<platform::Component> _shop;  // an EnergyShopPanel
    std::vector<platform::Handle<platform::Image>> _energyList;
    bool _isDuplicate = false;
    int _shownCountdown = -1;  // the whole seconds the countdown text shows (-1: none yet)
};

// On the add-energy button: feeds the current energy to the button's Animator ("emergency").
class AddEnergyButton : public platform::Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;
    static void Register(platform::TypeRegistry& registry);

private:
    platform::Handle<platform::Animator> _animator;
};

}  // namespace Orvex::Lumiray
