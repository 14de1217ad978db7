// Image: a picture by resource path ("Sprites/coin"), tinted, optionally kept to its
// aspect; a Filled image shows only the left fillAmount of itself (timer bars). With no
// picture it draws its colour as a flat rectangle.
#pragma once

#include <string>

#include "platform/core/registry.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class ImageType { Simple = 0, Filled = 3 };

class Image : public Graphic {
public:
    SpritePath sprite;
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    float fillAmount = 1;

    void SetSprite(std::string path) { sprite.path = std::move(path); }
    void SetFillAmount(float amount);
    float fillAmountValue() const { return fillAmount; }
    // Shown instead of sprite while set (a button's pressed or disabled picture).
    void SetOverrideSprite(std::string path) { _overrideSprite = std::move(path); }
    const std::string& overrideSprite() const { return _overrideSprite; }
    // The picture drawn now.
    const std::string& shownSprite() const { return _overrideSprite.empty() ? sprite.path : _overrideSprite; }

    void Draw(DrawContext& context, float alpha) override;

    static void Register(TypeRegistry& r);

private:
    std::string _overrideSprite;
};

}  // namespace platform
