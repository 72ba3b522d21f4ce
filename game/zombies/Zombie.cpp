/*
 * Exposes strength and spawn row to field visitors after the base component's fields.
 */
#include "game/zombies/Zombie.h"

namespace vorn::game {

void Zombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("strength", strength);
    v.Field("spawnRow", spawnRow);
}

VORN_REGISTER_COMPONENT_PLAIN(Zombie, "Zombie");

}  // namespace vorn::game
