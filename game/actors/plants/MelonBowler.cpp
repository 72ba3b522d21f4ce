/*
 * Swaps the base volley for a single ball: Shoot hands over to Bowl, which makes the projectile on
 * the cell's base point and returns it, or null on failure.
 */
#include "game/actors/plants/MelonBowler.h"

#include "engine/core/Core.h"
#include "game/actors/plants/MelonBowling.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void MelonBowler::Shoot() {
    Bowl();
}

MelonBowling* MelonBowler::Bowl() {
    Object* source = projectile.Get();
    GridSystem* grid = GridSystem::Current();
    if (!source || !grid) return nullptr;
    const Vec2 at = grid->GetBasePosition(GetTransform().Position().xy());
    Object* made = Instantiate(*source, Vec3(at, 0));
    MelonBowling* ball = made ? made->GetComponent<MelonBowling>() : nullptr;
    if (!ball) {
        Log::Warn("MelonBowler on '" + Owner().Name() + "': its projectile '" + source->Name() +
                  "' is no bowling melon");
        // The wrong object has already been made by now, so it has to be removed.
        if (made) Destroy(made);
        return nullptr;
    }
    // The new ball still holds its template's damage, so the shooter's bonus is applied once.
    ball->damage = GetAttributedDamage(ball->damage);
    return ball;
}

VORN_REGISTER_COMPONENT_PLAIN(MelonBowler, "Game::MelonBowler");

}  // namespace vorn::game
