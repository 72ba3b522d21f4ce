// The planting trial as `vorn --headless --level` runs it, with a profile that has the
// sun-recovery talent: plant, the overlap refusal, and the shovel's refund.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/DataFolderScope.h"

namespace vorn::test {
namespace {

TEST(PlantingTrialRunTest, ASunflowerIsPlantedRefusedOnItsCellAndShovelledForARefund) {
    testing::DataFolderScope folder;
    ScriptedRunOptions options;
    options.level = "levels/test/PlantingTrial.json";
    options.frames = 700;
    options.scriptFile = std::string(VORN_TEST_DIR) + "/game/battle/scripts/plant_refuse_shovel.txt";
    BootstrapOptions start;
    start.installers.push_back([](Runtime&) {
        Log::SetQuiet(true);
        // A saved profile with three steps of sun recovery (0.6): the run reads it from disk.
        ASSERT_TRUE(game::PlayerManager::CreatePlayer("tester"));
        game::Player* player = game::PlayerManager::CurrentPlayer();
        ASSERT_NE(player, nullptr);
        for (const char* node : {"sun_recovery_rate.1", "sun_recovery_rate.2", "sun_recovery_rate.3"})
            player->talantTree.PointNode(node);
        ASSERT_TRUE(game::PlayerManager::SaveCurrentPlayerTalent());
    });
    std::vector<std::string> log;
    ASSERT_EQ(ScriptedRun::Run(options, start, [&](const std::string& line) { log.push_back(line); }), 0);

    // The events in their order, each found after the one before it.
    const std::vector<std::string> steps = {
        "plant.select Packet",
        "plant.planted Sunflower cell=3,2 sun=150",
        "plant.select Packet",
        "plant.refused 不可重叠放置!",
        "plant.packet_back",
        "shovel.picked true",
        "shovel.removed Sunflower",
        "shovel.refund 2 x templates/sun/RefundSun3.json",
        "sun.collected",
        "sun.collected",
    };
    size_t at = 0;
    for (const std::string& step : steps) {
        while (at < log.size() && log[at].find(step) == std::string::npos) ++at;
        ASSERT_LT(at, log.size()) << "missing, or out of order: " << step;
        ++at;
    }
}

}  // namespace
}  // namespace vorn::test
