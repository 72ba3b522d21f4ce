/*
 * Turns anchors, pivot, size and anchored position into a local position on the object's
 * transform. Sizes are worked out on demand up the parent chain; the last position written is
 * remembered, which is how a direct move of the transform is noticed. The layout setters therefore
 * absorb such a move, change their value and then write, in that order.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vorn {

void RectTransform::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    if (m_Written) AbsorbDirectMoves();
    v.Field("anchorMin", m_AnchorMin);
    v.Field("anchorMax", m_AnchorMax);
    v.Field("pivot", m_Pivot);
    v.Field("sizeDelta", m_SizeDelta);
    v.Field("anchoredPosition", m_AnchoredPosition);
}

void RectTransform::Awake() {
    WritePosition();
}

// Without a parent box the result is empty, so anchors contribute nothing and sizeDelta alone is
// the size.
UiRect RectTransform::ParentRect() const {
    if (Object* parent = Owner().ParentObject())
        if (auto* rect = parent->GetComponent<RectTransform>()) return rect->Rect();
    return {};
}

// The pivot picks the spot between stretched anchors: a parent box from x -100, 200 wide, with
// anchors 0 and 1 and pivot 0.25, gives -50.
Vec2 RectTransform::ReferencePoint() const {
    UiRect p = ParentRect();
    Vec2 a{Lerp(m_AnchorMin.x, m_AnchorMax.x, m_Pivot.x), Lerp(m_AnchorMin.y, m_AnchorMax.y, m_Pivot.y)};
    return {p.x + p.width * a.x, p.y + p.height * a.y};
}

// In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give a width of 180.
Vec2 RectTransform::Size() const {
    UiRect p = ParentRect();
    return {p.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
            p.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
}

UiRect RectTransform::Rect() const {
    Vec2 s = Size();
    return {-m_Pivot.x * s.x, -m_Pivot.y * s.y, s.x, s.y};
}

void RectTransform::AbsorbDirectMoves() {
    Vec2 local = GetTransform().LocalPosition().xy();
    if (m_Written && !(local == m_WrittenLocal)) {
        // Written at 10 and now found at 15, the transform was moved by 5, which joins the
        // anchored position. Updating m_WrittenLocal keeps the same move from counting twice.
        m_AnchoredPosition += local - m_WrittenLocal;
        m_WrittenLocal = local;
    }
}

void RectTransform::WritePosition() {
    Transform& t = GetTransform();
    Vec2 local = ReferencePoint() + m_AnchoredPosition;
    t.SetLocalPosition({local.x, local.y, t.LocalPosition().z});
    m_WrittenLocal = local;
    m_Written = true;
}

void RectTransform::ApplyLayout() {
    AbsorbDirectMoves();
    WritePosition();
}

Vec2 RectTransform::AnchoredPosition() {
    AbsorbDirectMoves();
    return m_AnchoredPosition;
}

// Nothing is absorbed here: the given position replaces any direct move.
void RectTransform::SetAnchoredPosition(Vec2 p) {
    m_AnchoredPosition = p;
    WritePosition();
}

// Changing the layout keeps the anchored position, as a designer expects.
void RectTransform::SetAnchorMin(Vec2 v) {
    AbsorbDirectMoves();
    m_AnchorMin = v;
    WritePosition();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    AbsorbDirectMoves();
    m_AnchorMax = v;
    WritePosition();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AbsorbDirectMoves();
    m_AnchorMin = min;
    m_AnchorMax = max;
    WritePosition();
}
void RectTransform::SetPivot(Vec2 v) {
    AbsorbDirectMoves();
    m_Pivot = v;
    WritePosition();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    AbsorbDirectMoves();
    m_SizeDelta = v;
    WritePosition();
}
void RectTransform::SetSize(Vec2 size) {
    UiRect p = ParentRect();
    SetSizeDelta({size.x - p.width * (m_AnchorMax.x - m_AnchorMin.x),
                  size.y - p.height * (m_AnchorMax.y - m_AnchorMin.y)});
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    return GetTransform().TransformPoint(local);
}

bool RectTransform::WorldToLocal(Vec2 world, Vec2& local) const {
    Affine2 m = GetTransform().LocalToWorld();
    float det = m.a * m.d - m.b * m.c;
    // A collapsed matrix has no inverse; local is left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    local = m.Inverse().Apply(world);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Vec2 local;
    return WorldToLocal(world, local) && Rect().Contains(local);
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
    UiRect r = Rect();
    Affine2 m = GetTransform().LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

VORN_REGISTER_COMPONENT_PLAIN(RectTransform, "UI::RectTransform");

}  // namespace vorn
