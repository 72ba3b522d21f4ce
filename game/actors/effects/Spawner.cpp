/*
 * Counts up to spawnTime, then makes one copy of a template and hands it to a callback. The
 * position is read at that moment, so unless one was set, the copy appears where the spawner is by
 * then.
 */
#include "game/actors/effects/Spawner.h"

namespace vorn::game {

void Spawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("spawnObject", spawnObject);
    v.Field("spawnTime", spawnTime);
    v.Field("destroyAfterSpawn", destroyAfterSpawn);
}

Vec3 Spawner::spawnPosition() const {
    return m_SpawnPositionSetted ? m_SpawnPosition : GetTransform().Position();
}

void Spawner::spawnPosition(Vec3 position) {
    m_SpawnPosition = position;
    m_SpawnPositionSetted = true;
}

void Spawner::Update() {
    m_ExistTime += Time::DeltaTime();
    if (m_ExistTime < spawnTime) return;
    // Removal is requested before the template is checked, so a spawner with nothing to spawn goes
    // too.
    if (destroyAfterSpawn)
        Destroy(&Owner());
    else
        Destroy(this);
    Object* original = spawnObject.Get();
    if (!original) {
        Log::Warn("Spawner on '" + Owner().Name() + "' has nothing to spawn");
        return;
    }
    // No rotation given: the copy keeps its template's.
    Object* spawned = Instantiate(*original, InstantiateOptions{.position = spawnPosition()});
    if (spawned && afterSpawn) {
        // Moved out and cleared first, so the callback cannot run twice and stays alive whatever
        // it does to this spawner.
        auto call = std::move(afterSpawn);
        afterSpawn = nullptr;
        call(*spawned);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(Spawner, "Game::Spawner");

}  // namespace vorn::game
