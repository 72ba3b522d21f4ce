/*
 * Runs the aura scene once for 600 frames and then reads positions and hit points off its named
 * creatures. Most checks compare one creature with a plain counterpart, so they depend on ratios
 * and differences between the two. Messages logged from the moment the sink is set are gathered,
 * and a single one fails the test at its end.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::test {
namespace {

using game::Creature;

// The shipped aura bench, run like `vorn --headless --scene AuraBench`: after ten seconds each
// aura shows in its creature.
TEST(AuraBenchTest, EachAuraShowsOnItsCreature) {
    // Declared before the runtime so that it outlives it, since the message sink holds a reference
    // to it.
    std::vector<std::string> errors;
    std::unique_ptr<Runtime> runtime = Bootstrap::Start({});
    Log::SetQuiet(true);
    Log::SetMessageSink([&errors](const std::string& line) { errors.push_back(line); });
    ASSERT_TRUE(runtime->LoadSceneNow("AuraBench", false));
    auto creature = [&](const std::string& name) {
        Object* o = runtime->FindObject(name);
        Creature* c = o ? o->GetComponent<Creature>() : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return c;
    };
    // Both walks are measured from Walker's start, which works only while CrazyWalker begins at
    // the same x. Creatures walk towards smaller x, so start minus position is positive.
    const float start = creature("Walker")->GetTransform().Position().x;
    runtime->StepFrames(600);

    float plainWalk = start - creature("Walker")->GetTransform().Position().x;
    float crazyWalk = start - creature("CrazyWalker")->GetTransform().Position().x;
    EXPECT_GT(plainWalk, 0.5f);
    EXPECT_NEAR(crazyWalk, 2 * plainWalk, 0.3f * plainWalk) << "twice the speed";
    EXPECT_NEAR(creature("HealedPlant")->hp() - creature("HurtPlant")->hp(), 95, 2) << "healing over time";
    Creature* immune = creature("ImmuneZombie");
    EXPECT_TRUE(immune->IsPoisoned());
    EXPECT_LT(immune->hp(), 270) << "poison still ticks";
    // Three hits of 40 would leave 150, so the remaining hit points must lie between 150 and 270,
    // both excluded.
    EXPECT_GT(immune->hp(), 270 - 3 * 40) << "the hits themselves take nothing";
    const float holyLoss = 270 - creature("HolyTarget")->hp();
    const float plainLoss = 270 - creature("PlainTarget")->hp();
    EXPECT_GT(plainLoss, 0);
    EXPECT_FLOAT_EQ(holyLoss, 3 * plainLoss) << "holy damage added";
    EXPECT_FLOAT_EQ(creature("UndeadZombie")->hp(), 270) << "the hit points held";
    EXPECT_FLOAT_EQ(300 - creature("DeadlyVictim")->hp(), 4 * plainLoss) << "twice the area damage of 20";
    EXPECT_EQ(creature("LuckyPlant")->auraCount(), 1u);
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_TRUE(errors.empty()) << all;
}

}  // namespace
}  // namespace vorn::test
