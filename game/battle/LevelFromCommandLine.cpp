// `vorn --level FILE` (headless or in a window): the record goes in use the way a level card
// puts it there, and its battle scene is the one run. `vorn --survival COURSE --floor N` enters
// a floor of a survival course the way its card does.
#include "engine/core/Log.h"
#include "engine/scene/ScriptedRun.h"
#include "game/battle/GameController.h"
#include "game/battle/survival/SurvivalCourse.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

namespace {

// Players reach survival once the adventure is finished. A run entering a floor directly with no
// profile at all (a fresh data folder, as the golden runs have) plays as a profile of its own
// that has finished it, made the way the autoplayer makes its own; a profile that exists plays as
// it stands.
void EnsureSurvivalProfile() {
    PlayerManager::Init();
    if (PlayerManager::CurrentPlayer()) return;
    constexpr const char* kProfile = "survival";
    if (ProfileResult made = PlayerManager::CreatePlayer(kProfile); !made) {
        Log::Warn("survival: no profile to play the floor as: " + made.message);
        return;
    }
    Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    player->adventureLevel = Player::kAdventureLevels;
    if (ProfileResult saved = PlayerManager::SaveCurrentPlayer(); !saved)
        Log::Warn("survival: the profile's finished adventure was not saved: " + saved.message);
}

bool PutLevelInUse(DataAsset& asset, int floor, std::string& scene, std::string& problem) {
    // A card is reached from the main screen, which has loaded the profiles by then.
    if (auto* course = dynamic_cast<SurvivalCourse*>(&asset)) {
        EnsureSurvivalProfile();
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
