#pragma once
// Base of everything a canvas draws (images, texts): a colour an animator may drive, a tint the
// controls set for their pressed or disabled look, and whether the pointer can hit it.
#include <vector>

#include "engine/anim/AnimatorTargets.h"
#include "engine/core/Component.h"

namespace vorn {

class RectTransform;
class DrawContext;
struct ImagePoint;

class Graphic : public Component, public IColorTarget {
    VORN_COMPONENT(Graphic, Component)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Set by buttons and other controls; multiplies the colour when drawn.
    Color StateTint() const { return m_Tint; }
    void SetStateTint(Color tint) { m_Tint = tint; }
    Color DrawnColor() const;

    RectTransform& Rect();
    bool HitTest(Vec2 world);
    // Called by its canvas in hierarchy order.
    virtual void Draw(DrawContext&) {}

protected:
    // Triangles in the box's space, textured (0: a plain colour) and coloured.
    void DrawTriangles(DrawContext& context, uint32_t texture, const std::vector<ImagePoint>& points,
                       Color color);
    // Screen pixels per canvas pixel of this graphic, for sharp rasters.
    float ScreenScale(const DrawContext& context) const;

private:
    RectTransform* m_Rect = nullptr;
    Color m_Tint = Color::White();
};

}  // namespace vorn
