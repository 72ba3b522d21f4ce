#pragma once
// The layout box of a UI object, placed in its parent's box by anchors, pivot, size and anchored
// position (in canvas pixels). The object's transform stays the one truth for position: the
// box writes the transform's local position, and a move made to the transform directly (code,
// animators) is taken into the anchored position on the next read.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vorn {

// Left, bottom, width, height.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Component {
    VORN_COMPONENT(RectTransform, Component)
public:
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 p);
    // Width and height; with stretched anchors the parent's size counts in.
    Vec2 Size() const;
    // Sets the size whatever the anchors: sizeDelta takes the difference.
    void SetSize(Vec2 size);
    // The box in the object's own space: the pivot is the origin.
    UiRect Rect() const;

    // Canvas pixels of a point in this box's space, and back from world space.
    Vec2 LocalToWorld(Vec2 local) const;
    // False when the box is collapsed (scale 0) and no point maps into it.
    bool WorldToLocal(Vec2 world, Vec2& local) const;
    bool ContainsWorldPoint(Vec2 world) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vec2 out[4]) const;

    // Re-applies the box to the transform after the parent's box changed (screen size).
    void ApplyLayout();

private:
    UiRect ParentRect() const;
    Vec2 ReferencePoint() const;
    void AbsorbDirectMoves();
    void WritePosition();

    Vec2 m_AnchorMin{0.5f, 0.5f};
    Vec2 m_AnchorMax{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_SizeDelta{100, 100};
    Vec2 m_AnchoredPosition{};
    Vec2 m_WrittenLocal{};  // the local position this box last wrote
    bool m_Written = false;
};

}  // namespace vorn
