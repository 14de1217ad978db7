/*
 * Holds the small reactions that levels trigger by name or through a piece's response: swapping
 * pictures, fading an object away, counting and turning. SwitchSprite hooks ChangeSprite into its
 * piece's OnResponseCall at creation, and SwitchSprites replaces that step to walk through a list.
 * The others wait for their registered operation to be called. Graphics are held through handles
 * and looked up on the node, so each use checks that there is one.
 */
#include "pieces/responders.h"

#include <algorithm>
#include <cmath>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Orvex::Lumiray::Components {

using platform::Log;

// ---------------------------------------------------------------- SwitchSprite

void SwitchSprite::OnCreate() {
    ComponentObject::OnCreate();
    // An image given through SetImage before creation is kept; otherwise the node's own is used.
    if (!_image) _image.Reset(node().GetComponent<platform::Image>());
    // Must come before the copy below, or the level's success would not change the picture. The
    // call is virtual, so on a SwitchSprites it steps through the list.
    OnResponseCall.Add(this, &SwitchSprite::ChangeSprite);
    if (_imbuedToResultHandler) {
        // A copy of what the respond list holds now: entries added to it later are not seen.
        if (LevelParent* l = level()) l->ResultHandler.Add(OnResponseCall);
    }
}

// A missing image is only logged, so the caller carries on: SwitchSprites still advances its
// counter.
void SwitchSprite::Show(const platform::SpritePath& sprite) {
    if (platform::Image* img = _image.get()) img->SetSprite(sprite.path);
    else Log::Info("Image of " + node().name() + " is null!");
}

void SwitchSprite::ChangeSprite() { Show(respondedSprite); }

void SwitchSprite::ChangeBack() { Show(defaultSprite); }

void SwitchSprite::Register(platform::TypeRegistry& r) {
    r.Type<SwitchSprite, ComponentObject>("SwitchSprite")
        .Field("defaultSprite", &SwitchSprite::defaultSprite)
        .Field("respondedSprite", &SwitchSprite::respondedSprite)
        .Field("_imbuedToResultHandler", &SwitchSprite::_imbuedToResultHandler)
        .Operation("ChangeSprite", &SwitchSprite::ChangeSprite)
        .Operation("ChangeBack", &SwitchSprite::ChangeBack);
}

// ---------------------------------------------------------------- SwitchSprites

void SwitchSprites::Advance() { _imageIndexCounter = std::clamp(_imageIndexCounter + 1, 0, spriteCount()); }

// Shows the current picture, then moves on. With three pictures and the counter at 0, three calls
// show 0, 1 and 2 and leave the counter at 3. Advance holds it there, so later calls find no
// picture and change nothing.
void SwitchSprites::ChangeSprite() {
    if (_imageIndexCounter >= 0 && _imageIndexCounter < spriteCount()) Show(_spriteList[_imageIndexCounter]);
    Advance();
}

// The index does not move the counter to itself: with the counter at 0, ChangeSprite(2) shows
// picture 2 and the next plain ChangeSprite shows picture 1. An index outside the list shows
// nothing but still uses up a step.
void SwitchSprites::ChangeSprite(int index) {
    if (index >= 0 && index < spriteCount()) Show(_spriteList[index]);
    else Log::Warning(platform::Format("Sprite index {0} is outside the list of {1}", index, spriteCount()));
    Advance();
}

void SwitchSprites::Register(platform::TypeRegistry& r) {
    // The casts pick one overload each; the bare name would be ambiguous.
    r.Type<SwitchSprites, SwitchSprite>("SwitchSprites")
        .Field("_spriteList", &SwitchSprites::_spriteList)
        .Field("_imageIndexCounter", &SwitchSprites::_imageIndexCounter)
        .Operation("ChangeSprite", static_cast<void (SwitchSprites::*)()>(&SwitchSprites::ChangeSprite))
        .Operation("ChangeSprite", static_cast<void (SwitchSprites::*)(int)>(&SwitchSprites::ChangeSprite));
}

// ---------------------------------------------------------------- VanishObject

// Fades the node's picture or text (an emoji apple is a Text): any graphic vanishes alike.
void VanishObject::OnFirstFrame() { _img.Reset(node().GetComponent<platform::Graphic>()); }

void VanishObject::Vanish() {
    // Vanish may be called before the first frame has looked the graphic up.
    if (!_img) _img.Reset(node().GetComponent<platform::Graphic>());
    platform::Graphic* img = _img.get();
    if (!img) {
        Log::Info("Image of " + node().name() + " is null!");
        // With nothing to fade, the object still disappears, at once instead of after duration.
        node().SetActive(false);
        return;
    }
    // The completion step runs later, when the graphic may be gone, so it holds a handle and
    // checks it rather than keeping the raw pointer.
    platform::Handle<platform::Graphic> handle(img);
    platform::Tweens::Fade(*img, 0, duration).Ease(platform::Ease::Linear).Owner(*this).OnComplete([handle] {
        if (platform::Graphic* i = handle.get()) {
            i->raycastTarget = false;
            i->node().SetActive(false);
        }
    });
}

void VanishObject::Register(platform::TypeRegistry& r) {
    r.Type<VanishObject>("VanishObject").Field("duration", &VanishObject::duration).Operation("Vanish", &VanishObject::Vanish);
}

}  // namespace Orvex::Lumiray::Components

namespace Orvex::Lumiray {

// ---------------------------------------------------------------- CoinCounter

void CoinCounter::OnFirstFrame() {
    _textUI.Reset(node().GetComponent<platform::Text>());
    Refresh();
}

void CoinCounter::Refresh() {
    // AddCounter can arrive before the first frame, so the text is looked up here too. Without a
    // text the count still goes on, unseen.
    if (!_textUI) _textUI.Reset(node().GetComponent<platform::Text>());
    if (platform::Text* t = _textUI.get()) t->SetText(platform::Format("{0} {1}", prefixString, counter));
}

void CoinCounter::AddCounter(int value) {
    counter += value;
    Refresh();
}

void CoinCounter::Register(platform::TypeRegistry& r) {
    r.Type<CoinCounter>("CoinCounter")
        .Field("prefixString", &CoinCounter::prefixString)
        .Field("counter", &CoinCounter::counter)
        .Operation("AddCounter", &CoinCounter::AddCounter);
}

// ---------------------------------------------------------------- RotateThing

void RotateThing::Rotating() {
    platform::Node& n = node();
    constexpr float kDegToRad = 3.14159265358979f / 180.f;
    // None turns the object back to 0 and Z turns it to angle. X and Y leave the rotation alone
    // and squeeze the height or width instead.
    switch (rotateType) {
        case RotateType::None:
            platform::Tweens::Rotate(n, 0, speed).Ease(platform::Ease::Linear);
            break;
        case RotateType::Z:
            platform::Tweens::Rotate(n, angle, speed).Ease(platform::Ease::Linear);
            break;
        case RotateType::X: {
            platform::Vec3 s = n.localScale();
            // The cosine gives the foreshortened height: 60° gives 0.5 and 90° gives 0. fabs keeps
            // it from going negative, so 120° also gives 0.5 and the picture is not mirrored. The
            // result replaces the old y scale rather than multiplying it; x and z stay.
            s.y = std::fabs(std::cos(angle * kDegToRad));
            platform::Tweens::Scale(n, s, speed).Ease(platform::Ease::Linear);
            break;
        }
        case RotateType::Y: {
            platform::Vec3 s = n.localScale();
            s.x = std::fabs(std::cos(angle * kDegToRad));
            platform::Tweens::Scale(n, s, speed).Ease(platform::Ease::Linear);
            break;
        }
    }
}

void RotateThing::Register(platform::TypeRegistry& r) {
    r.Enum<RotateType>("RotateType", {{"None", 0}, {"X", 1}, {"Y", 2}, {"Z", 3}});
    r.Type<RotateThing>("RotateThing")
        .Field("rotateType", &RotateThing::rotateType)
        .Field("angle", &RotateThing::angle)
        .Field("speed", &RotateThing::speed)
        .Operation("Rotating", &RotateThing::Rotating);
}

void IdleOnHandler::Register(platform::TypeRegistry& r) {
    r.Type<IdleOnHandler>("IdleOnHandler");
}

void IdleOffHandler::Register(platform::TypeRegistry& r) {
    r.Type<IdleOffHandler>("IdleOffHandler");
}

}  // namespace Orvex::Lumiray
