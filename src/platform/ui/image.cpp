/*
 * Draws a picture or, without one, a flat rectangle, in the colour DrawColor works out. A Filled
 * image is limited to its left part first.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/core/node.h"
#include "platform/ui/draw_context.h"

namespace platform {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.f, 1.f); }

void Image::Draw(DrawContext& context, float alpha) {
    const Node& n = node();
    LocalRect area = n.rect();
    Affine toCanvas = n.localToWorld();
    Color c = DrawColor(alpha);
    const std::string& picture = shownSprite();
    if (type == ImageType::Filled) {
        // Clamped again because fillAmount is a public field that can be written without
        // SetFillAmount. At 0.25 a 200-wide rectangle shows its left 50 units.
        float fill = std::clamp(fillAmount, 0.f, 1.f);
        if (fill <= 0) return;
        LocalRect shown{area.x, area.y, area.width * fill, area.height};
        if (picture.empty()) {
            context.FillRect(toCanvas, shown, c);
            return;
        }
        // The picture keeps its full size and is cut at the fill edge, not squeezed.
        context.PushClip(toCanvas, shown);
        // Uses the full area, so the picture's size and aspect don't change as the fill moves; the
        // clip must be popped before returning.
        context.DrawPicture(toCanvas, area, picture, c, preserveAspect);
        context.PopClip();
        return;
    }
    if (picture.empty()) context.FillRect(toCanvas, area, c);
    else context.DrawPicture(toCanvas, area, picture, c, preserveAspect);
}

void Image::Register(TypeRegistry& r) {
    r.Enum<ImageType>("ImageType", {{"Simple", 0}, {"Filled", 3}});
    r.Type<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("type", &Image::type)
        .Property("fillAmount", &Image::fillAmountValue, &Image::SetFillAmount)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace platform
