// `vorn --level FILE` (headless or in a window): the record goes in use the way a level card
// puts it there, and its battle scene is the one run.
#include "engine/scene/ScriptedRun.h"
#include "game/battle/GameController.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

namespace {

bool PutLevelInUse(DataAsset& asset, std::string& scene, std::string& problem) {
    auto* level = dynamic_cast<LevelAsset*>(&asset);
    if (!level) {
        problem = "a " + asset.Type().name + " is not a level record";
        return false;
    }
    if (level->scene.empty()) {
        problem = "the record names no battle scene";
        return false;
    }
    GameController::SetUsingLevel(level);
    // A level card is reached from the main screen, which has loaded the profiles by then.
    PlayerManager::Init();
    scene = level->scene;
    return true;
}

const bool s_Installed = (ScriptedRun::SetLevelHandler(PutLevelInUse), true);

}  // namespace

}  // namespace vorn::game
