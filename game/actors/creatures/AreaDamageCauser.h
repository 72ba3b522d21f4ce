#pragma once
// Hurts the creatures of the other camp around the creature of its object, every 2 seconds
// while that creature lives, is active and enabled: each one within one cell of it (its row and
// the rows above and below) on the lawn, or just right of it, takes the creature's attributed
// `damage`, from no side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}  // namespace vorn

namespace vorn::game {

class Creature;

class AreaDamageCauser : public Component {
    VORN_COMPONENT(AreaDamageCauser, Component)
public:
    static constexpr float kInterval = 2;
    static constexpr int kRadius = 1;

    Damage damage;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void Strike(Creature& owner);

    Ref<Creature> m_Creature;
    float m_Time = 0;
    std::vector<Collider*> m_Found;  // kept between pulses
    std::vector<Ref<Creature>> m_Struck;
};

}  // namespace vorn::game
