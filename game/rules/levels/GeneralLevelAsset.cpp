/*
 * Hands the options of a lawn level to a field visitor, each under its content name, and registers
 * the asset type. A field added to the class also needs a line here, or visitors never see it.
 */
#include "game/rules/levels/GeneralLevelAsset.h"

namespace vorn::game {

void GeneralLevelAsset::VisitFields(FieldVisitor& v) {
    // The base call brings in id, type, scene and the other shared fields ahead of these; without
    // it a visitor would miss them.
    Super::VisitFields(v);
    v.Field("awardTalentPoint", awardTalentPoint);
    v.Field("nextLevel", nextLevel);
    v.Field("zombieSpawnCommands", zombieSpawnCommands);
    v.Field("previewZombies", previewZombies);
    v.Field("showSeedBank", showSeedBank);
    v.Field("showConveyorBelt", showConveyorBelt);
    v.Field("conveyorBeltSupplyTime", conveyorBeltSupplyTime);
    v.Field("conveyorBeltPlants", conveyorBeltPlants);
    v.Field("conveyorBeltFixedPlants", conveyorBeltFixedPlants);
    v.Field("showShovelBank", showShovelBank);
    v.Field("bgm", bgm);
    v.Field("notSpawnSun", notSpawnSun);
    v.Field("notUseLawnMower", notUseLawnMower);
    v.Field("spawnZombieImmediately", spawnZombieImmediately);
    v.Field("gameController", gameController);
    v.Field("initialTombstoneCount", initialTombstoneCount);
    v.Field("hugeWaveExtraZombieCount", hugeWaveExtraZombieCount);
    v.Field("initialSun", initialSun);
    v.Field("disabledPlants", disabledPlants);
    v.Field("disablePacketSelectWarn", disablePacketSelectWarn);
    v.Field("introText", introText);
}

VORN_REGISTER_DATA_ASSET(GeneralLevelAsset, "Game::GeneralLevelAsset");

}  // namespace vorn::game
