/*
 * Decides from a blow's holder and side whether the door stops it, and strips the lingering
 * effects from a stopped blow before the base armour handles it.
 */
#include "game/actors/zombies/ZombieDoor.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(ZombieDoor, "Game::ZombieDoor");

bool ZombieDoor::LetsPass(const Damage& damage, IDamageHolder* damageHolder) const {
    if (!damageHolder) return damage.isContinous;
    if (damageHolder->IsFume()) return true;
    Vec2 side = damageHolder->GetDamagePosition();
    if (side.x == 0 && side.y == 0) return true;
    // The wearer's facing (its scale's sign) points at its back; a scaled wearer has a back too.
    const Creature* wearer = master.Get();
    float facing = wearer ? wearer->GetTransform().LocalScale().x : GetTransform().LocalScale().x;
    // For a wearer with scale x 1, a side of x 1 passes and x -1 is stopped; any vertical part
    // also stops it.
    return side.y == 0 && side.x != 0 && (side.x > 0) == (facing > 0);
}

void ZombieDoor::DefenseDamage(Damage& damage, IDamageHolder* damageHolder) {
    if (!dropped() && !LetsPass(damage, damageHolder)) {
        // Must come before the base call, which receives this same damage object.
        damage.extraSlowTime = -1;
        damage.extraPoisoningTime = -1;
    }
    Super::DefenseDamage(damage, damageHolder);
}

}  // namespace vorn::game
