#pragma once
// The zombie that leads a huge wave with a flag held high. The flag goes down with it.
#include "game/actors/zombies/BasicZombie.h"

namespace vorn::game {

class FlagZombie : public BasicZombie {
    VORN_COMPONENT(FlagZombie, BasicZombie)
public:
    ClipPartRef flag;
    ClipPartRef arms;      // the free arms, shown once the flag is given up
    ClipPartRef doorArms;  // the arms that carry the flag

    void VisitFields(FieldVisitor& v) override;
    void OnNoHp() override;
    void CheckClipUse(ClipCheck& check) const override;

    // Gives the flag up while alive: the free arms come back (a shovel that is used up calls it).
    void DropFlag();
};

}  // namespace vorn::game
