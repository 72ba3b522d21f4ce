#pragma once
// One entry of a level's zombie schedule.
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

struct ZombieSpawnCommand {
    TemplateRef zombie;
    float spawnTime = 0;  // seconds on the spawner clock
    bool isHugeWave = false;

    void VisitFields(FieldVisitor& v) {
        v.Field("zombie", zombie);
        v.Field("spawnTime", spawnTime);
        v.Field("isHugeWave", isHugeWave);
    }
};

}  // namespace vorn::game
