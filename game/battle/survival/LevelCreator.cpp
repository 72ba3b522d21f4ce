/*
 * Turns a floor number into a playable level record. The roster is sorted into eight strength
 * groups, one template is drawn from each, and the schedule then spends those templates from weak
 * to strong as time passes. All draws come from one Random in a fixed order: templates, length,
 * wave count, then the spawns. Adding or moving a draw therefore changes what a given seed
 * produces.
 */
#include "game/battle/survival/LevelCreator.h"

#include <algorithm>
#include <cmath>

#include "game/actors/zombies/Zombie.h"
#include "game/actors/zombies/ZombieList.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"

namespace vorn::game {

namespace {

// The roster's templates of exactly `strength`, in roster order (the strength map's list, as
// template references a schedule can hold).
std::vector<TemplateRef> TemplatesOfStrength(const ZombieList& zombieList, float strength) {
    std::vector<TemplateRef> result;
    for (const TemplateRef& ref : zombieList.zombies) {
        Object* root = ref.Get();
        const Zombie* zombie = root ? root->GetComponent<Zombie>() : nullptr;
        // The comparison is exact, so `strength` must be a value the roster holds; an in-between
        // threshold would match nothing.
        if (zombie && zombie->strength == strength) result.push_back(ref);
    }
    return result;
}

}  // namespace

std::shared_ptr<GeneralLevelAsset> LevelCreator::CreateLevel(ZombieList& zombieList, const std::string& name,
                                                             int id, int floor, Random& random) {
    auto level = std::make_shared<GeneralLevelAsset>();
    level->type = LevelType::kSurvival;
    level->id = id;
    level->sceneLevel = floor;
    level->name = name + GameText::Format(texts::kSurvivalFloorName, std::to_string(floor));
    Templates templates = GetTemplateZombies(GetZombieGroupesByFloor(zombieList, floor), random);
    level->previewZombies.assign(templates.begin(), templates.end());
    level->zombieSpawnCommands = GetZombieSpawnCommands(templates, zombieList.flagZombie, random);
    return level;
}

// Spreads eight thresholds evenly from 1 to just above the strongest strength allowed. On floor 23
// the limit is sqrt(25) / 5 * 7 + 1 = 8; if the roster yields 8 there, the step is 7.01 / 7 and
// the thresholds run from 1 to about 8.01. The extra 0.01 keeps the last threshold above the top
// strength, so rounding can't drop that group.
LevelCreator::ZombieGroups LevelCreator::GetZombieGroupesByFloor(ZombieList& zombieList, int floor) {
    const float top =
        zombieList.GetMaxExistingStrengthBelow(std::sqrt(static_cast<float>(floor + 2)) / 5.0f * 7.0f + 1.0f);
    const float step = (top + 0.01f - 1.0f) / 7.0f;
    ZombieGroups groups;
    float s = 1.0f;
    for (std::vector<TemplateRef>& group : groups) {
        group = TemplatesOfStrength(zombieList, zombieList.GetMaxExistingStrengthBelow(s));
        s += step;
    }
    return groups;
}

LevelCreator::Templates LevelCreator::GetTemplateZombies(const ZombieGroups& zombieGroups, Random& random) {
    Templates templates;
    for (int i = 0; i < kGroupCount; ++i) {
        const std::vector<TemplateRef>& group = zombieGroups[static_cast<size_t>(i)];
        // An empty group comes only from a roster the content check refuses; it leaves a gap.
        if (group.empty()) continue;
        templates[static_cast<size_t>(i)] =
            group[static_cast<size_t>(random.Range(0, static_cast<int>(group.size())))];
    }
    return templates;
}

std::vector<ZombieSpawnCommand> LevelCreator::GetZombieSpawnCommands(const Templates& levelZombies,
                                                                     const TemplateRef& flagZombie,
                                                                     Random& random) {
    const float range = static_cast<float>(random.Range(240, 360));
    // The upper end is excluded: a range of 240 gives Range(2, 3), always 2 waves, while 350 gives
    // Range(2, 4), so 2 or 3.
    const int hugeWaves = random.Range(2, static_cast<int>(std::ceil(range / 100.0f)));
    return BuildSchedule(levelZombies, flagZombie, range, hugeWaves, random);
}

std::vector<ZombieSpawnCommand> LevelCreator::BuildSchedule(const Templates& levelZombies,
                                                            const TemplateRef& flagZombie, float range,
                                                            int hugeWaves, Random& random) {
    std::vector<ZombieSpawnCommand> commands;
    // The opening draws only on the two weakest groups; stronger ones join in the loop.
    PesudoRandomGenerator<TemplateRef> picker({levelZombies[0], levelZombies[1]}, random);
    int made = 0;
    float t = 0;
    float c = 20;
    while (t < range) {
        commands.push_back({picker.Get(), t, false});
        t += c;
        // Intervals run 20, 19, 18.05 and so on, and stop shrinking once at 3 or below.
        if (c > 3) c *= 0.95f;
        // One more template is due for every 40 seconds, up to eight. At t = 57.05, k is 3, so
        // levelZombies[2] joins the picker.
        const int k = std::min(static_cast<int>(t / 40.0f) + 2, kGroupCount);
        if (picker.count() < k) picker.Add(levelZombies[static_cast<size_t>(k - 1)]);
        // True once t passes the next wave's even share of the range. With range 300 and 2 waves,
        // the first follows t > 150 and the second t > 300, on the loop's last pass.
        if (static_cast<float>(made + 1) / t < static_cast<float>(hugeWaves) / range) {
            std::vector<ZombieSpawnCommand> wave = CreateHugeWave(picker, t + c, flagZombie);
            commands.insert(commands.end(), wave.begin(), wave.end());
            ++made;
            // Skips past the whole wave to keep the commands in time order. With t = 152 and c =
            // 10, seven zombies come from 162 to 174, and the next regular spawn is at 176.
            t = t + c + 2.0f * static_cast<float>(wave.size());
        }
    }
    return commands;
}

std::vector<ZombieSpawnCommand> LevelCreator::CreateHugeWave(
    PesudoRandomGenerator<TemplateRef>& zombieGenerator, float time, const TemplateRef& flagZombie) {
    // The length grows by one for each full 100 seconds and includes the flag zombie: a wave at
    // 162 has 7, one at 315 has 9.
    const int length = static_cast<int>(time) / 100 + 6;
    std::vector<ZombieSpawnCommand> wave;
    wave.reserve(static_cast<size_t>(length));
    // Only the leader carries the huge wave mark; the others follow 2 seconds apart as ordinary
    // spawns.
    wave.push_back({flagZombie, time, true});
    for (int i = 1; i < length; ++i)
        wave.push_back({zombieGenerator.Get(), time + 2.0f * static_cast<float>(i), false});
    return wave;
}

}  // namespace vorn::game
