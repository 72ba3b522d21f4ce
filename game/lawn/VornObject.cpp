/*
 * Keeps a lawn object's row, altitude and shadow in step with its transform. Awake finds the
 * components, makes the shadow and takes the first row; Start sorts once; each Update then
 * measures altitude, places the shadow and sorts again if the row changed. The lawn grid supplies
 * rows and ground lines, and without one the base class keeps the last row and altitude. Overrides
 * of these methods should call the base, or this tracking stops.
 */
#include "game/lawn/VornObject.h"

#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(VornObject, "Game::VornObject");

namespace {
// How much a shadow shrinks per unit of altitude.
constexpr float kShadowShrink = 0.275f;
}  // namespace

void VornObject::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shadowSize", shadowSize);
    v.Field("sortingPriority", m_SortingPriority);
}

void VornObject::Awake() {
    Super::Awake();
    m_MovieClip = GetComponent<MovieClip>();
    std::vector<SpriteRenderer*> renderers;
    Owner().GetComponentsInChildren(renderers, true);
    m_SpriteRenderers.assign(renderers.begin(), renderers.end());

    Vec3 position = GetTransform().Position();
    if (shadowSize > 0) {
        if (FxProvider* fx = FxProvider::Current()) m_Shadow = fx->CreateShadow(shadowSize, position);
    }
    if (GridSystem* grid = GridSystem::Current()) {
        // The row of the object's own height, not the overridable GetRow: subclasses may not be
        // ready to answer yet.
        m_Row = grid->GetRow(position.y);
        m_RowLastFrame = m_Row;
        altitude(position.y - grid->GetBaseY(GetRow()));
    } else {
        // Equal rows keep the first Update from seeing a change that never happened.
        m_RowLastFrame = m_Row;
    }
}

void VornObject::Start() {
    Super::Start();
    SortLayer();
    UpdateAltitude();
}

void VornObject::Update() {
    Super::Update();
    UpdateAltitude();
    if (m_Shadow) PlaceShadow();
    // The old row must be saved before GetRow refreshes it; the other way round both would match
    // and a row change would never sort the object again.
    m_RowLastFrame = m_Row;
    m_Row = GetRow();
    if (m_Row != m_RowLastFrame) SortLayer();
}

void VornObject::OnDestroy() {
    // The reference may already read as none if the shadow went first.
    if (Object* s = m_Shadow.Get()) Destroy(s);
    Super::OnDestroy();
}

float VornObject::altitude() const {
    // Resting objects drift by float noise; anything below 1/10000 counts as on the ground.
    if (static_cast<int>(m_DistanceToGround * 10000) == 0) return 0;
    // 0.00005 becomes 0.5, which is cut to 0 and reads as grounded; 0.0002 passes the test and is
    // returned unchanged.
    return m_DistanceToGround;
}

void VornObject::altitude(float value) {
    m_DistanceToGround = value > 0 ? value : 0;
}

int VornObject::GetRow() const {
    GridSystem* grid = GridSystem::Current();
    return grid ? grid->GetRow(GetTransform().Position().y) : m_Row;
}

MovieClip* VornObject::movieClip() const {
    return m_MovieClip.Get();
}

void VornObject::movieClip(MovieClip* clip) {
    m_MovieClip = clip;
}

void VornObject::sortingPriority(int value) {
    if (value == m_SortingPriority) return;
    // Stored before sorting, so that an override of SortLayer reads the new value.
    m_SortingPriority = value;
    SortLayer();
}

void VornObject::UpdateAltitude() {
    if (GridSystem* grid = GridSystem::Current())
        altitude(GetTransform().Position().y - grid->GetBaseY(GetRow()));
}

void VornObject::PlaceShadow() {
    Object* s = m_Shadow.Get();
    if (!s) return;
    Vec3 position = GetTransform().Position();
    float height = altitude();
    GridSystem* grid = GridSystem::Current();
    // In the air the shadow stays on the row's ground line and follows only x; at rest, or without
    // a grid, it sits exactly at the object's position.
    if (height != 0 && grid) {
        s->GetTransform().SetPosition(Vec3(position.x, grid->GetBaseY(m_Row), 0));
    } else {
        s->GetTransform().SetPosition(position);
    }
    // The absolute value keeps the shadow's scale positive when the object is mirrored by a
    // negative x scale. With size 1 and scale 1, a height of 2 gives 1 / (1 + 0.55), about 0.65.
    float scale = shadowSize * std::fabs(GetTransform().LocalScale().x) / (1 + kShadowShrink * height);
    s->GetTransform().SetLocalScale({scale, scale, scale});
}

}  // namespace vorn::game
