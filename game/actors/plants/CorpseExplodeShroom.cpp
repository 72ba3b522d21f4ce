/*
 * Plants a delayed blast in a zombie and holds the rule for whom it hurts. ControlZombie tints the
 * zombie and hands a CorpseCharge its damage and effect; the charge later calls DamageEnemies with
 * the place of death.
 */
#include "game/actors/plants/CorpseExplodeShroom.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Core.h"
#include "game/actors/plants/Bomb.h"
#include "game/actors/plants/CorpseCharge.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void CorpseExplodeShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("explosion", explosion);
}

Damage CorpseExplodeShroom::Charge(float maxHp) {
    // A zombie with 200 maxHp gives 200 * 1.5 + 900 = 1200.
    return Damage::Of(Element::Fire, maxHp * kChargePerHp + kChargeBase);
}

void CorpseExplodeShroom::ControlZombie(Creature& zombie) {
    zombie.initialColor = kChargedColor;
    CorpseCharge* charge = zombie.Owner().AddComponent<CorpseCharge>();
    // Fixed now and from maxHp, so health the zombie loses later does not weaken the blast.
    charge->damage = GetAttributedDamage(Charge(zombie.maxHp));
    charge->explosion.SetPath(explosion.Path());
}

void CorpseExplodeShroom::DamageEnemies(Vec2 point, const Damage& damage) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    std::vector<Collider*> found;
    std::vector<Creature*> struck;
    OverlapUtil::GetExplodeAreaColliders(point, 1, found);
    const Vec2i centre = grid->GetGridIndex(point);
    // Everyone but the zombies' camp is spared, which leaves out turned zombies too.
    for (Creature* c : Bomb::EnemiesOf(Camp::PLANT, found, struck)) {
        if (c->camp != Camp::ZOMBIE || c->GetTransform().Position().x >= grid->right() + kRightMargin)
            continue;
        const Vec2i cell = grid->GetGridIndex(c->GetTransform().Position().xy());
        // The creature's own cell decides, not the collider that was found: from column 4, columns
        // 3 to 5 are hit, and a wide collider reaching in from column 6 does not count.
        if (std::abs(cell.x - centre.x) > 1 || std::abs(cell.y - centre.y) > 1) continue;
        c->OnGetDamage(damage, nullptr);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(CorpseExplodeShroom, "Game::CorpseExplodeShroom");

}  // namespace vorn::game
