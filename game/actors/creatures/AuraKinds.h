#pragma once
// The auras a creature can carry. Each changes its master's attribute (or hit-point lock) when it
// starts and takes the change back when it stops, so auras of different templates stack. A stop
// puts back the very number the start found when nothing else changed it meanwhile (adding and
// taking off a float does not always give the same float back); otherwise it takes its amount off.
#include <string>

#include "game/actors/creatures/Aura.h"
#include "game/rules/damage/CreatureAttribute.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

// Adds a fixed amount to one number of the master's attribute while it lasts.
class AttributeAura : public Aura {
    VORN_COMPONENT(AttributeAura, Aura)
public:
    void OnStart(Creature* master) override;
    void OnStop(Creature* master) override;

protected:
    using Number = float CreatureAttribute::*;
    AttributeAura(Number number, float amount) : m_Number(number), m_Amount(amount) {}

private:
    Number m_Number;
    float m_Amount;
    bool m_Applied = false;
    float m_Before = 0, m_After = 0;
};

// Speed: the master moves and animates one time faster.
class CrazyAura : public AttributeAura {
    VORN_COMPONENT(CrazyAura, AttributeAura)
public:
    CrazyAura() : AttributeAura(&CreatureAttribute::speedScale, 1) {}
};

// Damage: every element of the master's outgoing hits one time stronger.
class DeadlyAura : public AttributeAura {
    VORN_COMPONENT(DeadlyAura, AttributeAura)
public:
    DeadlyAura() : AttributeAura(&CreatureAttribute::damageScale, 1) {}
};

// Healing: 10 hit points a second.
class HealAura : public AttributeAura {
    VORN_COMPONENT(HealAura, AttributeAura)
public:
    HealAura() : AttributeAura(&CreatureAttribute::healingSpeed, 10) {}
};

// Adds its own damage to every hit the master deals.
class HolyAura : public Aura {
    VORN_COMPONENT(HolyAura, Aura)
public:
    Damage damage;

    void VisitFields(FieldVisitor& v) override;
    void OnStart(Creature* master) override;
    void OnStop(Creature* master) override;

private:
    bool m_Applied = false;
    Damage m_Added;  // what the start added, in case the field changes meanwhile
    Damage m_Before, m_After;
};

// The master takes no damage from hits; continuous damage (poison ticks) still hurts. One zombie
// kind, singled out by name, is left as it is and shows no aura.
class ImmunityAura : public AttributeAura {
    VORN_COMPONENT(ImmunityAura, AttributeAura)
public:
    ImmunityAura() : AttributeAura(&CreatureAttribute::damageReduction, 1) {}
    void OnStart(Creature* master) override;

    // The master's name that the aura leaves alone.
    static std::string SparedName();
};

// Hits still wear armour and flash, but the master's hit points cannot be lowered.
class UndeadAura : public Aura {
    VORN_COMPONENT(UndeadAura, Aura)
public:
    void OnEffect(Creature& master) override;
    void OnStop(Creature* master) override;
};

}  // namespace vorn::game
