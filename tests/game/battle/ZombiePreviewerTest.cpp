/*
 * Checks how preview zombies are shuffled over their places and stood there. DisorderOrder first
 * draws a coin that may reverse the points, then inserts them one by one at drawn indices;
 * CreatePreviewZombies puts its copies on places ordered this way. Scripted draws make the results
 * exact.
 */
#include <gtest/gtest.h>

#include "game/actors/zombies/Zombie.h"
#include "game/battle/ZombiePreviewer.h"
#include "support/CoreFixture.h"

namespace vorn::game {
namespace {

using test::CoreTest;

class ZombiePreviewerTest : public CoreTest {};

TEST_F(ZombiePreviewerTest, FirstPointOfThePossiblyReversedArrayEndsLast) {
    const std::vector<Vec2> points{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    struct Case {
        int coin;
        Vec2 last;
    };
    // Coin 0 reverses the array, so its first point is the original's last.
    for (Case c : {Case{0, {4, 0}}, Case{1, {1, 0}}})
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            runtime->GameRandom().Seed(seed);
            // Only the coin is scripted; the insertion draws come from the seed, so the last place
            // is tested over twenty different shuffles.
            runtime->GameRandom().Script({static_cast<double>(c.coin)});
            std::vector<Vec2> ordered = ZombiePreviewer::DisorderOrder(points);
            ASSERT_EQ(ordered.size(), points.size());
            EXPECT_EQ(ordered.back(), c.last) << "coin " << c.coin << " seed " << seed;
        }
}

TEST_F(ZombiePreviewerTest, InsertsEachPointAtTheDrawnIndex) {
    // Coin 1 keeps the order; the first insertion has only index 0, then 0, 1, 0.
    runtime->GameRandom().Script({1, 0, 0, 1, 0});
    std::vector<Vec2> ordered = ZombiePreviewer::DisorderOrder({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Named by x, the list grows as 1, then 2 1, then 2 3 1, then 4 2 3 1. A new point never goes
    // behind the last one, which is why the first point stays at the end.
    EXPECT_EQ(ordered, (std::vector<Vec2>{{4, 0}, {2, 0}, {3, 0}, {1, 0}}));
}

TEST_F(ZombiePreviewerTest, StandsACopyOfEachTemplateOnItsPlaceWithDepthFromHeight) {
    Object* zombie = runtime->CreateTemplateObject("Walker");
    zombie->AddComponent<Zombie>();
    // Coin 1 keeps the order and the second place is then inserted at index 0, so the first copy
    // stands at (12, -3).
    runtime->GameRandom().Script({1, 0, 0});
    std::vector<Ref<Object>> made =
        ZombiePreviewer::CreatePreviewZombies({zombie, zombie}, {{10, 2}, {12, -3}});
    ASSERT_EQ(made.size(), 2u);
    ASSERT_TRUE(made[0] && made[1]);
    // Depth z takes the value of the height y, here -3.
    EXPECT_EQ(made[0]->GetTransform().Position(), Vec3(12, -3, -3));
    EXPECT_EQ(made[1]->GetTransform().Position(), Vec3(10, 2, 2));
    EXPECT_FLOAT_EQ(made[0]->GetTransform().LocalScale().z, 1e-4f);
    EXPECT_FALSE(made[0]->IsTemplate());
    EXPECT_FALSE(made[0]->GetComponent<Zombie>()->Enabled()) << "a preview zombie stands still";
}

}  // namespace
}  // namespace vorn::game
