/*
 * Start settles the creature and the template once; Update then hands that template to
 * Creature::AddAura every frame. AddAura restarts the time of an aura still running and makes a
 * new one after a stop, so the repeated calls do not pile up copies.
 */
#include "game/actors/creatures/AuraHolder.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(AuraHolder, "Game::AuraHolder");

void AuraHolder::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("aura", aura);
    v.Field("auras", auras);
}

void AuraHolder::Start() {
    Super::Start();
    m_Creature = Owner().GetComponentInParent<Creature>();
    // The draw is made here and not in Update, so the choice stays the same from frame to frame.
    if (!auras.empty())
        aura = auras[static_cast<size_t>(Random::Game().Range(0, static_cast<int>(auras.size())))];
    if (!m_Creature) Log::Warn("aura holder '" + Owner().Name() + "': no creature on its object or above it");
}

void AuraHolder::Update() {
    Super::Update();
    Creature* creature = m_Creature.Get();
    const Aura* kept = aura.Get();
    if (!creature || !kept || !creature->IsActiveAndEnabled() || !creature->isAlive()) return;
    creature->AddAura(*kept);
}

}  // namespace vorn::game
