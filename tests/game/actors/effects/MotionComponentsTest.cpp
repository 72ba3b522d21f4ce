// The small motion and spawning components, driven frame by frame in a bare runtime.
#include <vector>

#include "FxContentFixture.h"
#include "game/actors/effects/MasterSpike.h"
#include "game/actors/effects/MoveController.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/actors/effects/Spawner.h"

namespace vorn::test {
namespace {

using game::MasterSpike;
using game::MoveController;
using game::ScaleAnimation;
using game::Spawner;

class MotionComponentsTest : public CoreTest {};

TEST_F(MotionComponentsTest, MoveControllerMovesForItsTimeThenCallsBackOnceAndGoes) {
    Object* coin = Object::Create("Coin");
    auto* move = coin->AddComponent<MoveController>();
    move->velicity = {6, 3, 0};
    // Half a second at (6, 3) a second covers (3, 1.5), the stopping point checked below.
    move->moveTime = 0.5f;
    int calls = 0;
    Object* calledWith = nullptr;
    move->afterMove = [&](Object& o) {
        ++calls;
        calledWith = &o;
    };
    // The controller is watched apart from its coin, since it removes itself while the coin stays.
    Ref<MoveController> ref(move);

    Frames(29);  // 29/60 s: still moving
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, coin);
    EXPECT_FALSE(ref) << "the motion removes itself";
    Vec3 stop = coin->GetTransform().Position();
    EXPECT_NEAR(stop.x, 3.0f, 1e-4f);
    EXPECT_NEAR(stop.y, 1.5f, 1e-4f);
    // Further frames must neither move the coin nor call back again.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(coin->GetTransform().Position(), stop);
}

TEST_F(MotionComponentsTest, MoveControllerCallbackMayDestroyTheObject) {
    Object* coin = Object::Create("Coin");
    auto* move = coin->AddComponent<MoveController>();
    move->moveTime = 0.1f;
    // The callback destroys the owner of the controller that is calling it, so the controller has
    // to cope with its object being destroyed at that point. The 0.1 s are 6 frames, and 10 leave
    // some margin.
    move->afterMove = [](Object& o) { Destroy(&o); };
    Ref<Object> ref(coin);
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(MotionComponentsTest, ScaleAnimationGrowsFromHalfToTheRememberedScaleAndStops) {
    Object* sun = Object::Create("Sun");
    // The scale is set before the component is added, because adding it remembers the current
    // scale as the target and halves it at once.
    sun->GetTransform().SetLocalScale({2, 2, 1});
    auto* grow = sun->AddComponent<ScaleAnimation>();
    grow->growSpeed = 1;
    Ref<ScaleAnimation> ref(grow);
    EXPECT_FLOAT_EQ(sun->GetTransform().LocalScale().x, 1.0f) << "shown at half at once";

    Frames(15);  // 0.5 + 0.25
    EXPECT_NEAR(sun->GetTransform().LocalScale().x, 1.5f, 1e-4f);
    // Depth is scaled along with x and y: at a factor of 0.75 a z of 1 gives 0.75, and an x of 2
    // gives 1.5.
    EXPECT_NEAR(sun->GetTransform().LocalScale().z, 0.75f, 1e-4f);
    // The factor reaches 1 after 30 frames and this makes 31, so the component has finished and
    // the scale is exactly the remembered one.
    Frames(16);
    EXPECT_FALSE(ref);
    EXPECT_EQ(sun->GetTransform().LocalScale(), Vec3(2, 2, 1));
}

TEST_F(MotionComponentsTest, ScaleAnimationPastAMaxAboveOneEndsOnTheTemplateScale) {
    Object* sun = Object::Create("Sun");
    auto* grow = sun->AddComponent<ScaleAnimation>();
    // The limit is 1.2 times the remembered scale. After 20 frames the factor is about 1.17; after
    // 22 it would be 1.23, past the limit, and the scale settles back to exactly 1.
    grow->maxScale = 1.2f;
    grow->growSpeed = 2;
    Frames(20);  // 0.5 + 0.66 > 1: still growing past 1
    EXPECT_GT(sun->GetTransform().LocalScale().x, 1.1f);
    Frames(2);
    EXPECT_EQ(sun->GetTransform().LocalScale(), Vec3(1, 1, 1));
}

// Uses the runtime with the fixture content folder, so that the coin's template path can be
// resolved there.
class SpawnerTest : public FxContentTest {
protected:
    void SetUp() override {
        FxContentTest::SetUp();
        coin.SetPath("templates/Coin.json");  // turned 30 degrees
    }
    TemplateRef coin;
};

TEST_F(SpawnerTest, SpawnsAtItsOwnPositionUnlessOneWasSet) {
    struct Case {
        bool setPosition;
        Vec3 expected;
    };
    for (Case c : {Case{false, {1, 2, 0}}, Case{true, {-3, 0.5f, 0}}}) {
        Object* puff = Object::Create("Puff");
        puff->GetTransform().SetPosition(Vec3{1, 2, 0});
        auto* spawner = puff->AddComponent<Spawner>();
        spawner->spawnObject = coin;
        spawner->spawnTime = 0.5f;
        if (c.setPosition) spawner->spawnPosition(Vec3{-3, 0.5f, 0});
        // The getter already answers with the place that will be used, whether it was set or comes
        // from the object itself.
        EXPECT_EQ(spawner->spawnPosition(), c.expected);
        std::vector<Object*> spawned;
        spawner->afterSpawn = [&](Object& o) { spawned.push_back(&o); };

        // The wait of 0.5 s is 30 frames: nothing may appear after 29, and exactly one object
        // after 31.
        Frames(29);
        EXPECT_TRUE(spawned.empty());
        Frames(2);
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0]->GetTransform().Position(), c.expected);
        EXPECT_FLOAT_EQ(spawned[0]->GetTransform().Rotation(), 30) << "the template's rotation";
        // The spawned object must be a live instance, not the template it was made from.
        EXPECT_FALSE(spawned[0]->IsTemplate());
        Frames(60);
        EXPECT_EQ(spawned.size(), 1u) << "spawns once";
    }
}

TEST_F(SpawnerTest, DestroyAfterSpawnTakesTheWholeObjectOtherwiseOnlyTheSpawner) {
    for (bool whole : {true, false}) {
        Object* puff = Object::Create("Puff");
        auto* spawner = puff->AddComponent<Spawner>();
        spawner->spawnObject = coin;
        spawner->destroyAfterSpawn = whole;
        Ref<Object> object(puff);
        Ref<Spawner> component(spawner);
        // No spawnTime is set here, so the default wait must end within these two frames.
        Frames(2);
        EXPECT_FALSE(component);
        // The spawner is gone in both cases; the object outlives it only when destroyAfterSpawn is
        // false.
        EXPECT_EQ(static_cast<bool>(object), !whole);
    }
}

TEST_F(MotionComponentsTest, MasterSpikeFormsALineOfSixOneUnitApart) {
    Object* spike = Object::Create("Spike");
    spike->GetTransform().SetPosition(Vec3{-2, -1.5f, 0});
    // The turn of 10 degrees must be passed on to the copies without tilting the line, which runs
    // along world x at one height.
    spike->GetTransform().SetRotation(10);
    spike->AddComponent<MasterSpike>()->cloneCount = 5;
    Frames(3);

    std::vector<MasterSpike*> spikes = runtime->FindObjectsOfType<MasterSpike>();
    // A cloneCount of 5 means five copies besides the original.
    ASSERT_EQ(spikes.size(), 6u) << "the copies make no copies of their own";
    for (size_t i = 0; i < spikes.size(); ++i) {
        Transform& t = spikes[i]->GetTransform();
        EXPECT_NEAR(t.Position().x, -2.0f + static_cast<float>(i), 1e-5f);
        EXPECT_FLOAT_EQ(t.Position().y, -1.5f);
        EXPECT_FLOAT_EQ(t.Rotation(), 10);
        // Each copy has a count of 0, which keeps it from making copies, while the original keeps
        // its 5.
        EXPECT_EQ(spikes[i]->cloneCount, i == 0 ? 5 : 0);
    }
}

}  // namespace
}  // namespace vorn::test
