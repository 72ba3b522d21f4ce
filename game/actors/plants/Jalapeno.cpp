#include "game/actors/plants/Jalapeno.h"

#include "engine/core/Core.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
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
    if (!grid || !flame) return;
    for (int x = 0; x < grid->gridCount.x; ++x) Instantiate(*flame, Vec3(grid->GetBasePosition(x, row()), 0));
}

void Jalapeno::PlayExplodeSound() {
    if (explodeSound.Empty()) return;
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(explodeSound.Get());
}

void Jalapeno::DamageEnemies() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    BurnRow();
    PlayExplodeSound();
    const Vec2 from{grid->left(), grid->GetBaseY(row())};
    OverlapUtil::GetSingleLineAllColliders(from, static_cast<float>(grid->gridCount.x), 1, m_Colliders);
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* enemy : EnemiesOf(camp, m_Colliders, m_Enemies)) {
        if (enemy->Reachable(row())) enemy->OnGetDamage(hit, nullptr);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(Jalapeno, "Game::Jalapeno");

}  // namespace vorn::game
