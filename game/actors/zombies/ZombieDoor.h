#pragma once
// The screen door a zombie carries before it: armour that only faces forward. Fumes drift
// through it, and so do blows from no side, from behind, and continuous damage without a
// holder; what it does stop loses its slowing and poisoning as well.
#include "game/actors/creatures/Armor.h"

namespace vorn::game {

class ZombieDoor : public Armor {
    VORN_COMPONENT(ZombieDoor, Armor)
public:
    void DefenseDamage(Damage& damage, IDamageHolder* damageHolder) override;
    bool LetsPass(const Damage& damage, IDamageHolder* damageHolder) const override;
};

}  // namespace vorn::game
