/*
 * Polls the creature on its own object and, in the first update that finds it no longer alive,
 * hurts the zombies round it and makes the blast.
 */
#include "game/actors/plants/CorpseCharge.h"

#include "game/actors/creatures/Creature.h"
#include "game/actors/plants/CorpseExplodeShroom.h"

namespace vorn::game {

void CorpseCharge::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("explosion", explosion);
}

void CorpseCharge::Awake() {
    m_Carrier = Owner().GetComponent<Creature>();
}

void CorpseCharge::Update() {
    if (!m_Carrier || m_Carrier->isAlive()) return;
    const Vec2 at = m_Carrier->GetTransform().Position().xy();
    CorpseExplodeShroom::DamageEnemies(at, damage);
    if (Object* blast = explosion.Get()) Instantiate(*blast, Vec3(at + Vec2{0, kBlastRise}, 0));
    // Removes this component alone, not the carrier's object, which keeps the charge from going
    // off twice.
    Destroy(this);
}

VORN_REGISTER_COMPONENT_PLAIN(CorpseCharge, "Game::CorpseCharge");

}  // namespace vorn::game
