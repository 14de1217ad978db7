// Sprite-switching pieces and the small behaviours levels use directly: a fading object, a
// labelled counter, a rotator, and the two no-op hooks of animation states.
#pragma once

#include <string>
#include <vector>

#include "pieces/component_object.h"
#include "pieces/types.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/core/registry.h"

namespace platform {
class Graphic;
class Image;
class Text;
}  // namespace platform

namespace Orvex::Lumiray::Components {

// Shows respondedSprite when the piece responds; ChangeBack shows defaultSprite again. With
// _imbuedToResultHandler the piece's respond list (as it stands at creation) also runs when
// the level succeeds.
class SwitchSprite : public ComponentObject {
public:
    platform::SpritePath defaultSprite;
    platform::SpritePath respondedSprite;
    bool _imbuedToResultHandler = false;

    void OnCreate() override;
    // Its own first-frame step: no start event for the view.
    void OnFirstFrame() override {}

    virtual void ChangeSprite();
    void ChangeBack();

    platform::Image* image() const { return _image.get(); }
    void SetImage(platform::Image* image) { _image.Reset(image); }

    static void Register(platform::TypeRegistry& r);

protected:
    void Show(const platform::SpritePath& sprite);
    platform::Handle<platform::Image> _image;
};

// Shows the pictures of _spriteList one after another; the last stays once they are used up.
class SwitchSprites : public SwitchSprite {
public:
    std::vector<platform::SpritePath> _spriteList;
    int _imageIndexCounter = 0;

    int spriteCount() const { return static_cast<int>(_spriteList.size()); }
    void ChangeSprite() override;
    // Shows picture index; the counter still advances by one.
    void ChangeSprite(int index);

    static void Register(platform::TypeRegistry& r);

private:
    void Advance();
};

// Fades its image out, then stops taking hits and switches its object off.
class VanishObject : public platform::Component {
public:
    float duration = 1.15f;

    void OnFirstFrame() override;
    void Vanish();

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Graphic> _img;
};

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray {

// A labelled counter: shows "{prefixString} {counter}".
class CoinCounter : public platform::Component {
public:
    std::string prefixString;
    int counter = 0;

    void OnFirstFrame() override;
    void AddCounter(int value);
    void Refresh();

    static void Register(platform::TypeRegistry& r);

private:
    platform::Handle<platform::Text> _textUI;
};

// Turns its object to an absolute angle about one axis on demand. The canvas is flat, so a
// turn about X or Y shows as the object's height or width foreshortened by the angle.
class RotateThing : public platform::Component {
public:
    RotateType rotateType = RotateType::Z;
    float angle = 45;
    float speed = 1;

    void Rotating();

    static void Register(platform::TypeRegistry& r);
};

// Hooks placed on animation-controller states; entering or leaving the state does nothing.
class IdleOnHandler : public platform::Component, public platform::StateMachineBehaviour {
public:
    static void Register(platform::TypeRegistry& r);
};

class IdleOffHandler : public platform::Component, public platform::StateMachineBehaviour {
public:
    static void Register(platform::TypeRegistry& r);
};

}  // namespace Orvex::Lumiray
