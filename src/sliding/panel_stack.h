// PanelStack: the open panels of one scene, the topmost last, and the game's one reader of
// the back key. A press goes to the topmost open panel (a panel sliding in or out keeps it,
// and the press goes no further; a panel it is not for hands it to the one below); with no
// panel taking it, to the scene's own back action (the menu's quit dialog, the level's
// pause, the challenge's pause panel, ...). Panels join it
// when they start to open and leave it once they are closed.
//
// The stack lives on a node of its own under the scene root, made at the first use in a scene
// and destroyed with the scene, so every scene starts with an empty stack.
#pragma once

#include <cstddef>
#include <vector>

#include "links/back_key.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class Engine;
}

namespace Orvex::Lumiray::Panels {

class PanelStack : public platform::Component {
public:
    static constexpr const char* kNodeName = "Panel Stack";

    // The stack of the scene member is in, made at the first call; null outside an engine.
    static PanelStack* Of(const platform::Component& member);
    // The stack of the engine's scene when there is one (nothing is made).
    static PanelStack* Find(platform::Engine* engine);

    // panel (a BackHandler) is open: it goes on top, also when it was already in.
    void Push(platform::Component& panel);
    // panel is closed: it leaves, wherever it stands.
    void Remove(const platform::Component& panel);
    bool Contains(const platform::Component& panel) const;
    // The topmost open panel (null when none).
    platform::Component* top() const;
    std::size_t size() const;
    // The scene's back action while no panel is open: owner's OnBackKey (owner a BackHandler).
    void SetSceneAction(platform::Component& owner);
    void ClearSceneAction(const platform::Component& owner);

    // One press of the back key.
    void Back();

    void OnFrame() override;

private:
    void Prune();

    std::vector<platform::Handle<platform::Component>> _open;
    platform::Handle<platform::Component> _scene;
};

// The scene's stack for a panel that opens or closes now (nothing happens outside an engine).
void OpenPanel(platform::Component& panel);
void ClosePanel(const platform::Component& panel);
// Sets owner as its scene's back action (in its creation step), and clears it again.
void SetSceneBackAction(platform::Component& owner);
void ClearSceneBackAction(const platform::Component& owner);

}  // namespace Orvex::Lumiray::Panels
