/*
 * Draws a picture or a plain block into the object's box. A simple image with a picture is handed
 * to DrawPicture with a fitting transform; other cases become triangles that go through the base
 * class. Both paths start from the box DrawRect returns.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureDraw.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

void Image::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("material", material);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillAmount", m_FillAmount);
    v.Field("preserveAspect", preserveAspect);
}

float Image::PictureAspect() const {
    Picture* p = sprite.Get();
    if (!p || p->Bounds().Height() <= 0) return 0;
    return p->Bounds().Width() / p->Bounds().Height();
}

UiRect Image::DrawRect(float pictureAspect) {
    UiRect r = Rect().Rect();
    // These early returns also protect the divisions below from a zero aspect or height.
    if (!preserveAspect || pictureAspect <= 0 || r.height <= 0) return r;
    float boxAspect = r.width / r.height;
    if (boxAspect > pictureAspect) {
        // The box is too wide, so height stays and the rest is split evenly: a 200 by 100 box with
        // aspect 1 becomes 100 wide, moved right by 50.
        float w = r.height * pictureAspect;
        r.x += (r.width - w) / 2;
        r.width = w;
    } else {
        float h = r.width / pictureAspect;
        r.y += (r.height - h) / 2;
        r.height = h;
    }
    return r;
}

void Image::Draw(DrawContext& context) {
    const Color c = DrawnColor();
    if (c.a <= 0) return;
    Picture* picture = sprite.Get();
    const UiRect box = DrawRect(PictureAspect());
    if (box.width <= 0 || box.height <= 0) return;
    if (picture && type == ImageType::Simple) {
        // The picture's own extent stretched onto the box, so materials apply as on sprites.
        const PictureBounds& b = picture->Bounds();
        if (b.Width() <= 0 || b.Height() <= 0) return;
        // Scales the bounds to the box and shifts their corner onto its corner. With left -1,
        // width 2 and a box at x 10 of width 100, the scale is 50 and the offset 60, so -1 lands
        // on 10 and 1 on 110.
        Affine2 fit{box.width / b.Width(),
                    0,
                    0,
                    box.height / b.Height(),
                    box.x - b.left * box.width / b.Width(),
                    box.y - b.bottom * box.height / b.Height()};
        DrawPicture(context, *picture, GetTransform().LocalToWorld() * fit, c, material.Get());
        return;
    }
    TextureId texture = 0;
    if (picture) {
        // Screen pixels per unit of picture height; the lower bound avoids dividing by zero for a
        // flat picture.
        float density = box.height * ScreenScale(context) / std::max(picture->Bounds().Height(), 1e-4f);
        texture = picture->Texture(context.Backend(), density, PictureVariant::Normal);
    }
    // BuildImageTriangles appends, so last frame's points must go first. An empty fill leaves the
    // list empty and DrawTriangles returns early.
    m_Points.clear();
    BuildImageTriangles(box, Fill(), m_Points);
    DrawTriangles(context, texture, m_Points, c);
}

VORN_REGISTER_COMPONENT_PLAIN(Image, "UI::Image");

}  // namespace vorn
