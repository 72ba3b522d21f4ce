#pragma once
// A picture in a box, tinted by its colour, whole or filled part-way (bars, cooldown shades).
// With no picture it draws a plain block of its colour (boards, shades). A material (hue,
// tint) applies to whole pictures; fills draw the plain picture.
#include <vector>

#include "engine/anim/AnimatorTargets.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

namespace vorn {

class Image : public Graphic, public IFillTarget {
    VORN_COMPONENT(Image, Graphic)
public:
    PictureRef sprite;
    MaterialRef material;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void VisitFields(FieldVisitor& v) override;

    float GetFillAmount() const override { return m_FillAmount; }
    void SetFillAmount(float amount) override { m_FillAmount = Clamp01(amount); }
    FillSettings Fill() const { return {type, fillMethod, fillOrigin, fillClockwise, m_FillAmount}; }
    // The box the picture fills, in the object's space (shrunk to the picture's shape when
    // preserveAspect is set).
    UiRect DrawRect(float pictureAspect);
    // Width over height of the picture; 0 without one.
    float PictureAspect() const;

    void Draw(DrawContext& context) override;

private:
    float m_FillAmount = 1;
    std::vector<ImagePoint> m_Points;  // kept between frames: drawing does not allocate
};

}  // namespace vorn
