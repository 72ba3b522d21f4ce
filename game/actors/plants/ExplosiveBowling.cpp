/*
 * Replaces the bowling nut's touch with a single blast. OnTouchEnemy gathers colliders round the
 * ball, reduces them to separate creatures of another camp within reach of its row, hurts those,
 * then makes the effect and destroys the ball.
 */
#include "game/actors/plants/ExplosiveBowling.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/actors/plants/Plant.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void ExplosiveBowling::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("explosion", explosion);
}

void ExplosiveBowling::OnTouchEnemy(Creature& enemy) {
    Plant* ball = nut();
    GridSystem* grid = GridSystem::Current();
    if (m_Exploded || !grid || enemy.row() != ball->row()) return;
    // Set before the damage, so another touch before the ball is gone cannot set off a second
    // blast.
    m_Exploded = true;
    Vec2 at = GetTransform().Position().xy();
    OverlapUtil::Colliders found;
    OverlapUtil::GetExplodeAreaColliders(at, kBlastRadius, found);
    // A creature with several colliders is hit once.
    std::vector<Creature*> struck;
    for (Collider* collider : found) {
        Creature* target = collider->Owner().GetComponentInParent<Creature>();
        if (!target || target->camp == ball->camp || !target->RangeReachable(ball->row(), kBlastRadius))
            continue;
        if (std::find(struck.begin(), struck.end(), target) != struck.end()) continue;
        struck.push_back(target);
    }
    for (Creature* target : struck) target->OnGetDamage(damage, nullptr);
    // The effect snaps to the centre of the cell, while the search above is made round the ball's
    // exact position.
    if (Object* blast = explosion.Get()) Instantiate(*blast, Vec3(grid->GetCenterPosition(at), 0));
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(ExplosiveBowling, "Game::ExplosiveBowling");

}  // namespace vorn::game
