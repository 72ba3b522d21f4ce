#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/actors/zombies/Zombie.h"
#include "game/actors/zombies/ZombieList.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/survival/LevelCreator.h"

namespace vorn::game {
namespace {

using test::BattleContentTest;

class LevelCreatorTest : public BattleContentTest {
protected:
    std::vector<float> GroupStrengths(const std::string& roster, int floor) {
        std::vector<float> strengths;
        ZombieList* list = Data<ZombieList>(roster);
        if (!list) return strengths;
        for (const std::vector<TemplateRef>& group : LevelCreator::GetZombieGroupesByFloor(*list, floor)) {
            float strength = -1;
            for (const TemplateRef& ref : group) {
                float s = ref.Get()->GetComponent<Zombie>()->strength;
                if (strength >= 0 && s != strength) return {};  // a group is one strength
                strength = s;
            }
            strengths.push_back(strength);
        }
        return strengths;
    }
};

// Eight templates told apart by path only: the schedule never looks inside them.
LevelCreator::Templates NumberedTemplates() {
    LevelCreator::Templates templates;
    for (size_t i = 0; i < templates.size(); ++i)
        templates[i].SetPath("templates/T" + std::to_string(i) + ".json");
    return templates;
}

int TemplateNumber(const TemplateRef& ref) {
    return ref.Path().size() > 11 ? ref.Path()[11] - '0' : -1;
}

TEST_F(LevelCreatorTest, GroupsClimbTheRosterWithTheFloor) {
    struct Case {
        const char* roster;
        int floor;
        std::vector<float> strengths;
    };
    const Case cases[] = {
        // top 3 (under 3.4249): the strengths 1 to 3 spread over eight groups.
        {"data/rosters/Stairs.json", 1, {1, 1, 1.5f, 1.5f, 2, 2, 2.5f, 3}},
        // top 11 (under 11.0955, not 11.5); the gap between 3 and 11 holds the groups at 3.
        {"data/rosters/HighStairs.json", 50, {1, 2, 3, 3, 3, 3, 3, 11}},
        // The weakest zombie is below 1: the lookup at 1 answers it, and every group but the
        // last two stays with it until the steps reach 2.
        {"data/rosters/HalfWeak.json", 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupStrengths(c.roster, c.floor), c.strengths) << c.roster << " floor " << c.floor;
}

TEST_F(LevelCreatorTest, TheExampleScheduleOfAFourMinuteFloor) {
    Random random(3);
    const LevelCreator::Templates templates = NumberedTemplates();
    TemplateRef flag;
    flag.SetPath("templates/Flag.json");
    const std::vector<ZombieSpawnCommand> commands =
        LevelCreator::BuildSchedule(templates, flag, 240, 2, random);

    // A huge wave is its flag zombie and 6 + the hundreds of its start time more at 2 s spacing.
    std::vector<float> regular, waves;
    std::vector<size_t> waveSizes;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(commands[i - 1].spawnTime, commands[i].spawnTime) << "command " << i;
        }
        if (!commands[i].isHugeWave) {
            regular.push_back(commands[i].spawnTime);
            continue;
        }
        const float start = commands[i].spawnTime;
        EXPECT_EQ(commands[i].zombie.Path(), flag.Path());
        waves.push_back(start);
        const size_t size = size_t(int(start) / 100 + 6);
        waveSizes.push_back(size);
        for (size_t j = 1; j < size; ++j) {
            ASSERT_LT(i + j, commands.size());
            EXPECT_FALSE(commands[i + j].isHugeWave);
            EXPECT_NEAR(commands[i + j].spawnTime, start + 2.0f * float(j), 1e-3f);
        }
        i += size - 1;
    }
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_NEAR(waves[0], 134.632f, 1e-3f);
    EXPECT_NEAR(waves[1], 251.916f, 1e-3f);
    EXPECT_EQ(waveSizes, (std::vector<size_t>{7, 8}));
    const float firstRegular[] = {0, 20, 39, 57.05f, 74.1975f, 90.488f, 105.963f, 148.632f};
    ASSERT_GT(regular.size(), std::size(firstRegular));
    for (size_t i = 0; i < std::size(firstRegular); ++i) EXPECT_NEAR(regular[i], firstRegular[i], 1e-3f) << i;
    EXPECT_NEAR(regular.back(), 232.897f, 1e-3f)
        << "the last regular spawn; the closing wave ends the schedule";
    EXPECT_NEAR(commands.back().spawnTime, 251.916f + 14, 1e-3f);

    // No template comes before the picker gains it (template 2 at 57.05 s, … 7 at 242.65 s).
    const float gained[] = {0, 0, 57.05f, 90.49f, 120.67f, 162.6f, 200.45f, 242.65f};
    for (const ZombieSpawnCommand& command : commands) {
        if (command.isHugeWave) continue;
        int n = TemplateNumber(command.zombie);
        ASSERT_GE(n, 0) << command.zombie.Path();
        EXPECT_GE(command.spawnTime + 0.01f, gained[n]) << "template " << n << " at " << command.spawnTime;
    }
}

TEST_F(LevelCreatorTest, TheRegularPhaseLengthDecidesHowManyHugeWavesMayCome) {
    struct Case {
        double range, wavesDrawn;
        size_t waves;
    };
    // Up to 300 s only two waves can be drawn; above it two or three.
    for (Case c : {Case{240, 9, 2}, {300, 9, 2}, {301, 3, 3}, {301, 2, 2}, {359, 3, 3}}) {
        Random random(5);
        random.Script({c.range, c.wavesDrawn});
        TemplateRef flag;
        flag.SetPath("templates/Flag.json");
        const std::vector<ZombieSpawnCommand> commands =
            LevelCreator::GetZombieSpawnCommands(NumberedTemplates(), flag, random);
        size_t waves = 0, lastWave = 0;
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].isHugeWave) ++waves, lastWave = i;
        EXPECT_EQ(waves, c.waves) << "range " << c.range;
        // The closing wave ends the schedule: nothing follows its own zombies.
        ASSERT_TRUE(commands[lastWave].isHugeWave) << "range " << c.range;
        EXPECT_EQ(commands.size() - lastWave, size_t(int(commands[lastWave].spawnTime) / 100 + 6))
            << "range " << c.range;
        EXPECT_GE(commands[lastWave].spawnTime, float(c.range) * float(waves - 1) / float(waves));
    }
}

TEST_F(LevelCreatorTest, AFloorIsASurvivalRecordOfItsCourse) {
    ZombieList* roster = Data<ZombieList>("data/rosters/HighStairs.json");
    ASSERT_NE(roster, nullptr);
    Random random(11);
    std::shared_ptr<GeneralLevelAsset> level = LevelCreator::CreateLevel(*roster, "T", 4, 12, random);
    EXPECT_EQ(level->type, "Survival");
    EXPECT_EQ(level->id, 4);
    EXPECT_EQ(level->sceneLevel, 12);
    // Without the string table the suffix shows as its key.
    EXPECT_EQ(level->name, "Tsurvival.floor_name");
    ASSERT_EQ(level->previewZombies.size(), 8u);
    EXPECT_EQ(level->previewZombies[0].Path(), "templates/stairs/S1.json");
    ASSERT_FALSE(level->zombieSpawnCommands.empty());
    EXPECT_EQ(level->zombieSpawnCommands.back().zombie.Path(), "templates/stairs/S1.json");
    EXPECT_TRUE(level->scene.empty()) << "the course names the scene";
    EXPECT_TRUE(level->showSeedBank);
    EXPECT_EQ(level->initialSun, GeneralLevelAsset::kTalentSun);
}

}  // namespace
}  // namespace vorn::game
