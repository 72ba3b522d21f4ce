// The staged test level on the day lawn, run as `vorn --headless --level
// levels/test/ZombieParade.json` runs it: zombies walk in, bite the test plants until they are
// gone, walk slower when slowed and stand while frozen.
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/input/InputModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/ScriptedRun.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/zombies/BasicZombie.h"
#include "game/battle/LevelRunFixture.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

class ZombieParadeRunTest : public LevelRunTest {
protected:
    ZombieParadeRunTest() : LevelRunTest("levels/test/ZombieParade.json") {}
    game::BasicZombie* InRow(const std::string& name, int row) {
        for (game::BasicZombie* z : runtime->FindObjectsOfType<game::BasicZombie>())
            if (z->Owner().Name() == name && z->GetRow() == row) return z;
        return nullptr;
    }
    // How far a zombie has come from where the level places it.
    float Walked(const game::BasicZombie& zombie) const {
        float start = game::GridSystem::Current()->GetBasePosition(8, zombie.GetRow()).x + 0.6f;
        return start - zombie.GetTransform().Position().x;
    }
};

// The battle begins at frame 451 and the level places its creatures at once; one marker slide
// is 0.24 units a second.
constexpr float kSpeed = 0.24f;

TEST_F(ZombieParadeRunTest, SlowedZombiesLagAndFrozenOnesStand) {
    Run(1000);  // 9.1 s of battle
    game::BasicZombie* walker = InRow("BasicZombie(Clone)", 0);
    game::BasicZombie* slowed = InRow("SlowedZombie(Clone)", 1);
    game::BasicZombie* frozen = InRow("FrozenZombie(Clone)", 3);
    ASSERT_TRUE(walker && slowed && frozen);
    const float battle = (1000 - 451) / 60.0f;
    EXPECT_NEAR(Walked(*walker), kSpeed * battle, 0.1f);
    // Hit by cold after a second, slowed to 0.55 since.
    EXPECT_NEAR(Walked(*slowed), kSpeed * (1 + 0.55f * (battle - 1)), 0.1f);
    // Frozen after 6 s of walking, for 4 s.
    EXPECT_GT(frozen->abnormalTimes.freeze, 0);
    EXPECT_EQ(frozen->speed(), 0);
    EXPECT_NEAR(Walked(*frozen), kSpeed * 6, 0.1f);
}

TEST_F(ZombieParadeRunTest, ZombiesEatTheirPlantsAndWalkOn) {
    Run(2400);  // 32.5 s of battle
    int plantsLeft = 0;
    for (game::Plant* plant : runtime->FindObjectsOfType<game::Plant>()) plantsLeft += plant->isAlive();
    EXPECT_EQ(plantsLeft, 1) << "the slowed zombie's plant is still being eaten";
    game::BasicZombie* walker = InRow("BasicZombie(Clone)", 0);
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->attackTarget.Get(), nullptr);
    EXPECT_GT(Walked(*walker), 4.3f) << "past where the plant stood";
    EXPECT_EQ(InRow("BatteredConeZombie(Clone)", 2), nullptr) << "beaten to death and gone";
}

}  // namespace
}  // namespace vorn::test
