#pragma once
// A bar of two images on a canvas of its own (in the world) or on the screen's canvas it stands
// under: the filled bar shows the progress from its start, the empty bar the rest from its end
// (give it a fill origin at the end). Each picture has ends
// (`paddingStart`, `paddingEnd`, as fractions of its width) that the other never covers, so the
// filled one always shows its start cap and the empty one its end cap.
#include <string>

#include "engine/core/Core.h"
#include "engine/render/PictureRef.h"

namespace vorn {
class Canvas;
class Image;
}  // namespace vorn

namespace vorn::game {

class ProgressBar : public Component {
    VORN_COMPONENT(ProgressBar, Component)
public:
    Ref<Image> imageEmpty;
    Ref<Image> imageFilled;
    float paddingStart = 0;
    float paddingEnd = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    float progress() const { return m_Progress; }
    // Kept in 0 … 1; redraws at once.
    void progress(float value);
    // The fill amounts of the filled and of the empty image for a progress.
    float FillAmount(float value) const;
    float EmptyFillAmount(float value) const;

    PictureRef spriteEmpty() const;
    void spriteEmpty(const PictureRef& picture);
    PictureRef spriteFilled() const;
    void spriteFilled(const PictureRef& picture);
    std::string sortingLayer() const;
    void sortingLayer(const std::string& layer);
    int sortingOrder() const;
    void sortingOrder(int order);

private:
    void Redraw();

    Ref<Canvas> m_Canvas;
    float m_Progress = 0;
};

}  // namespace vorn::game
