#pragma once
// Hits one creature with a fixed hit on a timer, from a fixed side: the test bench's way of
// slowing, freezing, poisoning and wearing down its creatures without shooters.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class Creature;

class BenchHitter : public Component, public IDamageHolder {
    VORN_COMPONENT(BenchHitter, Component)
public:
    Ref<Creature> target;  // the creature on the same object when empty
    Damage damage;
    float delay = 0;     // before the first hit
    float interval = 1;  // between hits
    int count = -1;      // hits in all; −1 for no end
    Vec2 side{-1, 0};    // where the hits come from; zero for no side (armour stays silent)
    bool fume = false;   // hits as a fume does: through doors

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    Vec2 GetDamagePosition() const override { return side; }
    bool IsFume() const override { return fume; }

    int hits() const { return m_Hits; }

private:
    float m_Time = 0;
    int m_Hits = 0;
};

}  // namespace vorn::game
