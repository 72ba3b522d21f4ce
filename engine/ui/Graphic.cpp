/*
 * Gives canvas graphics their box, drawn colour, hit test and triangle output. Points passed to
 * DrawTriangles go from the object's space to the world, then to the screen, and leave as one
 * mesh.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

void Graphic::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    Rect();
}

// Finds the box on first use and adds one if the object has none, so callers get a valid reference
// even before Awake. The pointer is then cached and not looked up again.
RectTransform& Graphic::Rect() {
    if (!m_Rect) {
        m_Rect = Owner().GetComponent<RectTransform>();
        if (!m_Rect) m_Rect = Owner().AddComponent<RectTransform>();
    }
    return *m_Rect;
}

Color Graphic::DrawnColor() const {
    return {color.r * m_Tint.r, color.g * m_Tint.g, color.b * m_Tint.b, color.a * m_Tint.a};
}

bool Graphic::HitTest(Vec2 world) {
    return Rect().ContainsWorldPoint(world);
}

void Graphic::DrawTriangles(DrawContext& context, uint32_t texture, const std::vector<ImagePoint>& points,
                            Color color) {
    if (points.empty() || color.a <= 0) return;
    const Affine2 toWorld = GetTransform().LocalToWorld();
    const SDL_Color c = DrawContext::ToSdl(color);
    std::vector<SDL_Vertex>& vertices = context.Scratch();
    std::vector<int>& indices = context.ScratchIndices();
    for (const ImagePoint& p : points) {
        Vec2 s = context.ToScreen(toWorld.Apply(p.position));
        // Every point becomes its own vertex, so the index is simply the buffer's size before the
        // push.
        indices.push_back(static_cast<int>(vertices.size()));
        vertices.push_back({{s.x, s.y}, c, {p.uv.x, p.uv.y}});
    }
    context.Mesh(texture, vertices, indices);
}

float Graphic::ScreenScale(const DrawContext& context) const {
    Vec3 s = GetTransform().LossyScale();
    // The absolute value keeps the scale positive for an object mirrored vertically.
    return std::fabs(s.y) * context.PixelsPerUnit();
}

VORN_REGISTER_COMPONENT_PLAIN(Graphic, "UI::Graphic");

}  // namespace vorn
