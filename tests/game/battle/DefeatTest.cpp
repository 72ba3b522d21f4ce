/*
 * Hands a zombie to the house of a running battle and checks what the defeat changes, and when the
 * house must ignore it. The fixture builds the scene, steps it to the start toast and triggers the
 * toast's end; each test then waits for the scheduled zombie and passes it straight to
 * ZombieEnters, so no walk to the door is played. The outcome is read from the controller's state,
 * the door, the toasts and the recorded event lines.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/ZombieWinArea.h"
#include "game/lawn/GridSystem.h"
#include "game/screens/hud/GameOverToast.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

// A battle under way with one scheduled zombie at 1 s, and the house with a closed door.
class DefeatTest : public BattleSceneTest {
protected:
    // The level's options and addToScene have to be in place before BuildScene. The door, area and
    // gameOver pointers stay null until that callback has run.
    void SetUp() override {
        BattleSceneTest::SetUp();
        level->showSeedBank = false;
        level->spawnZombieImmediately = true;
        ZombieSpawnCommand& entry = level->zombieSpawnCommands.emplace_back();
        entry.zombie.SetPath("templates/LandZombie.json");
        entry.spawnTime = 1;
        addToScene = [this] {
            Object::Create("Grid")->AddComponent<GridSystem>();
            Object* house = Object::Create("House");
            door = Object::Create("Door", &house->GetTransform())->AddComponent<SpriteRenderer>();
            door->SetEnabled(false);
            area = house->AddComponent<ZombieWinArea>();
            area->zombieWinPosition = {-10, 0.5f};
            area->opennedDoor = door;
            gameOver = Hidden("GameOverToast")->AddComponent<GameOverToast>();
        };
        BuildScene();
        EXPECT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
        startToast->Trigger_AfterShow();
    }
    // An empty command list means the scheduled entry has been taken. The result of RunUntil is
    // not checked here: with no zombie in the scene this returns null, which is why each test
    // asserts on it first.
    Zombie* Released() {
        RunUntil([&] { return spawner->commandList().empty(); });
        runtime->StepFrames(1);
        std::vector<Zombie*> zombies = runtime->FindObjectsOfType<Zombie>();
        return zombies.empty() ? nullptr : zombies[0];
    }

    SpriteRenderer* door = nullptr;
    ZombieWinArea* area = nullptr;
    GameOverToast* gameOver = nullptr;
};

TEST_F(DefeatTest, AZombieAtTheHouseLosesTheLevelAndNoWinFollows) {
    Zombie* zombie = Released();
    ASSERT_NE(zombie, nullptr);
    EXPECT_TRUE(area->ZombieEnters(*zombie));
    EXPECT_EQ(controller->State(), BattleState::Lost);
    EXPECT_TRUE(door->Enabled());
    EXPECT_EQ(zombie->targetRow, Zombie::kHeldRow);
    Vec3 at = zombie->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, -10);
    EXPECT_FLOAT_EQ(at.y, 0.5f);
    EXPECT_TRUE(GameOverToast::IsEnabled());
    EXPECT_EQ(Time::TimeScale(), 0) << "the toast stops the game";
    // The time scale is put back by hand, so that the frame stepped below is one in which game
    // time passes.
    Time::SetTimeScale(1);
    // A mower kill of the last zombie in the same frame must not also win the level.
    Destroy(&zombie->Owner());
    runtime->StepFrames(1);
    GameController::CheckLevelFinish();
    EXPECT_FALSE(WinToast::IsEnabled());
    EXPECT_FALSE(controller->levelFinished());
}

TEST_F(DefeatTest, ASecondZombieRepeatsTheEntryAndTheDefeatStaysOne) {
    Zombie* first = Released();
    ASSERT_NE(first, nullptr);
    // Copied before the first zombie enters, so the copy does not start out with kHeldRow and the
    // later check proves its own entry.
    Object* second = runtime->Instantiate(first->Owner());
    EXPECT_TRUE(area->ZombieEnters(*first));
    // Shut again between the two entries, so that an open door afterwards can only come from the
    // second one.
    door->SetEnabled(false);
    EXPECT_TRUE(area->ZombieEnters(*second->GetComponent<Zombie>()));
    EXPECT_TRUE(door->Enabled());
    EXPECT_EQ(second->GetComponent<Zombie>()->targetRow, Zombie::kHeldRow);
    int defeats = 0;
    for (const std::string& line : events) defeats += line.find("battle.defeat") != std::string::npos;
    EXPECT_EQ(defeats, 1);
}

TEST_F(DefeatTest, AfterTheWinAndForHypnotisedZombiesTheHouseChangesNothing) {
    Zombie* zombie = Released();
    ASSERT_NE(zombie, nullptr);
    zombie->camp = Camp::PLANT;
    Vec3 before = zombie->GetTransform().Position();
    EXPECT_FALSE(area->ZombieEnters(*zombie));
    EXPECT_FALSE(door->Enabled());
    EXPECT_EQ(zombie->GetTransform().Position().x, before.x);
    EXPECT_NE(controller->State(), BattleState::Lost);

    GameController::CheckLevelFinish();  // nothing of the zombie camp is left
    ASSERT_TRUE(WinToast::IsEnabled());
    // Back in the zombie camp, the zombie can no longer be turned away for its camp, so this
    // refusal comes from the level being won.
    zombie->camp = Camp::ZOMBIE;  // say it was a late one of the zombie camp
    EXPECT_FALSE(area->ZombieEnters(*zombie));
    EXPECT_EQ(controller->State(), BattleState::Won);
    EXPECT_FALSE(door->Enabled());
    EXPECT_FALSE(GameOverToast::IsEnabled()) << "a won level shows no game-over toast";
}

}  // namespace
}  // namespace vorn::game
