#include "engine/ui/Image.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace vorn {

void Image::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("type", type);
    v.Field("fillMethod", fillMethod);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillAmount", m_FillAmount);
    v.Field("preserveAspect", preserveAspect);
}

UiRect Image::DrawRect(float pictureAspect) {
    UiRect r = Rect().Rect();
    if (!preserveAspect || pictureAspect <= 0 || r.height <= 0) return r;
    float boxAspect = r.width / r.height;
    if (boxAspect > pictureAspect) {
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

VORN_REGISTER_COMPONENT_PLAIN(Image, "UI::Image");

}  // namespace vorn
