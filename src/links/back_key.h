// The back key as the scenes' panels take it: the panel stack of a scene hands each press to
// the topmost open panel, or with none open to the scene's own back action.
#pragma once

namespace Orvex::Lumiray {

// An open panel (or a scene's controller) the back key reaches.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    // A press of the back key. A panel closes itself, or keeps the press from the panels
    // below while it slides (true: the press goes no further); false hands it on to the
    // panel below (a panel the press is not for in the scene's state). A scene's controller
    // does the scene's back action (its answer is not used).
    virtual bool OnBackKey() = 0;
};

// The scene's one sliding flag: while it is set no panel that shares it opens or closes.
class SceneSlideFlag {
public:
    virtual ~SceneSlideFlag() = default;
    virtual bool isPopUpTranslating() const = 0;
    virtual void SetIsPopUpTranslating(bool moving) = 0;
};

}  // namespace Orvex::Lumiray
