/*
 * Loads the bench scene into a fresh runtime for each test, steps it a fixed number of frames and
 * reads the state of zombies found by name. Event lines are collected from before the scene loads,
 * so sounds can be counted from its first frame. One test takes a single snapshot of many states,
 * while the other follows one bucket through successive stages, where each step continues from the
 * last.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/Bootstrap.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/effects/DropController.h"
#include "game/bench/BenchZombie.h"
#include "game/lawn/Fx.h"
#include "game/lawn/GridSystem.h"

namespace vorn::test {
namespace {

using game::BenchZombie;

// The shipped test bench, run like `vorn --headless --scene LawnBench`.
class LawnBenchTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = Bootstrap::Start({});
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        ASSERT_TRUE(runtime->LoadSceneNow("LawnBench", false));
    }
    // Ends the runtime while the event list still exists. Left to member destruction, the list
    // would go first, as it is declared later, and the sink writes to it.
    void TearDown() override { runtime.reset(); }
    BenchZombie* Zombie(const std::string& name) {
        Object* o = runtime->FindObject(name);
        return o ? o->GetComponent<BenchZombie>() : nullptr;
    }
    // Counts lines containing the text anywhere. A trailing space in the argument, as in "iron_hit
    // ", keeps longer names with the same beginning out of the count.
    int Logged(const std::string& what) {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
            return e.find(what) != std::string::npos;
        }));
    }

    std::unique_ptr<Runtime> runtime;
    std::vector<std::string> events;
};

TEST_F(LawnBenchTest, EveryCreatureShowsItsState) {
    runtime->StepFrames(120);
    ASSERT_NE(game::GridSystem::Current(), nullptr);
    EXPECT_GT(Zombie("Slowed")->abnormalTimes.slow, 0);
    EXPECT_EQ(Zombie("Slowed")->movieClip()->Tint(), (Color{0, 0.5f, 1, 0}));
    BenchZombie* frozen = Zombie("Frozen");
    EXPECT_GT(frozen->abnormalTimes.freeze, 0);
    EXPECT_EQ(frozen->speed(), 0);
    ASSERT_EQ(frozen->addOns().size(), 1u);
    EXPECT_TRUE(frozen->addOns()[0].IsAlive()) << "its ice trap";
    EXPECT_TRUE(Zombie("Poisoned")->IsPoisoned());
    EXPECT_EQ(Zombie("Poisoned")->movieClip()->Tint(), (Color{0, 1, 0, 0}));
    EXPECT_GT(Zombie("Flashing")->shineTime, 0);
    // The slow and poison tints are compared with alpha 0, whereas a flash is read from the alpha
    // alone.
    EXPECT_FLOAT_EQ(Zombie("Flashing")->movieClip()->Tint().a, 0.9f);
    BenchZombie* stunned = Zombie("Stunned");
    EXPECT_GT(stunned->abnormalTimes.stun, 0);
    EXPECT_EQ(stunned->speed(), 0);
    int sparks = 0, electric = 0;
    for (game::Fx* fx : runtime->FindObjectsOfType<game::Fx>()) {
        // Spawned copies carry a clone suffix in their names, so it is stripped before the exact
        // comparison; that also keeps ElectricSpark from counting as Spark.
        std::string name = StripCloneSuffix(fx->Owner().Name());
        sparks += name == "Spark";
        electric += name == "ElectricSpark";
    }
    EXPECT_GE(sparks, 1) << "the burning zombie's last hit";
    EXPECT_GE(electric, 1) << "the stunned zombie's last hit";
    BenchZombie* jumping = Zombie("Jumping");
    // The jump lifts the body only: its altitude is 0.8 while the shadow stays on the base line of
    // row 2.
    EXPECT_NEAR(jumping->altitude(), 0.8f, 1e-4f);
    EXPECT_NEAR(jumping->shadow()->GetTransform().Position().y, game::GridSystem::Current()->GetBaseY(2),
                1e-4f);
    // The neighbour was sorted after the flashing zombie in the same row, so it draws above it.
    EXPECT_EQ(Zombie("Neighbour")->movieClip()->SortingLayerName(), "Row3-Zombie");
    // Both zombies share the row's sorting layer, so the value within the layer decides which one
    // is drawn on top.
    EXPECT_GT(Zombie("Neighbour")->movieClip()->LayerValue(), Zombie("Flashing")->movieClip()->LayerValue());
}

TEST_F(LawnBenchTest, TheBucketWearsDropsAndIsGone) {
    BenchZombie* wearer = Zombie("Bucket");
    ASSERT_EQ(wearer->armors.size(), 1u);
    game::Armor* bucket = wearer->armors[0].Get();
    // The steps add up: wear is read at frames 100 and 170, the drop at 195 and the cleared piece
    // at 260. Changing one step shifts every later check.
    runtime->StepFrames(100);
    EXPECT_EQ(bucket->wearIndex(), 1);
    EXPECT_FLOAT_EQ(wearer->hp(), wearer->maxHp) << "the bucket takes every hit";
    runtime->StepFrames(70);
    EXPECT_EQ(bucket->wearIndex(), 2);
    EXPECT_FALSE(bucket->dropped());
    runtime->StepFrames(25);
    EXPECT_TRUE(bucket->dropped());
    // The dropped bucket's object is switched off rather than destroyed, so the pointer taken at
    // the start can still be read here.
    EXPECT_FALSE(bucket->Owner().ActiveSelf());
    EXPECT_EQ(runtime->FindObjectsOfType<game::DropController>().size(), 1u);
    EXPECT_EQ(Logged("sound.start iron_hit "), 11) << "every hit from the side rings";
    runtime->StepFrames(65);
    EXPECT_TRUE(runtime->FindObjectsOfType<game::DropController>().empty())
        << "gone half a second after landing";
    EXPECT_LT(wearer->hp(), wearer->maxHp) << "now the hits land on the zombie";
}

}  // namespace
}  // namespace vorn::test
