#pragma once
// A viewport onto a larger content box that the player drags; the content stays inside the
// viewport's bounds. The position is also given normalized (0 = left/bottom edge, 1 =
// right/top) and reported as a 2D value when it changes. The content may be swapped at run
// time (an almanac page per category).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace vorn {

class RectTransform;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    VORN_COMPONENT(ScrollView, Component)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's box when empty
    bool horizontal = true;
    bool vertical = true;
    UiEvent<Vec2> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void SetContent(RectTransform* newContent);
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    // Moves the content by a distance in the content's parent space, kept inside the bounds.
    void ScrollBy(Vec2 delta);

private:
    RectTransform* Viewport();
    // Content box in the viewport's space.
    bool ContentBounds(Vec2& min, Vec2& max);
    void Notify();
    Vec2 m_LastNormalized{-1, -1};
};

}  // namespace vorn
