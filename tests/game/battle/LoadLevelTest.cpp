/*
 * Checks that a level's options reach the systems of its battle scene, and that the music player
 * follows stored volumes, pauses and the level's own track. Each test fills in the level and the
 * addToScene callback first and only then calls BuildScene, since the build is what brings the two
 * together. Some effects are there as soon as the build returns, others are checked after a frame
 * or once a later battle state is reached.
 */
#include <gtest/gtest.h>

#include "engine/platform/StoredSettings.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/LawnMower.h"
#include "game/battle/SunSpawner.h"
#include "game/battle/seeds/ConveyorBelt.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

class LoadLevelTest : public BattleSceneTest {
protected:
    // Only stores the callback, so it must be called before BuildScene; until then belt, sky and
    // mower are null. The first packet gets Rock and the second Weak, which lets a test disable
    // one and keep the other as a control.
    void AddLawnSystems() {
        addToScene = [this] {
            belt = Object::Create("ConveyorBelt")->AddComponent<ConveyorBelt>();
            sky = Object::Create("SunSpawner")->AddComponent<SunSpawner>();
            mower = Object::Create("LawnMower")->AddComponent<LawnMower>();
            packets[0]->plant.SetPath("templates/Rock.json");
            packets[1]->plant.SetPath("templates/Weak.json");
        };
    }
    ConveyorBelt* belt = nullptr;
    SunSpawner* sky = nullptr;
    LawnMower* mower = nullptr;
};

TEST_F(LoadLevelTest, TheLevelsOptionsReachTheScenesSystems) {
    // The spawner's figures follow from these three entries: the duration is the last time, 30,
    // the first zombie comes at 4, and one entry is marked as a huge wave.
    level->zombieSpawnCommands.resize(3);
    level->zombieSpawnCommands[0].spawnTime = 4;
    level->zombieSpawnCommands[1].spawnTime = 9;
    level->zombieSpawnCommands[1].isHugeWave = true;
    level->zombieSpawnCommands[2].spawnTime = 30;
    level->bgm.SetPath("music/menu_theme.wav");
    level->notSpawnSun = true;
    level->notUseLawnMower = true;
    level->showConveyorBelt = true;
    level->conveyorBeltSupplyTime = 5;
    level->conveyorBeltPlants.resize(2);
    level->conveyorBeltPlants[0].SetPath("templates/Rock.json");
    level->conveyorBeltPlants[1].SetPath("templates/Weak.json");
    level->conveyorBeltFixedPlants.resize(1);
    level->conveyorBeltFixedPlants[0].SetPath("templates/Weak.json");
    level->disabledPlants.resize(1);
    level->disabledPlants[0].SetPath("templates/Rock.json");
    AddLawnSystems();
    BuildScene();
    // Taken right after the build, while the mower still exists; the frame stepped later removes
    // it and leaves the raw pointer dangling.
    Ref<Object> mowerObject(&mower->Owner());

    EXPECT_FLOAT_EQ(spawner->duration, 30);
    EXPECT_FLOAT_EQ(spawner->firstZombieSpawnTime(), 4);
    EXPECT_EQ(spawner->hugeWaveCount, 1);
    EXPECT_EQ(spawner->commandList().size(), 3u);
    EXPECT_EQ(audio->bgm.Path(), "music/menu_theme.wav");
    EXPECT_FALSE(SunSpawner::IsEnabled());
    EXPECT_TRUE(sky->Owner().ActiveSelf()) << "the system's component is switched off, not its object";
    EXPECT_FLOAT_EQ(belt->supplyInterval, 5);
    ASSERT_EQ(belt->templatePlants.size(), 2u);
    ASSERT_EQ(belt->fixedPlants.size(), 1u);
    EXPECT_EQ(belt->fixedPlants[0].Path(), "templates/Weak.json");
    EXPECT_TRUE(packets[0]->disabled());
    EXPECT_FALSE(packets[1]->disabled());
    runtime->StepFrames(1);
    EXPECT_FALSE(mowerObject) << "mowers are removed";

    // The click is tried in the choosing state, so that the refusal is due to the disabled packet
    // and not to the phase of the battle.
    ASSERT_TRUE(RunUntil([&] { return controller->State() == BattleState::Choosing; }));
    packets[0]->OnClick();
    EXPECT_FALSE(packets[0]->inSeedBank) << "a disabled packet takes no click";
}

// The control for the test above: with no options set, the sun spawner and the mower stay, the
// belt keeps its own interval of 8, and a level without spawn commands gives a duration of 0.
TEST_F(LoadLevelTest, DefaultsLeaveTheSystemsAsTheSceneHasThem) {
    AddLawnSystems();
    BuildScene();
    Ref<LawnMower> kept(mower);
    runtime->StepFrames(1);
    EXPECT_TRUE(SunSpawner::IsEnabled());
    EXPECT_TRUE(kept);
    EXPECT_FLOAT_EQ(belt->supplyInterval, 8);
    EXPECT_TRUE(belt->templatePlants.empty());
    EXPECT_TRUE(spawner->commandList().empty());
    EXPECT_FLOAT_EQ(spawner->duration, 0);
}

class MusicTest : public BattleSceneTest {};

TEST_F(MusicTest, StoredVolumesApplyWhenThePlayerStarts) {
    // Stored before the scene is built, because the player applies them when it starts. The first
    // value ends up as the player's own volume, the second as the listener's.
    StoredSettings::SetFloat("music_volumn", 0.4f);
    StoredSettings::SetFloat("sound_volumn", 0.7f);
    BuildScene();
    runtime->StepFrames(1);
    EXPECT_FLOAT_EQ(audio->volume(), 0.4f);
    EXPECT_FLOAT_EQ(AudioModule::Current()->ListenerVolume(), 0.7f);
    EXPECT_TRUE(music->loop);
}

TEST_F(MusicTest, ThePlayPositionSurvivesDisablingThePlayer) {
    addToScene = [this] { music->clip.SetPath("music/day_theme.wav"); };
    BuildScene();
    Seconds(2);
    ASSERT_TRUE(music->IsPlaying());
    double before = music->Time();
    EXPECT_GT(before, 1.9);
    audio->Owner().SetActive(false);
    Seconds(3);
    audio->Owner().SetActive(true);
    runtime->StepFrames(1);
    ASSERT_TRUE(music->IsPlaying());
    // After about 2 s of play and 3 s switched off, a restart would read near 0 and a clip that
    // had run on near 5; the tolerance of 0.1 rules out both.
    EXPECT_NEAR(music->Time(), before, 0.1);
}

TEST_F(MusicTest, StartToastPausesTheMusicAndTheBattleStartsTheLevelsFromItsBeginning) {
    level->showSeedBank = false;
    level->bgm.SetPath("music/menu_theme.wav");
    addToScene = [this] { music->clip.SetPath("music/day_theme.wav"); };
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return StartToast::IsEnabled(); }));
    EXPECT_TRUE(music->IsPaused());
    EXPECT_EQ(music->Clip()->Name(), "day_theme");
    // No frame is stepped between this call and the checks, so the swap of the clip must happen
    // within the call and the new track still stands at 0.
    startToast->Trigger_AfterShow();
    ASSERT_TRUE(music->IsPlaying());
    EXPECT_FALSE(music->IsPaused());
    EXPECT_EQ(music->Clip()->Name(), "menu_theme");
    EXPECT_NEAR(music->Time(), 0, 1e-6);
}

}  // namespace
}  // namespace vorn::game
