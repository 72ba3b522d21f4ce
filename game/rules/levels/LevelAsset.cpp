/*
 * Names the fields shared by level records for a visitor; GeneralLevelAsset calls this before
 * adding its own.
 */
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

void LevelAsset::VisitFields(FieldVisitor& v) {
    v.Field("id", id);
    v.Field("type", type);
    v.Field("name", name);
    v.Field("scene", scene);
    v.Field("sceneLevel", sceneLevel);
    v.Field("group", group);
    v.Field("winPlant", winPlant);
    v.Field("awardSprite", awardSprite);
}

VORN_REGISTER_DATA_ASSET(LevelAsset, "Game::LevelAsset");

}  // namespace vorn::game
