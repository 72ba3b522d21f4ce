/*
 * Gives the base producer its two answers: whether to go on, and what to make next.
 */
#include "game/actors/plants/Marigold.h"

#include "game/actors/plants/PlantWatcher.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

void Marigold::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("spawnObjects", spawnObjects);
}

bool Marigold::Producing() {
    // The stop is latched; until then a missing watcher counts as still running.
    if (!m_Stopped) {
        const PlantWatcher* battle = SceneSingleton<PlantWatcher>::Get();
        m_Stopped = battle && battle->ScheduleOver();
    }
    return !m_Stopped;
}

Object* Marigold::GetPrefabSun() {
    if (spawnObjects.empty()) return nullptr;
    // Built once and kept, so the draws continue from one product to the next.
    if (!m_RandomGenerator) m_RandomGenerator.emplace(spawnObjects);
    return m_RandomGenerator->Get().Get();
}

VORN_REGISTER_COMPONENT_PLAIN(Marigold, "Game::Marigold");

}  // namespace vorn::game
