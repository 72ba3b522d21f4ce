#pragma once
// A zombie walking behind a screen door it holds out with both arms. While it eats, or once the
// door is gone, its own arms are back; it loses an arm only when no door is left to hold.
#include "game/actors/zombies/BasicZombie.h"

namespace vorn::game {

class Armor;

class DoorZombie : public BasicZombie {
    VORN_COMPONENT(DoorZombie, BasicZombie)
public:
    ClipPartRef arms;      // its free arms
    ClipPartRef doorArms;  // the arms that hold the door
    Ref<Armor> door;

    void VisitFields(FieldVisitor& v) override;
    void CheckClipUse(ClipCheck& check) const override;
    bool willDropArmOnHalfHp() const override;

protected:
    void ApplyStateRule() override;

private:
    bool DoorLeft() const;
    int m_HoldingDoor = -1;  // the arms shown last: 1 the door's, 0 its own, −1 not yet set
};

}  // namespace vorn::game
