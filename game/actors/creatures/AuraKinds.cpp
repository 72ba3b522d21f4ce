/*
 * Auras work by editing their master directly: OnStart writes the change and remembers the value
 * on both sides of it, and OnStop uses that memory to undo it. AttributeAura does this for a
 * single float and HolyAura for a whole Damage, both through TakenBack. UndeadAura keeps no memory
 * and sets its lock again on every effect call instead.
 */
#include "game/actors/creatures/AuraKinds.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(CrazyAura, "Game::CrazyAura");
VORN_REGISTER_COMPONENT_PLAIN(DeadlyAura, "Game::DeadlyAura");
VORN_REGISTER_COMPONENT_PLAIN(HealAura, "Game::HealAura");
VORN_REGISTER_COMPONENT_PLAIN(HolyAura, "Game::HolyAura");
VORN_REGISTER_COMPONENT_PLAIN(ImmunityAura, "Game::ImmunityAura");
VORN_REGISTER_COMPONENT_PLAIN(UndeadAura, "Game::UndeadAura");

namespace {

// Back to the number before the change while nothing else has changed it since; else the change
// is taken off.
template <class T>
T TakenBack(const T& now, const T& before, const T& after, const T& change) {
    // With a change of 1, one aura takes 1 to 2 and a second takes 2 to 3. If the first stops now,
    // 3 is not its 2, so 3 - 1 leaves 2; the second then finds 2, not its 3, and leaves 1.
    return now == after ? before : now - change;
}

}  // namespace

void AttributeAura::OnStart(Creature* master) {
    if (!master) return;
    float& value = master->attribute.*m_Number;
    m_Before = value;
    value += m_Amount;
    m_After = value;
    m_Applied = true;
}

void AttributeAura::OnStop(Creature* master) {
    // The flag makes a stop without a start, or a second stop, change nothing.
    if (!master || !m_Applied) return;
    float& value = master->attribute.*m_Number;
    value = TakenBack(value, m_Before, m_After, m_Amount);
    m_Applied = false;
}

void HolyAura::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
}

void HolyAura::OnStart(Creature* master) {
    if (!master) return;
    Damage& addition = master->attribute.damageAddition;
    m_Added = damage;
    m_Before = addition;
    addition = addition + m_Added;
    m_After = addition;
    m_Applied = true;
}

void HolyAura::OnStop(Creature* master) {
    if (!master || !m_Applied) return;
    Damage& addition = master->attribute.damageAddition;
    addition = TakenBack(addition, m_Before, m_After, m_Added);
    m_Applied = false;
}

std::string ImmunityAura::SparedName() {
    return GameText::Get(texts::kCreatureChocolateZombie);
}

void ImmunityAura::OnStart(Creature* master) {
    if (master && master->name == SparedName()) {
        // Returning before the base start leaves m_Applied false, so the inherited OnStop takes
        // nothing off this master.
        SetLookVisible(false);
        return;
    }
    AttributeAura::OnStart(master);
}

void UndeadAura::OnEffect(Creature& master) {
    // Set on each effect call, so the lock comes back the next frame if something else cleared it.
    // AurasEffect passes over stopped auras, so the lock is not set again after OnStop.
    master.lockHp = true;
}

void UndeadAura::OnStop(Creature* master) {
    if (master) master->lockHp = false;
}

}  // namespace vorn::game
