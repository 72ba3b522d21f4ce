/*
 * Adds up time in Update, scaled by the creature's speed, and copies the template when the sum
 * reaches the interval.
 */
#include "game/actors/creatures/RepeatingSpawner.h"

#include "game/actors/creatures/Creature.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void RepeatingSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("summonObject", summonObject);
    v.Field("summonInterval", summonInterval);
}

void RepeatingSpawner::Start() {
    m_Creature = Owner().GetComponentInParent<Creature>();
    if (!m_Creature) Log::Warn("RepeatingSpawner on '" + Owner().Name() + "' sits on no creature");
}

void RepeatingSpawner::Update() {
    Creature* creature = m_Creature.Get();
    GridSystem* grid = GridSystem::Current();
    if (!creature || !creature->isAlive() || !grid) return;
    float x = creature->GetTransform().Position().x;
    // Off the lawn, edges included, the clock pauses but keeps what it has gathered.
    if (!(grid->left() < x && x < grid->right())) return;
    // At speed 0.5 an interval of 4 takes 8 seconds.
    m_ExistTime += Time::DeltaTime() * creature->speed();
    if (m_ExistTime < summonInterval) return;
    // Set to zero rather than reduced by the interval, so a long frame makes one copy, not
    // several.
    m_ExistTime = 0;
    if (Object* original = summonObject.Get())
        Instantiate(*original, InstantiateOptions{.position = GetTransform().Position()});
}

VORN_REGISTER_COMPONENT_PLAIN(RepeatingSpawner, "Game::RepeatingSpawner");

}  // namespace vorn::game
