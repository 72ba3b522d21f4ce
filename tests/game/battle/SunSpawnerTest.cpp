// Sky sun and the large sun of the "burning_sun" talent, in a battle scene built in code.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/SunBank.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/SunSpawner.h"
#include "game/battle/TalentLargeSunSpawner.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

class SunSpawnerTest : public BattleSceneTest {
protected:
    // A battle without a seed bank, its sky sun and large sun from the fixture; the battle has
    // just begun when this returns.
    void StartBattle(bool burningSun) {
        if (burningSun) {
            auto player = std::make_shared<Player>();
            player->talantTree.PointNode(std::string(TalentTree::kBurningSun) + ".S");
            PlayerManager::SetCurrentPlayer(player);
        }
        level->showSeedBank = false;
        addToScene = [this] {
            sky = Object::Create("SunSpawner")->AddComponent<SunSpawner>();
            sky->sun.SetPath("templates/TestSun.json");
            large = Object::Create("LargeSunSpawner")->AddComponent<Talent_LargeSunSpawner>();
            large->largeSun.SetPath("templates/TestSun.json");
            Object::Create("SunBank")->AddComponent<SunBank>();
        };
        BuildScene();
        ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
        Seconds(10);  // nothing counts before the battle
        startToast->Trigger_AfterShow();
        ASSERT_TRUE(GeneralGameController::IsBattling());
    }
    // Game times of the log lines of this event, from the battle's start.
    std::vector<double> TimesOf(const std::string& name) const {
        std::vector<double> times;
        for (const std::string& line : events)
            if (line.find(" " + name + " ") != std::string::npos) {
                size_t a = line.find(' ');
                times.push_back(std::stod(line.substr(a + 1, line.find(' ', a + 1) - a - 1)) - m_Start);
            }
        return times;
    }

    SunSpawner* sky = nullptr;
    Talent_LargeSunSpawner* large = nullptr;
    double m_Start = 0;
};

TEST_F(SunSpawnerTest, SkySunFallsTenSecondsInThenEveryTwentyAndLiesTwoSecondsAtTheBottom) {
    StartBattle(false);
    m_Start = Now();
    Seconds(71);
    std::vector<double> times = TimesOf("sun.sky");
    ASSERT_EQ(times.size(), 4u) << "at 10, 30, 50 and 70 s, and no large sun without the talent";
    EXPECT_FLOAT_EQ(large->spawnNumber(), 0);
    // The count restarts from 0 at each sun, so each interval may take a frame more.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 10 + 20.0 * i, (i + 1.5) / 60);

    Object* sun = sky->SpawnSun();
    ASSERT_NE(sun, nullptr);
    Ref<Object> ref(sun);
    Vec3 at = sun->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.y, 6);
    EXPECT_LE(std::abs(at.x), 7.0f) << "within 7 of the camera, which is at 0";
    // 11 units at 1.6 a second, then 2 s on the ground.
    Seconds(11 / 1.6 + 2 - 0.1);
    ASSERT_TRUE(ref);
    EXPECT_FLOAT_EQ(sun->GetTransform().Position().y, -5);
    Seconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(SunSpawnerTest, TheLargeSunFallsOverTheCameraEverySixtySecondsWithTheTalent) {
    StartBattle(true);
    m_Start = Now();
    Seconds(59.9);
    EXPECT_NEAR(large->spawnNumber(), 59.9f, 0.02f);
    Seconds(0.2);
    std::vector<double> times = TimesOf("sun.sky");
    ASSERT_EQ(times.size(), 4u) << "three sky suns and the large one";
    EXPECT_NEAR(times.back(), 60, 2.0 / 60);
    auto last = std::find_if(events.rbegin(), events.rend(),
                             [](const std::string& l) { return l.find(" sun.sky ") != std::string::npos; });
    EXPECT_NE(last->find("x=0.00"), std::string::npos) << "over the camera: " << *last;
}

}  // namespace
}  // namespace vorn::game
