#pragma once
// The plain walker of the first levels, cone and bucket wearers included. A holding zombie
// (one that carries something in both hands) waits in "Idle2" when it appears and walks "Walk2".
#include "game/actors/zombies/HumanoidZombie.h"

namespace vorn::game {

class BasicZombie : public HumanoidZombie {
    VORN_COMPONENT(BasicZombie, HumanoidZombie)
public:
    bool isHolding = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void CheckClipUse(ClipCheck& check) const override;

protected:
    void ApplyStateRule() override;
};

}  // namespace vorn::game
