// RawImage: a picture held in memory (a downloaded texture), set from code. Without one it
// draws its colour as a flat rectangle.
#pragma once

#include <memory>

#include "platform/ui/draw_context.h"
#include "platform/ui/graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    std::shared_ptr<PixelBuffer> texture;

    void SetTexture(std::shared_ptr<PixelBuffer> pixels) { texture = std::move(pixels); }
    void Draw(DrawContext& context, float alpha) override;

    static void Register(TypeRegistry& r);

private:
    bool _warned = false;
};

}  // namespace platform
