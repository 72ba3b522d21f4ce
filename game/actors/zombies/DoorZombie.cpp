/*
 * Swaps between two sets of arms in the clip after the base has chosen the state: the door's arms
 * while it walks with armour left, its own otherwise.
 */
#include "game/actors/zombies/DoorZombie.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/creatures/Armor.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(DoorZombie, "Game::DoorZombie");

void DoorZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("arms", arms);
    v.Field("doorArms", doorArms);
    v.Field("door", door);
}

void DoorZombie::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    if (!arms.Empty()) check.Part(arms.PartName(), "arms");
    if (!doorArms.Empty()) check.Part(doorArms.PartName(), "doorArms");
}

bool DoorZombie::DoorLeft() const {
    const Armor* armor = door.Get();
    return armor && armor->defense() > 0;
}

bool DoorZombie::willDropArmOnHalfHp() const {
    return !DoorLeft();
}

void DoorZombie::ApplyStateRule() {
    Super::ApplyStateRule();
    MovieClip* clip = movieClip();
    if (!clip) return;
    int holding = clip->State() == "Walk" && DoorLeft() ? 1 : 0;
    // Parts are touched only when the choice changes. The starting -1 equals neither 0 nor 1, so
    // the first pass with a clip sets both.
    if (holding == m_HoldingDoor) return;
    m_HoldingDoor = holding;
    ShowPart(arms, holding == 0);
    ShowPart(doorArms, holding == 1);
}

}  // namespace vorn::game
