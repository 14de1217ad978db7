// Graphic: base of every drawn widget (text, image, raw picture). It carries the colour
// (tint and alpha) and whether the node accepts pointer hits.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/pointer.h"

namespace platform {

class DrawContext;
class TypeRegistry;

class Graphic : public Component, public HitTarget {
public:
    Color color = Color::White();
    // Whether pointer hits land on this node.
    bool raycastTarget = true;

    // Set by controls, never by layouts: a button's state tint multiplies the colour, a
    // toggle shows or hides its check mark through shownAlpha.
    Color stateTint = Color::White();
    float shownAlpha = 1;

    // A point in canvas units that hits this graphic: inside its node's (rotated, scaled)
    // rectangle and inside every enclosing RectMask.
    virtual bool HitTest(Vec2 world) const;
    // A raycast target, enabled, hit at the point, and its UI groups let hits land.
    bool AcceptsHit(Vec2 world) const override;
    // Draws the graphic; alpha is the product of the enclosing UI groups' alphas.
    virtual void Draw(DrawContext& context, float alpha) { (void)context; (void)alpha; }

    // The colour to draw with: colour × state tint, alpha × shown alpha × group alpha.
    Color DrawColor(float groupAlpha) const;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }

    static void Register(TypeRegistry& r);
};

}  // namespace platform
