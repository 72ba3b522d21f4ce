#pragma once
// Base of everything that stands or moves on the lawn: creatures, projectiles, mowers and the
// other lawn objects. It tracks the row it stands in every frame, its altitude above that row's
// ground line, a ground shadow that follows it and shrinks as it rises, and its drawing order,
// which the lawn grid hands out per row (see GridSystem's Sort entry points).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace vorn {
class MovieClip;
class SpriteRenderer;
}  // namespace vorn

namespace vorn::game {

class VornObject : public Component {
    VORN_COMPONENT(VornObject, Component)
public:
    // 0 or less: no shadow.
    float shadowSize = 1;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Height above the ground line of the object's row; below 1/10000 reads as 0. Writing a
    // negative value stores 0.
    virtual float altitude() const;
    virtual void altitude(float value);
    // Puts the object on its drawing layer; the base keeps its template's layers.
    virtual void SortLayer() {}
    // The row the object belongs to; the base takes the row of its own height.
    virtual int GetRow() const;

    // −1: the grid hands out the order. Writing a different value re-sorts at once.
    int sortingPriority() const { return m_SortingPriority; }
    void sortingPriority(int value);

    MovieClip* movieClip() const;
    void movieClip(MovieClip* clip);
    // Every sprite renderer of the object and its children when it was created.
    const std::vector<Ref<SpriteRenderer>>& spriteRenderers() const { return m_SpriteRenderers; }
    int row() const { return m_Row; }
    void row(int value) { m_Row = value; }
    Object* shadow() const { return m_Shadow.Get(); }
    void shadow(Object* value) { m_Shadow = value; }
    int rowLastFrame() const { return m_RowLastFrame; }

protected:
    // Moves and scales the shadow under the object.
    void PlaceShadow();
    // Altitude from the object's height and the ground line of GetRow(); nothing without a grid.
    void UpdateAltitude();

private:
    float m_DistanceToGround = 0;
    int m_RowLastFrame = 0;
    int m_SortingPriority = -1;
    Ref<MovieClip> m_MovieClip;
    std::vector<Ref<SpriteRenderer>> m_SpriteRenderers;
    int m_Row = 0;
    Ref<Object> m_Shadow;
};

}  // namespace vorn::game
