// Content checks of level records and survival rosters: what the battle and the survival
// generator need of them but the loader cannot see.
#include <string>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "game/battle/GeneralLevelAsset.h"
#include "game/battle/ZombieList.h"
#include "game/zombies/Zombie.h"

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

void CheckLevel(const std::string& path, const LevelAsset& level, ContentFaults& faults) {
    if (level.scene.empty())
        faults.Add({path, "", level.Type().name, "scene", "no battle scene named"});
    else if (!SceneFiles::Exists(level.scene))
        faults.Add({path, "", level.Type().name, "scene", "no scene '" + level.scene + "'"});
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
