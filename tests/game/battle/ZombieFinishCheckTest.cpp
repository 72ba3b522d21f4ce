/*
 * Checks when a battle is declared won and that it is declared only once. Each test starts a
 * battle, puts walkers on the lawn, removes or kills them in one particular way, and then looks at
 * the win toast or counts the win events in the log. Destroying an object or component is followed
 * by a stepped frame before the result is read, while a death through hp is checked at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/zombies/BasicZombie.h"
#include "game/battle/BattleSceneFixture.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

// The level is won when its schedule is over and no zombie of the zombie camp is left: also when
// the last one leaves the lawn without dying, but never because a battle is being left.
class ZombieFinishCheckTest : public BattleSceneTest {
protected:
    void StartBattle() {
        level->showSeedBank = false;
        level->spawnZombieImmediately = true;  // an empty schedule is over at once
        BuildScene();
        ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }, 60 * 10));
        startToast->Trigger_AfterShow();
        ASSERT_TRUE(GeneralGameController::IsBattling());
    }
    // The camp is set inside the BeginBuild and EndBuild pair, so it is already in place when the
    // build closes; a camp changed later could leave the zombie counted on the wrong side.
    BasicZombie* Walker(Camp camp = Camp::ZOMBIE) {
        runtime->BeginBuild();
        auto* zombie = Object::Create("Walker")->AddComponent<BasicZombie>();
        zombie->camp = camp;
        zombie->shadowSize = 0;
        runtime->EndBuild();
        return zombie;
    }
    // Counts the log lines because the toast only tells that a win happened, not whether it was
    // declared twice.
    int Wins() const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const std::string& l) {
            return l.find("battle.win") != std::string::npos;
        }));
    }
};

TEST_F(ZombieFinishCheckTest, TheLastZombieLeavingWithoutDyingWinsTheLevel) {
    StartBattle();
    BasicZombie* zombie = Walker();
    runtime->StepFrames(2);
    EXPECT_FALSE(WinToast::IsEnabled());
    Destroy(&zombie->Owner());
    runtime->StepFrames(1);
    EXPECT_TRUE(WinToast::IsEnabled());
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ZombieFinishCheckTest, RemovingTheZombieComponentCountsAsLeaving) {
    StartBattle();
    BasicZombie* zombie = Walker();
    runtime->StepFrames(2);
    // Only the component goes here and its object stays in the scene, so the win cannot depend on
    // the whole object being destroyed.
    Destroy(zombie);
    runtime->StepFrames(1);
    EXPECT_TRUE(WinToast::IsEnabled());
}

TEST_F(ZombieFinishCheckTest, OthersStillOnTheLawnKeepTheLevelGoingUntilTheLastDies) {
    StartBattle();
    BasicZombie* leaving = Walker();
    BasicZombie* staying = Walker();
    BasicZombie* friendly = Walker(Camp::PLANT);
    runtime->StepFrames(2);
    Destroy(&leaving->Owner());
    runtime->StepFrames(1);
    EXPECT_FALSE(WinToast::IsEnabled()) << "one zombie is still alive";
    // No frame is stepped between the death and the check: the win must come from within the hp
    // call itself. The frame stepped further down gives a second win the chance to show up in the
    // count.
    staying->hp(0);
    EXPECT_TRUE(WinToast::IsEnabled()) << "a hypnotised zombie does not count";
    EXPECT_TRUE(friendly->isAlive());
    runtime->StepFrames(1);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(ZombieFinishCheckTest, LeavingOrRestartingTheBattleNeverDeclaresAWin) {
    // Made before the controller, so the teardown removes it while the controller still runs.
    BasicZombie* zombie = nullptr;
    addToScene = [&] {
        zombie = Object::Create("Walker")->AddComponent<BasicZombie>();
        zombie->camp = Camp::ZOMBIE;
        zombie->shadowSize = 0;
    };
    StartBattle();
    runtime->StepFrames(2);
    Scene* battle = zombie->Owner().GetScene();
    ASSERT_NE(battle, nullptr);
    // Unloading removes the last living zombie along with the battle, which would look like a win
    // if leaving were judged by the number of zombies alone.
    runtime->UnloadScene(*battle);
    runtime->StepFrames(1);
    EXPECT_EQ(Wins(), 0);
}

TEST_F(ZombieFinishCheckTest, NoWinBeforeTheScheduleIsOver) {
    // This entry is due at 30 s and the test steps only three frames after the start, so the
    // schedule is still open when the lawn becomes empty.
    level->zombieSpawnCommands.push_back({{}, 30, false});
    level->showSeedBank = false;
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }, 60 * 10));
    startToast->Trigger_AfterShow();
    BasicZombie* zombie = Walker();
    runtime->StepFrames(2);
    Destroy(&zombie->Owner());
    runtime->StepFrames(1);
    EXPECT_FALSE(WinToast::IsEnabled());
}

}  // namespace
}  // namespace vorn::game
