/*
 * Runs a pole vaulter at a low plant, a tall nut and a mine, and checks whether it jumps and on
 * which side it comes down. RunAt spawns both actors and steps the scene until the vaulter's clip
 * switches to Walk or it gets an attack target. The mine test steps the scene itself, since no
 * jump is expected there to end the run.
 */
#include <gtest/gtest.h>

#include "game/actors/zombies/PolevaulterZombie.h"
#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {
namespace {

class PolevaulterZombieTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
    struct Run {
        bool jumped;
        float landedLeftOfPlant;  // the vaulter's x minus the plant's, once it walks
        bool ateIt;
        game::PolevaulterZombie* zombie = nullptr;
        Object* plant = nullptr;
    };
    // A vaulter runs at a plant in row 2 from three cells right of it.
    Run RunAt(const std::string& plantTemplate) {
        Object* plant = Spawn("templates/zombies/test/" + plantTemplate + ".json", Base(3, 2));
        auto* zombie =
            SpawnAs<game::PolevaulterZombie>("templates/zombies/PolevaulterZombie.json", Base(6, 2));
        // A failed spawn gives jumped = false and null pointers, so the caller's first expectation
        // fails and no null is followed here.
        if (!plant || !zombie) return {};
        const float plantX = plant->GetTransform().Position().x;
        bool ate = false;
        // The limit is 40 s at 60 frames per second; when it runs out, the state reached by then
        // is returned.
        for (int i = 0; i < 60 * 40; ++i) {
            Frames(1);
            ate = ate || zombie->attackTarget.Get() != nullptr;
            if (zombie->movieClip()->State() == "Walk" || ate) break;
        }
        return {zombie->jumped(), X(*zombie) - plantX, ate, zombie, plant};
    }
};

TEST_F(PolevaulterZombieTest, ItVaultsAPlantAndLandsBeyondIt) {
    Run run = RunAt("TestWall");
    EXPECT_TRUE(run.jumped);
    EXPECT_FALSE(run.ateIt);
    EXPECT_LT(run.landedLeftOfPlant, -0.5f) << "lands on the far side";
}

TEST_F(PolevaulterZombieTest, ATallNutStopsTheVaultInFrontOfIt) {
    Run run = RunAt("TestTallNut");
    EXPECT_TRUE(run.jumped);
    EXPECT_GT(run.landedLeftOfPlant, 0) << "drops on the near side";
    ASSERT_NE(run.zombie, nullptr);
    for (int i = 0; i < 60 * 10 && !run.zombie->attackTarget; ++i) Frames(1);
    EXPECT_EQ(&run.zombie->attackTarget->Owner(), run.plant) << "and eats it";
}

TEST_F(PolevaulterZombieTest, AMineAloneIsNoObstacle) {
    Object* mine = Spawn("templates/zombies/test/TestMine.json", Base(3, 2));
    auto* zombie = SpawnAs<game::PolevaulterZombie>("templates/zombies/PolevaulterZombie.json", Base(4, 2));
    ASSERT_TRUE(mine && zombie);
    const float mineX = mine->GetTransform().Position().x;
    // The run ends half a unit past the mine, or after 20 s if the vaulter never gets there.
    for (int i = 0; i < 60 * 20 && X(*zombie) > mineX - 0.5f; ++i) Frames(1);
    EXPECT_FALSE(zombie->jumped());
    EXPECT_EQ(zombie->movieClip()->State(), "Run");
    EXPECT_LT(X(*zombie), mineX) << "it ran over it";
}

}  // namespace
}  // namespace vorn::test
