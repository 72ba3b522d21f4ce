// Content checks of level records and survival rosters: what the battle and the survival
// generator need of them but the loader cannot see.
#include <cmath>
#include <optional>
#include <string>

#include "engine/platform/FloatText.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "game/actors/zombies/Zombie.h"
#include "game/actors/zombies/ZombieList.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/levels/GeneralLevelAsset.h"

namespace vorn::game {

namespace {

void CheckRoster(const std::string& path, ZombieList& roster, ContentFaults& faults) {
    auto fault = [&](std::string field, std::string message) {
        faults.Add({path, "", "ZombieList", std::move(field), std::move(message)});
    };
    if (roster.zombies.empty()) {
        fault("zombies", "the roster is empty; a survival floor needs a zombie of strength 1 or less");
        return;
    }
    bool weakEnough = false;
    for (size_t i = 0; i < roster.zombies.size(); ++i) {
        const TemplateRef& ref = roster.zombies[i];
        Object* root = ref.Get();
        if (!root) continue;  // the loader already reported the missing template
        const Zombie* zombie = root->GetComponent<Zombie>();
        if (!zombie) {
            fault("zombies[" + std::to_string(i) + "]", "'" + ref.Path() + "' has no Zombie component");
            continue;
        }
        if (zombie->strength <= 1) weakEnough = true;
    }
    if (!weakEnough)
        fault("zombies",
              "no zombie of strength 1 or less; the strength look-up of a survival floor starts at 1");
}

// How many rows of each spawn kind the scene's lawn has; none when it has no lawn grid. The
// scene is read in a runtime of its own, so nothing of it lands in the checked one.
struct RowKinds {
    int all = 0, land = 0, water = 0;
    int Count(ZombieSpawnRow kind) const {
        return kind == ZombieSpawnRow::Land ? land : kind == ZombieSpawnRow::Water ? water : all;
    }
};

std::optional<RowKinds> RowKindsOf(const std::string& sceneName) {
    Runtime scratch;
    SceneFiles::BuildDormant(scratch, SceneFiles::PathOf(sceneName));
    std::optional<RowKinds> kinds;
    for (Object* root : scratch.TemplateStore().RootObjects())
        for (const GridSystem* grid : root->GetComponentsInChildren<GridSystem>(true)) {
            kinds = RowKinds{};
            kinds->all = grid->Rows();
            for (int row = 0; row < grid->Rows(); ++row) {
                kinds->land += grid->GetRowType(row) == GridType::Soil;
                kinds->water += grid->GetRowType(row) == GridType::Water;
            }
            return kinds;
        }
    return kinds;
}

// The spawner releases the schedule in list order, so an entry earlier than the one before it
// would wait for that one and come out in a burst with it.
void CheckScheduleOrder(const std::string& path, const GeneralLevelAsset& level, ContentFaults& faults) {
    const auto& commands = level.zombieSpawnCommands;
    for (size_t i = 0; i < commands.size(); ++i) {
        std::string field = "zombieSpawnCommands[" + std::to_string(i) + "].spawnTime";
        if (!std::isfinite(commands[i].spawnTime))
            faults.Add({path, "", level.Type().name, field, "must be a finite number of seconds"});
        else if (i > 0 && commands[i].spawnTime < commands[i - 1].spawnTime)
            faults.Add({path, "", level.Type().name, field,
                        ShortestDecimalText(commands[i].spawnTime) + " s comes before the " +
                            ShortestDecimalText(commands[i - 1].spawnTime) +
                            " s of the entry above it; the schedule must be in order of time"});
    }
}

void CheckSchedule(const std::string& path, const GeneralLevelAsset& level, ContentFaults& faults) {
    CheckScheduleOrder(path, level, faults);
    if (level.zombieSpawnCommands.empty()) return;
    std::optional<RowKinds> rows = RowKindsOf(level.scene);
    if (!rows) return;  // a scene without a lawn places no zombies by row
    for (size_t i = 0; i < level.zombieSpawnCommands.size(); ++i) {
        const TemplateRef& ref = level.zombieSpawnCommands[i].zombie;
        const Object* root = ref.Get();
        const Zombie* zombie = root ? root->GetComponent<Zombie>() : nullptr;
        if (!zombie) continue;  // the loader or the roster check reports it
        if (rows->Count(zombie->spawnRow) == 0)
            faults.Add({path, "", level.Type().name, "zombieSpawnCommands[" + std::to_string(i) + "]",
                        "'" + ref.Path() + "' comes up " +
                            std::string(VornEnumNames(static_cast<ZombieSpawnRow*>(nullptr))
                                            .names[static_cast<int>(zombie->spawnRow)]) +
                            " rows, and the lawn of scene '" + level.scene +
                            "' has none; it would be skipped"});
    }
}

void CheckLevel(const std::string& path, const LevelAsset& level, ContentFaults& faults) {
    if (level.scene.empty()) {
        faults.Add({path, "", level.Type().name, "scene", "no battle scene named"});
    } else if (!SceneFiles::Exists(level.scene)) {
        faults.Add({path, "", level.Type().name, "scene", "no scene '" + level.scene + "'"});
    } else if (auto* lawnLevel = dynamic_cast<const GeneralLevelAsset*>(&level)) {
        CheckSchedule(path, *lawnLevel, faults);
    }
}

const ContentCheckerRegistration s_LevelCheck("level records and rosters", [](ContentCheckContext& context) {
    for (const char* folder : ContentCheck::kDataFolders)
        for (const std::string& path : ContentPaths::List(folder, ".json")) {
            std::string problem;  // a file that does not load is reported by the loader already
            DataAsset* asset = context.cache.Data(path, &problem);
            if (auto* roster = dynamic_cast<ZombieList*>(asset)) CheckRoster(path, *roster, context.faults);
            if (auto* level = dynamic_cast<LevelAsset*>(asset)) CheckLevel(path, *level, context.faults);
        }
});

}  // namespace

}  // namespace vorn::game
