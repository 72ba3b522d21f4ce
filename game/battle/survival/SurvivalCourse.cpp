/*
 * Enters a survival floor: checks the course's data, has LevelCreator generate the level, picks a
 * scene, logs the schedule and installs the level for the game controller. The caller gets the
 * scene name back and does the loading.
 */
#include "game/battle/survival/SurvivalCourse.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/battle/GameController.h"
#include "game/battle/survival/LevelCreator.h"

namespace vorn::game {

void SurvivalCourse::VisitFields(FieldVisitor& v) {
    v.Field("id", id);
    v.Field("levelName", levelName);
    v.Field("zombieList", zombieList);
    v.Field("levelScenes", levelScenes);
    v.Field("cardPicture", cardPicture);
}

std::string SurvivalCourse::EnterLevel(int floor, Random& random) {
    ZombieList* roster = zombieList.Get();
    // Holds the first problem found. All checks run before any draw, so a refused floor leaves the
    // random sequence and the level in use untouched.
    std::string problem;
    if (floor < 1)
        problem = "floor " + std::to_string(floor) + " is below the first";
    else if (!roster)
        problem = "it names no roster";
    else if (levelScenes.empty())
        problem = "it names no scene to play a floor in";
    if (!problem.empty()) {
        Log::Error("survival course '" + AssetPath() + "': " + problem);
        return {};
    }
    std::shared_ptr<GeneralLevelAsset> level =
        LevelCreator::CreateLevel(*roster, levelName, id, floor, random);
    // Drawn after the level from the same Random; drawing it earlier would change the floor a seed
    // gives.
    level->scene = levelScenes[static_cast<size_t>(random.Range(0, static_cast<int>(levelScenes.size())))];
    std::string schedule;
    for (const ZombieSpawnCommand& command : level->zombieSpawnCommands) {
        char time[32];
        std::snprintf(time, sizeof time, "%.3f", static_cast<double>(command.spawnTime));
        std::string zombie = command.zombie.Path();
        // Shortens a path to its bare name: "a/b/Walker.x" becomes "Walker". A path without a
        // slash works too, because npos + 1 wraps to 0.
        zombie = zombie.substr(zombie.find_last_of('/') + 1);
        zombie = zombie.substr(0, zombie.find('.'));
        // Entries read like "20.000:Walker", joined by commas, with "!" before the one that opens
        // a huge wave.
        schedule +=
            std::string(schedule.empty() ? "" : ",") + (command.isHugeWave ? "!" : "") + time + ":" + zombie;
    }
    Log::Event("survival_floor", "course=" + std::to_string(id) + " floor=" + std::to_string(floor) +
                                     " scene=" + level->scene +
                                     " commands=" + std::to_string(level->zombieSpawnCommands.size()) +
                                     " schedule=" + schedule);
    // The scene is already set here, so whoever reads the level in use finds it complete.
    GameController::SetUsingLevel(level);
    return level->scene;
}

VORN_REGISTER_DATA_ASSET(SurvivalCourse, "Game::SurvivalCourse");

}  // namespace vorn::game
