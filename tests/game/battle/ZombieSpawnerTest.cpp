/*
 * Checks how a battle's schedule turns into zombies on the rows of the lawn. A test sets up the
 * level, the row kinds and addToScene first, because BuildScene reads them; StartBattle then
 * builds the scene and waits for the start toast before the battle begins. From there the
 * spawner's clock releases due entries one a frame, while a progress clock running behind it
 * sounds the siren. Results are read from the shrinking command list, the event log and the
 * zombies found in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actors/zombies/Zombie.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/lawn/GridSystem.h"
#include "game/screens/hud/FlagMeter.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

// A day lawn with a water row in the middle and a spawn line at x = 11: land rows {0, 1, 3, 4}.
class ZombieSpawnerTest : public BattleSceneTest {
protected:
    static constexpr float kSpawnX = 11;

    // The hook reads rowTypes only when the scene is built, so a test may still change the rows
    // after SetUp but must do so before BuildScene or StartBattle.
    void SetUp() override {
        BattleSceneTest::SetUp();
        level->showSeedBank = false;
        addToScene = [this] {
            grid = Object::Create("Grid")->AddComponent<GridSystem>();
            grid->rowTypes = rowTypes;
            spawner->zombieSpawnX = kSpawnX;
        };
    }

    // Appends to the level's schedule, so two calls can mix zombie kinds. It has to be called
    // before StartBattle.
    void Schedule(std::initializer_list<std::pair<float, bool>> entries,
                  const char* zombie = "templates/LandZombie.json") {
        for (auto [time, huge] : entries) {
            ZombieSpawnCommand& c = level->zombieSpawnCommands.emplace_back();
            c.zombie.SetPath(zombie);
            c.spawnTime = time;
            c.isHugeWave = huge;
        }
    }

    // Builds the scene and runs the course to its first battle frame.
    void StartBattle() {
        BuildScene();
        ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
        startToast->Trigger_AfterShow();
        ASSERT_TRUE(GeneralGameController::IsBattling());
    }

    // Counts the entries that have left the spawner's list, including one skipped for want of a
    // row, so it can be higher than the number of zombies made.
    int Released() const {
        return static_cast<int>(level->zombieSpawnCommands.size() - spawner->commandList().size());
    }
    int Logged(const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& l) {
            // The space in front makes the name start a word, so it is not found inside a longer
            // one.
            return l.find(" " + name) != std::string::npos;
        }));
    }

    std::vector<GridType> rowTypes{GridType::Soil, GridType::Soil, GridType::Water, GridType::Soil,
                                   GridType::Soil};
    GridSystem* grid = nullptr;
};

TEST_F(ZombieSpawnerTest, RowListsFollowTheRowKindsInDescendingOrder) {
    rowTypes = {GridType::Soil, GridType::Water, GridType::HardGround, GridType::Water, GridType::Soil};
    BuildScene();
    // Row 2 is hard ground and belongs to neither list, yet it still counts among the five rows.
    EXPECT_EQ(spawner->landRows(), (std::vector<int>{4, 0}));
    EXPECT_EQ(spawner->waterRows(), (std::vector<int>{3, 1}));
    EXPECT_EQ(spawner->rowCount(), 5);
}

TEST_F(ZombieSpawnerTest, FirstZombieComesTwentySecondsAfterTheStartTenAtDoubleSpeed) {
    Schedule({{0, false}, {4, false}});
    StartBattle();
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), -20);
    Time::SetTimeScale(2);
    // At double speed a frame is worth 1/30 s, so the 20 s of waiting take 600 frames. After 598
    // the clock is still just below 0; three more carry it past 0 and the entry is due.
    runtime->StepFrames(60 * 10 - 2);  // real seconds, each a frame of 1/60
    EXPECT_EQ(Released(), 0);
    runtime->StepFrames(3);
    EXPECT_EQ(Released(), 1);
    std::vector<Zombie*> zombies = runtime->FindObjectsOfType<Zombie>();
    ASSERT_EQ(zombies.size(), 1u);
    Vec3 at = zombies[0]->GetTransform().Position();
    int row = spawner->lastSpawnRow();
    EXPECT_NE(row, 2) << "a land zombie never comes up the water row";
    EXPECT_NEAR(at.x, kSpawnX, 0.2f) << "created on the spawn line";
    EXPECT_NEAR(at.y, grid->GetBaseY(row), 1e-4f);
    Time::SetTimeScale(1);
}

TEST_F(ZombieSpawnerTest, SpawnZombieImmediatelyReleasesOnTheFirstBattleFrame) {
    level->spawnZombieImmediately = true;
    Schedule({{0, false}});
    StartBattle();
    EXPECT_FLOAT_EQ(spawner->timeAfterBattle(), 0);
    runtime->StepFrames(1);
    EXPECT_EQ(Released(), 1);
}

TEST_F(ZombieSpawnerTest, EntriesDueTogetherComeOnConsecutiveFramesInOrder) {
    level->spawnZombieImmediately = true;
    // All three are due at the same moment, but a frame releases one entry at most, so they need
    // three frames.
    Schedule({{5, false}, {5, false}, {5, false}});
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return Released() == 1; }));
    EXPECT_GE(spawner->timeAfterBattle(), 5);
    runtime->StepFrames(1);
    EXPECT_EQ(Released(), 2);
    runtime->StepFrames(1);
    EXPECT_EQ(Released(), 3);
}

TEST_F(ZombieSpawnerTest, NoRowTwiceRunningAndTheMemoryIsSharedByAllKinds) {
    BuildScene();
    int last = -1;
    // Two hundred unscripted draws make a repeated row or a stray water row very likely to show.
    for (int i = 0; i < 200; ++i) {
        int row = spawner->GetRandomSpawnRow(ZombieSpawnRow::Land);
        ASSERT_TRUE(row == 0 || row == 1 || row == 3 || row == 4) << row;
        ASSERT_NE(row, last);
        last = row;
    }
    // Scripted draws: index 0 of the land rows {4, 3, 1, 0} is row 4.
    Random::Game().Script({0, 0, 0, 0});
    // The row used last is left out before the draw, so when that was row 4, index 0 means row 3.
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Land), last == 4 ? 3 : 4);
    int land = spawner->lastSpawnRow();
    EXPECT_NE(spawner->GetRandomSpawnRow(ZombieSpawnRow::Land), land) << "two land zombies in a row";
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Water), 2);
    // The water draw has put row 2 in the shared memory, so all four land rows are open again and
    // index 0 is row 4, even if 4 was the last land row.
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Land), 4) << "compared with the water row only";
    Random::Game().ClearScript();
}

TEST_F(ZombieSpawnerTest, AKindWithOneRowTakesItAgainAndAKindWithNoneIsSkipped) {
    BuildScene();
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Water), 2);
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Water), 2) << "the only water row, though used last";
    // The water list is now empty, so a water draw has nothing to choose from and answers -1.
    spawner->SetRows({4, 3, 1, 0}, {}, 5);
    EXPECT_EQ(spawner->GetRandomSpawnRow(ZombieSpawnRow::Water), -1);
    EXPECT_EQ(spawner->lastSpawnRow(), 2) << "a failed draw leaves the memory alone";
}

TEST_F(ZombieSpawnerTest, AnEntryWithoutARowIsSkippedAndTheScheduleGoesOn) {
    // With soil everywhere the water zombie has no row. Its entry uses up the first frame and the
    // land zombie comes on the second: two entries released, one zombie made.
    rowTypes.assign(5, GridType::Soil);
    level->spawnZombieImmediately = true;
    Schedule({{0, false}}, "templates/WaterZombie.json");
    Schedule({{0, false}});
    StartBattle();
    runtime->StepFrames(2);
    EXPECT_EQ(Released(), 2);
    EXPECT_EQ(runtime->FindObjectsOfType<Zombie>().size(), 1u);
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("WaterZombie") != std::string::npos; }));
}

TEST_F(ZombieSpawnerTest, SirenSoundsOnceWhenTheProgressClockReachesTheFirstEntry) {
    level->spawnZombieImmediately = true;
    Schedule({{3, false}, {4, false}, {8, false}});
    // The capture copies the former hook before the assignment replaces it, so the grid is still
    // made. Calling addToScene from inside the new hook would make it call itself without end.
    addToScene = [this, inner = addToScene] {
        inner();
        spawner->progressDelayTime = 2;
    };
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return spawner->sirenPlayed(); }));
    // The progress clock runs 2 s behind, so it reaches the first entry's 3 s when the spawner's
    // clock stands at 5.
    EXPECT_NEAR(spawner->timeAfterBattle(), 5, 1.5 / 60);
    EXPECT_NEAR(spawner->progressBarTime(), 3, 1.5 / 60);
    Seconds(10);
    EXPECT_EQ(Logged("spawner.siren"), 1);
}

TEST_F(ZombieSpawnerTest, SirenSoundsEvenWhenTheWholeScheduleWentBeforeTheProgressClockCaughtUp) {
    level->spawnZombieImmediately = true;
    // Both entries are gone after two frames, while the progress clock needs 3 s to reach 0. The
    // siren therefore has to remember the first entry's time and cannot look it up in the list.
    Schedule({{0, false}, {0, false}});
    addToScene = [this, inner = addToScene] {
        inner();
        spawner->progressDelayTime = 3;
    };
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return Released() == 2; }));
    EXPECT_FALSE(spawner->sirenPlayed());
    ASSERT_TRUE(RunUntil([&] { return spawner->sirenPlayed(); }));
    EXPECT_NEAR(spawner->timeAfterBattle(), 3, 1.5 / 60);
    Seconds(5);
    EXPECT_EQ(Logged("spawner.siren"), 1);
}

TEST_F(ZombieSpawnerTest, HooksReadBackSoAnExtensionCanChainTheOneItReplaces) {
    level->spawnZombieImmediately = true;
    Schedule({{0, false}, {0, true}});
    StartBattle();
    std::vector<std::string> calls;
    spawner->onSpawn([&](Zombie&) { calls.push_back("first spawn"); });
    spawner->onHugeWave([&] { calls.push_back("first wave"); });
    auto spawned = spawner->onSpawn();
    auto wave = spawner->onHugeWave();
    auto create = spawner->spawnMethod();
    ASSERT_TRUE(spawned && wave && create);
    // The old hook is captured by value, because setting the new one replaces what the spawner
    // held.
    spawner->onSpawn([&, spawned](Zombie& z) {
        spawned(z);
        calls.push_back("second spawn");
    });
    spawner->onHugeWave([&, wave] {
        wave();
        calls.push_back("second wave");
    });
    spawner->spawnMethod([&, create](Object& t) {
        calls.push_back("create");
        return create(t);
    });
    ASSERT_TRUE(RunUntil([&] { return Released() == 2; }));
    // For each entry the creation comes first, then the spawn hooks, and the wave hooks only for
    // the second entry, which is the huge one.
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "first spawn", "second spawn", "create",
                                               "first spawn", "second spawn", "first wave", "second wave"}));
    EXPECT_EQ(runtime->FindObjectsOfType<Zombie>().size(), 2u)
        << "the default method, chained, still creates";
}

TEST_F(ZombieSpawnerTest, AHugeWaveIsMarkedOnceAfterOnSpawnHasSeenItsZombie) {
    level->spawnZombieImmediately = true;
    Schedule({{1, false}, {2, true}, {3, false}, {4, true}});
    addToScene = [this, inner = addToScene] {
        inner();
        Object::Create("FlagMeter")->AddComponent<FlagMeter>();
    };
    StartBattle();
    EXPECT_EQ(spawner->hugeWaveCount, 2);
    EXPECT_EQ(spawner->hugeWaveTimes(), (std::vector<float>{2, 4}));
    std::vector<std::string> calls;
    // Records the wave number and the flag events as they stand at the moment of the call, which
    // shows the order of the steps within one release.
    auto note = [&](const char* what) {
        calls.push_back(std::string(what) + " wave=" + std::to_string(spawner->currentHugeWave) +
                        " flags=" + std::to_string(Logged("hud.huge_wave")));
    };
    spawner->onSpawn([&](Zombie&) { note("spawn"); });
    spawner->onHugeWave([&] { note("huge"); });
    ASSERT_TRUE(RunUntil([&] { return Released() == 2; }));
    // When the wave hook runs, the flag meter has already logged its event but currentHugeWave is
    // still 0. The number goes up only afterwards, so a hook sees the count of the waves before
    // its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawn wave=0 flags=0", "spawn wave=0 flags=0",
                                               "huge wave=0 flags=1"}));
    EXPECT_EQ(spawner->currentHugeWave, 1);
    ASSERT_TRUE(RunUntil([&] { return Released() == 4; }));
    EXPECT_EQ(spawner->currentHugeWave, 2);
    EXPECT_EQ(Logged("hud.huge_wave"), 2);
}

TEST_F(ZombieSpawnerTest, AReplacedSpawnMethodCreatesTheZombiesAndAnEmptyOneRestoresTheDefault) {
    level->spawnZombieImmediately = true;
    Schedule({{0, false}, {0, false}});
    StartBattle();
    int asked = 0;
    // Returning null means that no zombie was made; the spawner has to accept this and go on to
    // the next entry.
    spawner->spawnMethod([&](Object&) -> Zombie* {
        ++asked;
        return nullptr;
    });
    runtime->StepFrames(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(runtime->FindObjectsOfType<Zombie>().empty());
    // An empty function brings the default creation back, so the second entry makes a zombie and
    // the counter stays at 1.
    spawner->spawnMethod(nullptr);
    runtime->StepFrames(1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(runtime->FindObjectsOfType<Zombie>().size(), 1u);
}

TEST_F(ZombieSpawnerTest, NotClearedWhileTheClockIsBelowTheDuration) {
    level->spawnZombieImmediately = true;
    Schedule({{6, false}});
    StartBattle();
    // The clock stands at 5 and the schedule lasts until 6, so an empty lawn does not yet count as
    // cleared.
    Seconds(5);
    EXPECT_TRUE(runtime->FindObjectsOfType<Zombie>().empty());
    EXPECT_FALSE(spawner->ZombieCleared());
    ASSERT_TRUE(RunUntil([&] { return Released() == 1; }));
    EXPECT_FALSE(spawner->ZombieCleared()) << "its zombie is on the lawn";
    std::vector<Zombie*> zombies = runtime->FindObjectsOfType<Zombie>();
    ASSERT_EQ(zombies.size(), 1u);
    zombies[0]->Owner().SetActive(false);
    EXPECT_TRUE(spawner->ZombieCleared()) << "a hidden zombie is not on the lawn";
    zombies[0]->Owner().SetActive(true);
    EXPECT_FALSE(spawner->ZombieCleared());
    // Unlike hiding, which counts at once, the destruction is given a frame before the lawn is
    // checked.
    runtime->Destroy(&zombies[0]->Owner());
    runtime->StepFrames(1);
    EXPECT_TRUE(spawner->ZombieCleared());
}

TEST_F(ZombieSpawnerTest, AnEmptyScheduleIsClearedFromClockZeroAndNeverSoundsTheSiren) {
    BuildScene();
    EXPECT_FALSE(spawner->ZombieCleared()) << "before the battle";
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    startToast->Trigger_AfterShow();
    EXPECT_FALSE(spawner->ZombieCleared()) << "20 s before spawner time 0";
    // The clock goes from -20 to about 0.1, past the empty schedule's duration of 0. With no first
    // entry to reach, the siren has no cause to sound.
    Seconds(20.1);
    EXPECT_TRUE(spawner->ZombieCleared());
    EXPECT_FALSE(spawner->sirenPlayed());
}

}  // namespace
}  // namespace vorn::game
