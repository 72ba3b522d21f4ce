/*
 * Draws a tree of UI objects as one renderer. While enabled, a canvas is registered with the
 * runtime's UiSystem. Draw walks the hierarchy from the owner, parents before children, passing
 * down a screen-space clip that each enabled RectMask narrows; nested canvases are skipped, since
 * they draw on their own.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vorn {

Canvas::Canvas() {
    SetSortingLayerName("UI");
}

void Canvas::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("renderMode", renderMode);
    v.Field("planeDepth", planeDepth);
}

void Canvas::Awake() {
    Super::Awake();
    Rect();
}

// Finds the owner's RectTransform, or adds one, on first use and keeps the pointer. Awake calls it
// so that the rect exists from then on.
RectTransform& Canvas::Rect() {
    if (!m_Rect) {
        m_Rect = Owner().GetComponent<RectTransform>();
        if (!m_Rect) m_Rect = Owner().AddComponent<RectTransform>();
    }
    return *m_Rect;
}

void Canvas::OnEnable() {
    Super::OnEnable();
    UiSystem::Of(Runtime::Current()).Register(*this);
}

void Canvas::OnDisable() {
    // Disabling can happen while no runtime is current or its UiSystem is absent; there is then
    // nothing to unregister from.
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* ui = rt->GetModule<UiSystem>()) ui->Unregister(*this);
    Super::OnDisable();
}

namespace {

// No clip means unlimited, so the box alone is the result. Boxes that don't meet give a zero-sized
// one, which stops DrawTree from going deeper.
std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a) return b;
    SDL_Rect out;
    if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

SDL_Rect ScreenBox(DrawContext& context, const RectTransform& rect) {
    Vec2 corners[4];
    rect.WorldCorners(corners);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 w : corners) {
        Vec2 s = context.ToScreen(w);
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    // Rounded outwards so partly covered pixels stay inside: edges at 10.3 and 20.2 give x 10 and
    // width 11.
    int x = static_cast<int>(std::floor(minX)), y = static_cast<int>(std::floor(minY));
    return {x, y, static_cast<int>(std::ceil(maxX)) - x, static_cast<int>(std::ceil(maxY)) - y};
}

// Hierarchy order: an object before its children, siblings in order.
void DrawTree(Object& o, DrawContext& context, const std::optional<SDL_Rect>& clip) {
    if (!o.ActiveInHierarchy()) return;
    std::optional<SDL_Rect> inner = clip;
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled())
        if (auto* rect = o.GetComponent<RectTransform>()) inner = Intersect(clip, ScreenBox(context, *rect));
    for (auto& c : o.Components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->IsActiveAndEnabled()) continue;
        // An object's own graphics use the outer clip; its mask cuts only its children.
        context.SetClip(clip);
        g->Draw(context);
    }
    if (inner && (inner->w <= 0 || inner->h <= 0)) return;
    for (size_t i = 0; i < o.Children().size(); ++i) {
        Object& child = *o.Children()[i];
        if (!child.GetComponent<Canvas>()) DrawTree(child, context, inner);  // a canvas draws itself
    }
}

}  // namespace

void Canvas::Draw(DrawContext& context) {
    DrawTree(Owner(), context, std::nullopt);
    // Lifts the clip so that it doesn't cut whatever is drawn next.
    context.SetClip(std::nullopt);
}

VORN_REGISTER_COMPONENT_PLAIN(Canvas, "UI::Canvas");

}  // namespace vorn
