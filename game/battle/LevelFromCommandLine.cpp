// `vorn --level FILE` (headless or in a window): the record goes in use the way a level card
// puts it there, and its battle scene is the one run. `vorn --survival COURSE --floor N` enters
// a floor of a survival course the way its card does.
#include "engine/scene/ScriptedRun.h"
#include "game/battle/GameController.h"
#include "game/battle/survival/SurvivalCourse.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

namespace {

bool PutLevelInUse(DataAsset& asset, int floor, std::string& scene, std::string& problem) {
    // A card is reached from the main screen, which has loaded the profiles by then.
    if (auto* course = dynamic_cast<SurvivalCourse*>(&asset)) {
        PlayerManager::Init();
        scene = course->EnterLevel(floor < 1 ? 1 : floor);
        if (scene.empty()) problem = "no floor of it can be played";
        return !scene.empty();
    }
    if (floor != 0) {
        problem = "a floor is asked of a record that is not a survival course";
        return false;
    }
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
    PlayerManager::Init();
    scene = level->scene;
    return true;
}

const bool s_Installed = (ScriptedRun::SetLevelHandler(PutLevelInUse), true);

}  // namespace

}  // namespace vorn::game
