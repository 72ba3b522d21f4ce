/*
 * Splits one progress value between two images, whose fill amounts add up to one full width.
 * Setting the progress stores it clamped and redraws; Redraw derives both amounts from the stored
 * value and skips an image that is not set. Awake looks up the canvas, and the sorting accessors
 * go through it, reading an empty name and 0 without one.
 */
#include "game/actors/effects/ProgressBar.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace vorn::game {

void ProgressBar::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("imageEmpty", imageEmpty);
    v.Field("imageFilled", imageFilled);
    v.Field("paddingStart", paddingStart);
    v.Field("paddingEnd", paddingEnd);
}

void ProgressBar::Awake() {
    // A bar in the world has a canvas of its own; a bar on a screen draws on the screen's, since a
    // camera canvas inside another would cover the whole view instead of the bar's box.
    m_Canvas = Owner().GetComponentInChildren<Canvas>(true);
    if (!m_Canvas) m_Canvas = Owner().GetComponentInParent<Canvas>();
    if (!m_Canvas) Log::Warn("ProgressBar '" + Owner().Name() + "' has no canvas");
    Redraw();
}

void ProgressBar::progress(float value) {
    // NaN, such as a ratio of 0 / 0 gives, counts as no progress.
    m_Progress = std::isnan(value) ? 0 : Clamp01(value);
    Redraw();
}

// The paddings are set aside first and the progress moves through what is left, so 0 still shows
// paddingStart and 1 stops short by paddingEnd. With paddings 0.1 and 0.2, a progress of 0.5 gives
// 0.1 + 0.5 × 0.7 = 0.45.
float ProgressBar::FillAmount(float value) const {
    return paddingStart + Clamp01(value) * (1 - paddingStart - paddingEnd);
}

// The complement of FillAmount: with the same numbers, 0.2 + 0.5 × 0.7 = 0.55.
float ProgressBar::EmptyFillAmount(float value) const {
    return paddingEnd + (1 - Clamp01(value)) * (1 - paddingStart - paddingEnd);
}

void ProgressBar::Redraw() {
    if (Image* filled = imageFilled.Get()) filled->SetFillAmount(FillAmount(m_Progress));
    if (Image* empty = imageEmpty.Get()) empty->SetFillAmount(EmptyFillAmount(m_Progress));
}

PictureRef ProgressBar::spriteEmpty() const {
    return imageEmpty ? imageEmpty->sprite : PictureRef();
}
void ProgressBar::spriteEmpty(const PictureRef& picture) {
    if (Image* image = imageEmpty.Get()) image->sprite = picture;
}
PictureRef ProgressBar::spriteFilled() const {
    return imageFilled ? imageFilled->sprite : PictureRef();
}
void ProgressBar::spriteFilled(const PictureRef& picture) {
    if (Image* image = imageFilled.Get()) image->sprite = picture;
}

std::string ProgressBar::sortingLayer() const {
    return m_Canvas ? m_Canvas->SortingLayerName() : std::string();
}
void ProgressBar::sortingLayer(const std::string& layer) {
    if (Canvas* canvas = m_Canvas.Get()) canvas->SetSortingLayerName(layer);
}
int ProgressBar::sortingOrder() const {
    return m_Canvas ? m_Canvas->SortingOrder() : 0;
}
void ProgressBar::sortingOrder(int order) {
    if (Canvas* canvas = m_Canvas.Get()) canvas->SetSortingOrder(order);
}

VORN_REGISTER_COMPONENT_PLAIN(ProgressBar, "Game::ProgressBar");

}  // namespace vorn::game
