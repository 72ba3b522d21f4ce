/*
 * Fires shots that change rows in flight, and looks for enemies over three rows. HaveEnemy decides
 * whether there is a target, ModifyProjectile gives a new shot its row, slant and target height,
 * and the PeaController it attaches levels the shot off there.
 */
#include "game/actors/plants/ThreePeaHead.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/LaneEnemy.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void ThreePeaHead::PeaController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("targetY", targetY);
}

void ThreePeaHead::PeaController::FixedUpdate() {
    Projectile* shot = GetComponent<Projectile>();
    if (!shot) return;
    Vec3 at = GetTransform().Position();
    // A shot exactly on the line needs nothing more. The others are caught within kLevelOffReach,
    // which must be wide enough that one physics step cannot carry a shot across the whole band.
    if (at.y == targetY || std::fabs(at.y - targetY) >= kLevelOffReach) return;
    shot->velocity({shot->velocity().x, 0});
    // Snapping to the exact height makes the equality test above hold on later steps.
    at.y = targetY;
    GetTransform().SetPosition(at);
}

void ThreePeaHead::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("projectileRowOffset", projectileRowOffset);
}

bool ThreePeaHead::HaveEnemy() {
    Creature* wearer = master.Get();
    if (!wearer) return false;
    const float f = GetTransform().LossyScale().x < 0 ? -1.0f : 1.0f;
    for (Collider* c : OverlapUtil::GetThreeLineShootColliders(wearer->GetTransform().Position().xy(),
                                                               LaneRules::kCells, f, m_Hits)) {
        const Creature* creature = c->Owner().GetComponentInParent<Creature>();
        // A wearer in row 2 accepts rows 1 to 3.
        if (!creature || creature->camp == wearer->camp || std::abs(creature->row() - wearer->row()) > 1)
            continue;
        // The creature's own row is passed, so the lane test is made in the row it stands in, not
        // the wearer's.
        if (IsLaneEnemy(*creature, wearer->camp, creature->row(), LaneRules::kRightMargin)) return true;
    }
    return false;
}

void ThreePeaHead::ModifyProjectile(Projectile& shot) {
    Creature* wearer = master.Get();
    if (!wearer) return;
    const float x = shot.velocity().x;
    shot.velocity({x, -x * static_cast<float>(projectileRowOffset)});
    shot.fixedRow(shot.fixedRow() + projectileRowOffset);
    shot.fixedDistanceToGround(kFlyingHeight);
    auto* controller = shot.Owner().AddComponent<PeaController>();
    // Without a grid a row counts as one unit high.
    float cellHeight = 1;
    if (GridSystem* grid = GridSystem::Current()) cellHeight = grid->gridSize.y;
    // Higher row numbers lie lower: with cells 1 high and the wearer at y 2, offset 1 aims at 1 +
    // kFlyingHeight and offset -1 at 3 + kFlyingHeight.
    controller->targetY = wearer->GetTransform().Position().y + kFlyingHeight -
                          cellHeight * static_cast<float>(projectileRowOffset);
}

VORN_REGISTER_COMPONENT_PLAIN(ThreePeaHead, "Game::ThreePeaHead");
using PeaController = ThreePeaHead::PeaController;
VORN_REGISTER_COMPONENT_PLAIN(PeaController, "Game::ThreePeaHeadPeaController");
VORN_REGISTER_COMPONENT_PLAIN(MelonPeaHead, "Game::MelonPeaHead");

}  // namespace vorn::game
