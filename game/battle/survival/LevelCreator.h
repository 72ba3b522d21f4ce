#pragma once
// Builds the level record of one survival floor from its course's roster: eight strength groups
// climbing with the floor, one template drawn from each, and a schedule of regular spawns at
// shrinking intervals broken by huge waves that the roster's flag zombie leads. Stateless; all
// arithmetic is in 32-bit floats, so a seed gives the same floor everywhere.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/levels/GeneralLevelAsset.h"
#include "game/rules/levels/PesudoRandomGenerator.h"
#include "game/rules/levels/ZombieSpawnCommand.h"

namespace vorn::game {

class ZombieList;

class LevelCreator {
public:
    static constexpr int kGroupCount = 8;
    using ZombieGroups = std::array<std::vector<TemplateRef>, kGroupCount>;
    using Templates = std::array<TemplateRef, kGroupCount>;

    // A fresh record: type "Survival", `id` the course, `sceneLevel` the floor. The caller names
    // its scene and puts it in use.
    static std::shared_ptr<GeneralLevelAsset> CreateLevel(ZombieList& zombieList, const std::string& name,
                                                          int id, int floor, Random& random = Random::Game());
    // Weak to strong; neighbouring groups may hold the same strength.
    static ZombieGroups GetZombieGroupesByFloor(ZombieList& zombieList, int floor);
    static Templates GetTemplateZombies(const ZombieGroups& zombieGroups, Random& random = Random::Game());
    // Draws the regular phase's length and the number of huge waves, then builds the schedule.
    static std::vector<ZombieSpawnCommand> GetZombieSpawnCommands(const Templates& levelZombies,
                                                                  const TemplateRef& flagZombie,
                                                                  Random& random = Random::Game());
    // The schedule for a given regular phase of `range` seconds with `hugeWaves` huge waves.
    static std::vector<ZombieSpawnCommand> BuildSchedule(const Templates& levelZombies,
                                                         const TemplateRef& flagZombie, float range,
                                                         int hugeWaves, Random& random);
    static std::vector<ZombieSpawnCommand> CreateHugeWave(PesudoRandomGenerator<TemplateRef>& zombieGenerator,
                                                          float time, const TemplateRef& flagZombie);
};

}  // namespace vorn::game
