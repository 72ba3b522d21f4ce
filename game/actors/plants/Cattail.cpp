/*
 * Picks its target by scanning all registered zombies rather than looking along its own row. The
 * scan runs once to decide whether to shoot and again for each projectile, so no target is kept
 * between the two. It also replaces the lily pad when planted on water.
 */
#include "game/actors/plants/Cattail.h"

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/ZombieRegistry.h"
#include "game/actors/plants/PlantCell.h"
#include "game/actors/projectiles/TrackingProjectile.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
constexpr float kRightMargin = 1;
}  // namespace

bool Cattail::CanPlant(VornGrid& cell) {
    Plant* pad = PlantIn(cell, PlantType::Pallet);
    if (plantingGround != GridType::Water || !pad || pad->name != GameText::Get(texts::kPlantLilypadName))
        return BaseCanPlant(cell);
    if (cell[PlantType::Normal]) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantOverlapOnPad));
        return false;
    }
    // A yes here changes the cell: the pad leaves its slot and its object is destroyed, so the
    // call is part of planting and not a mere test.
    cell.Set(PlantType::Pallet, nullptr);
    Destroy(&pad->Owner());
    return true;
}

Creature* Cattail::FindAttackTarget() {
    GridSystem* grid = GridSystem::Current();
    Creature* best = nullptr;
    float bestX = 0;
    bool done = false;
    ZombieRegistry::ForEach([&](Creature& c) {
        if (done || c.camp != Camp::ZOMBIE || !c.isAlive() || !c.Owner().ActiveInHierarchy() || !c.Enabled())
            return;
        const float x = c.GetTransform().Position().x;
        if (grid && x >= grid->right() + kRightMargin) return;
        const BoxCollider* box = c.collider.Get();
        if (!box || !box->Enabled()) return;
        const ZombieMarks* marks = ZombieMarks::Of(c);
        if (marks && marks->SwimsUnder()) return;
        // Zombies at 7, 6 and 5 give the one at 5, but if the one at 6 has a balloon the scan
        // settles on it and never weighs the last. A balloon at 8 after one at 7 is passed over.
        // On equal positions the earlier zombie stays.
        if (best && x >= bestX) return;
        best = &c;
        bestX = x;
        done = marks && marks->IsBalloonZombie();
    });
    return best;
}

bool Cattail::HaveEnemy() {
    return FindAttackTarget() != nullptr;
}

void Cattail::ModifyProjectile(Projectile& shot) {
    // The target may be null if the last zombie went away after the check that led to this shot.
    if (auto* homing = dynamic_cast<TrackingProjectile*>(&shot))
        homing->target = Ref<Creature>(FindAttackTarget());
    shot.fixedDistanceToGround(kShotHeight);
    // Two volleys, then one idle pass.
    shootIdleTimes = m_ShootTimes++ % 2 == 0 ? 0 : 1;
}

VORN_REGISTER_COMPONENT_PLAIN(Cattail, "Game::Cattail");

}  // namespace vorn::game
