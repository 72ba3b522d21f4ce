#pragma once
// The corpse-blast mushroom: the zombie that bites it stays a zombie but carries a fire charge
// as strong as half again its toughness plus 900, which goes off round it when it dies.
#include "game/actors/plants/HypnoShroom.h"

namespace vorn::game {

class CorpseExplodeShroom : public HypnoShroom {
    VORN_COMPONENT(CorpseExplodeShroom, HypnoShroom)
public:
    static constexpr Color kChargedColor{1, 0.2f, 0, 1};
    static constexpr float kChargePerHp = 1.5f;
    static constexpr float kChargeBase = 900;
    // Creatures this far right of the lawn's right edge are out of the blast.
    static constexpr float kRightMargin = 2;

    TemplateRef explosion;

    void VisitFields(FieldVisitor& v) override;
    void ControlZombie(Creature& zombie) override;

    // The fire charge for a zombie of that toughness, before the mushroom's attributes.
    static Damage Charge(float maxHp);
    // Hurts the zombies in the 3 x 3 cells round the point.
    static void DamageEnemies(Vec2 point, const Damage& damage);
};

}  // namespace vorn::game
