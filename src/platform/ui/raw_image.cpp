/*
 * Draws an in-memory picture over the node's rectangle, tinted by the graphic's colour, or the
 * plain colour when there is no usable picture.
 */
#include "platform/ui/raw_image.h"

#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/registry.h"

namespace platform {

void RawImage::Draw(DrawContext& context, float alpha) {
    const Node& n = node();
    Color c = DrawColor(alpha);
    const PixelBuffer* p = texture.get();
    // Sizes are checked as positive before the casts; 2x3 pixels need at least 24 bytes.
    bool usable = p && p->width > 0 && p->height > 0 &&
                  p->rgba.size() >= static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height) * 4;
    if (p && !usable && !_warned) {
        _warned = true;
        Log::Warning("RawImage on \"" + n.Path() + "\": texture of " + std::to_string(p->width) + "x" +
                     std::to_string(p->height) + " with " + std::to_string(p->rgba.size()) + " bytes is not drawn");
    }
    if (usable) context.DrawPixels(n.localToWorld(), n.rect(), *p, c);
    else context.FillRect(n.localToWorld(), n.rect(), c);
}

void RawImage::Register(TypeRegistry& r) { r.Type<RawImage, Graphic>("RawImage"); }

}  // namespace platform
