#pragma once
// The record of every level fought on the lawn: the zombie schedule, the preview zombies and
// the options of the battle (seed bank, conveyor belt, shovel, sky sun, mowers, starting sun,
// tombstones, a rules extension).
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "game/rules/levels/LevelAsset.h"
#include "game/rules/levels/SubGameController.h"
#include "game/rules/levels/ZombieSpawnCommand.h"

namespace vorn::game {

class GeneralLevelAsset : public LevelAsset {
    VORN_DATA_ASSET(GeneralLevelAsset, LevelAsset)
public:
    static constexpr int kTalentSun = -1;  // initialSun: 100 plus the talent tree's extra sun

    bool awardTalentPoint = false;
    DataRef<GeneralLevelAsset> nextLevel;
    std::vector<ZombieSpawnCommand> zombieSpawnCommands;  // ascending spawnTime
    std::vector<TemplateRef> previewZombies;
    bool showSeedBank = true;
    bool showConveyorBelt = false;
    float conveyorBeltSupplyTime = 8;
    std::vector<TemplateRef> conveyorBeltPlants;
    std::vector<TemplateRef> conveyorBeltFixedPlants;  // empty: none
    bool showShovelBank = true;
    AudioClipRef bgm;
    bool notSpawnSun = false;
    bool notUseLawnMower = false;
    bool spawnZombieImmediately = false;
    DataRef<SubGameController> gameController;
    int initialTombstoneCount = 0;
    int hugeWaveExtraZombieCount = 0;
    int initialSun = kTalentSun;
    std::vector<TemplateRef> disabledPlants;
    bool disablePacketSelectWarn = false;
    // A word to the player when the battle starts, shown the first time in a run (our own field).
    std::string introText;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
