/*
 * Keeps an effect object on its master until its time runs out or the master dies or disappears,
 * then calls the stop hook once and destroys the object. Derived auras put their effect in the
 * OnStart and OnStop hooks, and renewal works by setting existTime back.
 */
#include "game/actors/creatures/Aura.h"

#include "engine/core/Core.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Aura, "Game::Aura");

namespace {
constexpr float kBelowZombie = 0.2f;  // an aura sits at a zombie's feet
constexpr float kAuraHeightScale = 0.5f;
}  // namespace

void Aura::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("life", life);
}

void Aura::Start() {
    Super::Start();
    Creature* owner = master.Get();
    m_Started = true;
    OnStart(owner);
    float scaleX = owner ? owner->GetTransform().LocalScale().x : 1;
    // A creature that hides its auras (one swimming under water) carries them unseen.
    bool hidden = owner && owner->HidesAuras();
    GetTransform().SetLocalScale(hidden ? Vec3{0, 0, 0} : Vec3{scaleX, kAuraHeightScale, 1});
    if (owner) FollowMaster(*owner);
}

void Aura::Update() {
    Super::Update();
    // Keeps OnStop from running twice if another Update comes before the object is gone.
    if (m_Stopped) return;
    Creature* owner = master.Get();
    // With life 1, an aura whose existTime is put back to 0 every frame never reaches the limit.
    if (existTime < life && owner && owner->isAlive()) {
        FollowMaster(*owner);
        existTime += Time::DeltaTime();
        return;
    }
    m_Stopped = true;
    // The stop hook runs only if the start hook did, and it must accept a null master.
    if (m_Started) OnStop(owner);
    Destroy(&Owner());
}

void Aura::FollowMaster(const Creature& owner) {
    Vec3 at = owner.GetTransform().Position();
    GridSystem* grid = GridSystem::Current();
    if (owner.IsPlant()) {
        // Plants use their row's base line instead of their own height; without a grid the aura
        // keeps the plant's height.
        if (grid) at.y = grid->GetBaseY(owner.row());
    } else {
        at.y -= kBelowZombie;
    }
    GetTransform().SetPosition(at);
    // Sorting is redone only when the row changes. The grid check also protects SortParticles,
    // which uses the current grid without testing it.
    if (grid && owner.row() != m_SortedRow) SortParticles(owner.row());
}

void Aura::SortParticles(int row) {
    m_SortedRow = row;
    const std::string& layer = GridSystem::Current()->LayerName(row, SortingKind::Fx);
    for (ParticleEmitter* particles : Owner().GetComponentsInChildren<ParticleEmitter>(true))
        particles->SetSortingLayerName(layer);
}

// Covers inactive children too, so they have the right state when they are activated later.
void Aura::SetLookVisible(bool visible) {
    for (SpriteRenderer* sprite : Owner().GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetEnabled(visible);
    for (ParticleEmitter* particles : Owner().GetComponentsInChildren<ParticleEmitter>(true))
        particles->SetEnabled(visible);
}

}  // namespace vorn::game
