// Graphic: base of every drawn widget (text, image, raw picture). It carries the colour
// (tint and alpha) and whether the node accepts pointer hits.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class DrawContext;

class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether pointer hits land on this node.
    bool raycastTarget = true;

    // A point in canvas units that hits this graphic (inside its node's rectangle).
    virtual bool HitTest(Vec2 world) const;
    // Draws the graphic; alpha is the product of the enclosing UI groups' alphas.
    virtual void Draw(DrawContext& context, float alpha) { (void)context; (void)alpha; }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace platform
