/*
 * Shoves plants in two stages. On contact the shot walks left from the struck plant's cell and
 * puts a BackController on each plant it may move; each controller then slides its own plant in
 * FixedUpdate until it has covered a cell width, left the lawn or been crushed. The controller's
 * presence also marks a plant as already moving, and a completed slide is what rewrites the
 * plant's slot in the grid.
 */
#include "game/actors/plants/KnockBackProjectile.h"

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/plants/CobCannon.h"
#include "game/actors/plants/PlantCell.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void KnockBackProjectile::OnContact(Collider& other) {
    // A shot that has already struck and gone shoves nothing more.
    const bool live = !gone();
    Projectile::OnContact(other);
    if (!live) return;
    Plant* plant = other.Owner().GetComponentInParent<Plant>();
    if (!plant || !plant->isAlive() || plant->lockHp || dynamic_cast<CobCannon*>(plant)) return;
    // A plant still sliding is not shoved again, so two quick shots move it one cell, not two.
    if (plant->GetComponent<BackController>()) return;
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    Shove(grid->GetGridIndex(plant->GetTransform().Position().xy()));
}

void KnockBackProjectile::Shove(Vec2i from) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    for (int x = from.x; x >= 0; --x) {
        VornGrid* cell = grid->Cell(x, from.y);
        if (!cell) continue;
        std::vector<Plant*> plants = PlantsIn(*cell);
        if (plants.empty()) {
            // An obstacle already in the cell is kept rather than replaced, and the walk ends here
            // either way.
            if (!cell->obstacle) {
                Object* hold = Object::Create("ShoveHold");
                hold->SetTag(kHoldTag);
                hold->GetTransform().SetPosition(Vec3(grid->GetBasePosition(cell->index), 0));
                cell->obstacle = hold;
                // At 4 units a second a cell takes a quarter of its width in seconds to cross: a
                // width of 0.8 gives 0.2 s, the same as the hold.
                Destroy(hold, grid->gridSize.x * kHoldShare);
            }
            return;
        }
        for (Plant* plant : plants) {
            if (dynamic_cast<CobCannon*>(plant) || plant->GetComponent<BackController>()) continue;
            plant->Owner().AddComponent<BackController>();
        }
    }
}

void KnockBackProjectile::BackController::Awake() {
    m_Plant = GetComponent<Plant>();
    if (GridSystem* grid = GridSystem::Current())
        initialGrid = grid->GetGridIndex(GetTransform().Position().xy());
}

void KnockBackProjectile::BackController::FixedUpdate() {
    Plant* p = m_Plant.Get();
    GridSystem* grid = GridSystem::Current();
    if (m_Done || !p || !grid) return;
    const float step = kSpeed * Time::FixedDeltaTime();
    GetTransform().Translate(Vec3(-step, 0, 0));
    moveDistance += step;
    // Tested before the distance, so a plant past the edge is destroyed and never reaches Finish.
    if (GetTransform().Position().x < grid->left()) {
        m_Done = true;
        Destroy(&Owner());
        return;
    }
    if (Crushed()) {
        m_Done = true;
        Destroy(&Owner());
        return;
    }
    // With a fixed step of 0.02 s each move is 0.08, so a cell 0.8 wide takes about ten steps.
    if (moveDistance >= grid->gridSize.x) {
        m_Done = true;
        Finish();
        Destroy(this);
    }
}

bool KnockBackProjectile::BackController::Crushed() {
    Plant* p = m_Plant.Get();
    BoxCollider* body = p ? p->collider.Get() : nullptr;
    if (!body || !body->IsInWorld()) return false;
    for (Collider* c : OverlapUtil::OverlapColliders(*body, m_Overlaps)) {
        if (c->Owner().CompareTag(kTombstoneTag)) return true;
        CobCannon* cannon = c->Owner().GetComponentInParent<CobCannon>();
        // A cannon is found through its parents, so a hit on any child collider counts.
        if (cannon && cannon != static_cast<Plant*>(p)) return true;
    }
    return false;
}

void KnockBackProjectile::BackController::Finish() {
    Plant* p = m_Plant.Get();
    GridSystem* grid = GridSystem::Current();
    Vec3 at = GetTransform().Position();
    Vec2i now = grid->GetGridIndex(at.xy());
    // The last step can overshoot the cell width, so x is snapped to the cell while y and z stay.
    GetTransform().SetPosition(Vec3(grid->GetBasePosition(now).x, at.y, at.z));
    if (VornGrid* cell = grid->Cell(now)) cell->Set(p->type, p);
    if (VornGrid* start = grid->Cell(initialGrid)) {
        // Neighbours slide together: if the plant from column 3 has already been stored in column
        // 2, the one that left column 2 must not clear that slot.
        if ((*start)[p->type] == p) start->Set(p->type, nullptr);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(KnockBackProjectile, "Game::KnockBackProjectile");
using ShoveController = KnockBackProjectile::BackController;
VORN_REGISTER_COMPONENT_PLAIN(ShoveController, "Game::KnockBackProjectileBackController");

}  // namespace vorn::game
