/*
 * Scrolls by changing the content's anchored position, while the viewport stays put. The content's
 * corners are measured in the viewport's space, and the normalized position is derived from them
 * on each call instead of being stored. Drags go through ScrollBy, which ends in
 * SetNormalizedPosition, where the bounds are enforced and listeners are told.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vorn {

void ScrollView::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("onValueChanged", onValueChanged);
}

RectTransform* ScrollView::Viewport() {
    if (RectTransform* v = viewport.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

bool ScrollView::ContentBounds(Vec2& min, Vec2& max) {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return false;
    Vec2 corners[4];
    c->WorldCorners(corners);
    // Starts inverted so the first corner sets both ends. All four corners are taken because the
    // content may be turned or scaled against the viewport.
    min = {1e30f, 1e30f};
    max = {-1e30f, -1e30f};
    for (Vec2 w : corners) {
        Vec2 l;
        if (!v->WorldToLocal(w, l)) return false;
        min = {std::min(min.x, l.x), std::min(min.y, l.y)};
        max = {std::max(max.x, l.x), std::max(max.y, l.y)};
    }
    return true;
}

Vec2 ScrollView::NormalizedPosition() {
    Vec2 min, max;
    if (!ContentBounds(min, max)) return {};
    UiRect view = Viewport()->Rect();
    auto axis = [](float contentMin, float contentMax, float viewMin, float viewMax) {
        float range = (contentMax - contentMin) - (viewMax - viewMin);
        // Content that fits has no range to divide by and reports 0. Otherwise content 300 wide
        // starting at -50, in a view 100 wide starting at 0, gives 50 / 200 = 0.25.
        if (range <= 0.001f) return 0.0f;
        return Clamp01((viewMin - contentMin) / range);
    };
    return {axis(min.x, max.x, view.x, view.x + view.width),
            axis(min.y, max.y, view.y, view.y + view.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 target) {
    Vec2 min, max;
    RectTransform* c = content.Get();
    if (!c || !ContentBounds(min, max)) return;
    UiRect view = Viewport()->Rect();
    Vec2 shift;  // in viewport space
    float rangeX = (max.x - min.x) - view.width, rangeY = (max.y - min.y) - view.height;
    // The reverse of NormalizedPosition: in that example a target of 0.25 wants the content's edge
    // at -50, and shift is the distance still to go. An axis without range is not moved.
    if (rangeX > 0) shift.x = (view.x - Clamp01(target.x) * rangeX) - min.x;
    if (rangeY > 0) shift.y = (view.y - Clamp01(target.y) * rangeY) - min.y;
    // Viewport space to the content's parent space.
    Transform* parent = c->GetTransform().Parent();
    // The shift is a distance, not a point, so it is converted as a vector.
    Vec2 world = Viewport()->GetTransform().LocalToWorld().ApplyVector(shift);
    Vec2 local = parent ? parent->WorldToLocal().ApplyVector(world) : world;
    c->SetAnchoredPosition(c->AnchoredPosition() + local);
    Notify();
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollView::ScrollBy(Vec2 delta) {
    RectTransform* c = content.Get();
    Vec2 min, max;
    if (!c || !ContentBounds(min, max)) return;
    UiRect view = Viewport()->Rect();
    // Content no larger than the view stays where it is along that axis.
    if (!horizontal || (max.x - min.x) <= view.width) delta.x = 0;
    if (!vertical || (max.y - min.y) <= view.height) delta.y = 0;
    // This may overshoot: content whose left edge lands 30 inside the view reads as 0 after
    // clamping and is then moved back by 30.
    c->SetAnchoredPosition(c->AnchoredPosition() + delta);
    // Snaps back inside the bounds, then reports.
    SetNormalizedPosition(NormalizedPosition());
}

void ScrollView::SetContent(RectTransform* newContent) {
    content = newContent;
    // Lies outside 0 to 1, so the new content's position is reported even if it equals the old
    // one.
    m_LastNormalized = {-1, -1};
    if (newContent) SetNormalizedPosition({0, 1});
}

void ScrollView::Notify() {
    Vec2 n = NormalizedPosition();
    if (n == m_LastNormalized) return;
    // Stored before the call, so a listener that sets the same position again stops at the check
    // above.
    m_LastNormalized = n;
    onValueChanged.Invoke(n);
}

void ScrollView::OnBeginDrag(PointerEventData&) {}

void ScrollView::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    UiSystem* ui = UiSystem::Find();
    if (!c || !ui) return;
    float unitsPerPixel = 1 / ui->View().PixelsPerUnit();
    // Screen y runs downwards and world y upwards, hence the minus: at 50 pixels per unit, a drag
    // 10 pixels down gives -0.2.
    Vec2 world{data.delta.x * unitsPerPixel, -data.delta.y * unitsPerPixel};
    Transform* parent = c->GetTransform().Parent();
    ScrollBy(parent ? parent->WorldToLocal().ApplyVector(world) : world);
}

void ScrollView::OnEndDrag(PointerEventData&) {}

VORN_REGISTER_COMPONENT_PLAIN(ScrollView, "UI::ScrollView");

}  // namespace vorn
