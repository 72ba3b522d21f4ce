/*
 * Draws a picture with the object's local-to-world transform, either once or repeated over an
 * area, and exposes its settings as named fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/PictureDraw.h"

namespace vorn {

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("picture", picture);
    v.Field("color", color);
    v.Field("drawMode", drawMode);
    v.Field("size", size);
}

void SpriteRenderer::Draw(DrawContext& context) {
    // An unset or unresolved picture draws nothing; size matters in tiled mode only.
    Picture* p = picture.Get();
    if (!p) return;
    Affine2 toWorld = GetTransform().LocalToWorld();
    if (drawMode == SpriteDrawMode::Tiled)
        DrawPictureTiled(context, *p, toWorld, size, color, ActiveMaterial());
    else
        DrawPicture(context, *p, toWorld, color, ActiveMaterial());
}

VORN_REGISTER_COMPONENT_PLAIN(SpriteRenderer, "Render::SpriteRenderer");

}  // namespace vorn
