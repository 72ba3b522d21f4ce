// A survival floor entered the way `vorn --headless --survival COURSE --floor N` enters it.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/DataFolderScope.h"

namespace vorn::test {
namespace {

class SurvivalRunTest : public ::testing::Test {
protected:
    int Run(const std::string& level, int floor, int frames) {
        ScriptedRunOptions options;
        options.level = level;
        options.floor = floor;
        options.frames = frames;
        BootstrapOptions start;
        start.installers.push_back([](Runtime&) { Log::SetQuiet(true); });
        return ScriptedRun::Run(options, start, [this](const std::string& text) { log.push_back(text); });
    }
    std::string Find(const std::string& part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return line;
        return {};
    }

    testing::DataFolderScope folder;  // a run may make a profile: never in the machine's own folder
    std::vector<std::string> log;
};

TEST_F(SurvivalRunTest, AFloorOfTheDayCourseIsGeneratedAndFoughtOnItsLawn) {
    ASSERT_EQ(Run("levels/day/Survival.json", 10, 120), 0);
    const std::string floor = Find("survival_floor ");
    ASSERT_FALSE(floor.empty());
    EXPECT_NE(floor.find("course=0 floor=10 scene=DayLawn"), std::string::npos) << floor;
    EXPECT_NE(floor.find(",!"), std::string::npos) << "huge waves led by the flag zombie: " << floor;
    EXPECT_NE(floor.find(":FlagZombie"), std::string::npos) << floor;
    // The record in use is the generated one, named after its course and floor.
    EXPECT_NE(Find("battle.load level=晴昼长阶 <color=white>第10层</color>"), "") << Find("battle.load");
}

// Survival is reached once the adventure is finished: a data folder without a profile plays as
// one of its own that has finished it; a profile that exists plays as it stands.
TEST_F(SurvivalRunTest, AFloorPlaysAsTheCurrentProfileOrAFinishedOneOfItsOwn) {
    ASSERT_EQ(Run("levels/day/Survival.json", 1, 1), 0);
    EXPECT_NE(Find("profile.created survival"), "");
    {
        std::unique_ptr<Runtime> again = Bootstrap::Start();
        game::PlayerManager::Init();
        const game::Player* player = game::PlayerManager::CurrentPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->name, "survival");
        EXPECT_EQ(player->adventureLevel, game::Player::kAdventureLevels);
        ASSERT_TRUE(game::PlayerManager::CreatePlayer("小明"));
    }
    log.clear();
    ASSERT_EQ(Run("levels/day/Survival.json", 1, 1), 0);
    EXPECT_EQ(Find("profile.created"), "");
    EXPECT_NE(Find("profile.loaded 小明"), "");
}

TEST_F(SurvivalRunTest, AFloorIsAskedOnlyOfACourse) {
    EXPECT_NE(Run("levels/day/FrontYard1.json", 3, 10), 0);
    EXPECT_EQ(Find("survival_floor"), "");
}

}  // namespace
}  // namespace vorn::test
