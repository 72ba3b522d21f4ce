#pragma once
// A delayed creation: after `spawnTime` seconds the template is made at the spawn position and
// handed to `afterSpawn`; then the spawner goes, with its whole object if `destroyAfterSpawn`
// (a puff that turns into a coin).
#include <functional>

#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class Spawner : public Component {
    VORN_COMPONENT(Spawner, Component)
public:
    TemplateRef spawnObject;
    float spawnTime = 0;
    bool destroyAfterSpawn = false;
    std::function<void(Object&)> afterSpawn;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The position set, or the spawner's own while none is.
    Vec3 spawnPosition() const;
    void spawnPosition(Vec3 position);

private:
    float m_ExistTime = 0;
    Vec3 m_SpawnPosition;
    bool m_SpawnPositionSetted = false;
};

}  // namespace vorn::game
