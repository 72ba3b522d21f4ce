/*
 * Carries out the row blast in a fixed order: flames and sound, one query along the row, damage to
 * enemies, then melting. The query's result stays in m_Colliders, which both the damage and
 * MeltRow read, so MeltRow has to come after it.
 */
#include "game/actors/plants/Jalapeno.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/IceRinkMarker.h"
#include "game/lawn/MeltableBall.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void Jalapeno::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("explodeSound", explodeSound);
    v.Field("fire", fire);
}

void Jalapeno::BurnRow() {
    GridSystem* grid = GridSystem::Current();
    Object* flame = fire.Get();
    // Without a flame template only the visuals are lost; DamageEnemies carries on with the hit.
    if (!grid || !flame) return;
    for (int x = 0; x < grid->gridCount.x; ++x) Instantiate(*flame, Vec3(grid->GetBasePosition(x, row()), 0));
}

void Jalapeno::PlayExplodeSound() {
    if (explodeSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(explodeSound.Get());
}

Vec2 Jalapeno::RowStart() const {
    const GridSystem* grid = GridSystem::Current();
    // With no grid the plant's own position stands in for the row's start.
    return grid ? Vec2{grid->left(), grid->GetBaseY(row())} : GetTransform().Position().xy();
}

void Jalapeno::MeltRow() {
    // An object with several colliders can appear more than once in the list, so one already due
    // for removal is skipped.
    for (Collider* c : m_Colliders)
        if (c->Owner().GetComponent<IceRinkMarker>() && !c->Owner().IsDestroyPending()) Destroy(&c->Owner());
    // Balls are looked up through their own registry rather than the query, so they are matched by
    // row number.
    MeltableBall::ForEach([this](MeltableBall& ball) {
        if (ball.BallRow() == row() && MeltableBall::Opposes(damage, ball.BallDamage())) ball.Release();
    });
}

void Jalapeno::DamageEnemies() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    BurnRow();
    PlayExplodeSound();
    OverlapUtil::GetSingleLineAllColliders(RowStart(), static_cast<float>(grid->gridCount.x), 1, m_Colliders);
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* enemy : EnemiesOf(camp, m_Colliders, m_Enemies)) {
        // The query works by area, so each enemy is also asked whether it can be reached from this
        // row.
        if (enemy->Reachable(row())) enemy->OnGetDamage(hit, nullptr);
    }
    MeltRow();
}

VORN_REGISTER_COMPONENT_PLAIN(Jalapeno, "Game::Jalapeno");

}  // namespace vorn::game
