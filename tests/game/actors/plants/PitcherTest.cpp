/*
 * Runs pult plants on a test lawn and checks whom they aim at, where their lobs land and which
 * projectile they hold. A test spawns the plant from its JSON template, adds targets and steps
 * frames, then reads the target pointer, the health lost or the logged sounds. The lawn has to
 * exist before anything is placed on it, so a test starts with MakeLawn, or with Restart, which
 * rebuilds the fixture and makes the lawn again.
 */
#include <gtest/gtest.h>

#include "engine/anim/MovieClip.h"
#include "game/actors/plants/Cornpult.h"
#include "game/actors/plants/Pitcher.h"
#include "game/actors/plants/Popcornpult.h"
#include "game/actors/projectiles/Butter.h"
#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/actors/projectiles/PultProjectile.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::Pitcher;

class PitcherTest : public ProjectileTest {
protected:
    // Gives null when the spawn fails or the object has no T.
    template <class T = Pitcher>
    T* Pult(const std::string& name, Vec2 at) {
        Object* o = Spawn("templates/plants/" + name + ".json", at);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A million points of health outlast a few seconds of hits, so the target is still there to be
    // read afterwards.
    Creature* Sturdy(Vec2 at, Camp camp = Camp::ZOMBIE) {
        Creature* c = Target(at, camp);
        c->maxHp = 1e6f;
        c->hp(1e6f);
        return c;
    }
    // Lets one test body hold several independent cases. Pointers to plants and targets made
    // before the call are dead after it, and the logs are emptied so that counts start again from
    // zero.
    void Restart() {
        TearDown();
        events.clear();
        messages.clear();
        SetUp();
        MakeLawn();
    }
};

TEST_F(PitcherTest, ItChoosesTheFirstEnemyInItsLaneAndDropsOneThatPassedIt) {
    struct Case {
        const char* what;
        Vec2 at;
        Camp camp;
        bool chosen;
    };
    // The last case stands 1.2 past this edge, just outside the reach of 1 that its label names.
    const float right = TestGeometry().right();
    const Case cases[] = {
        {"a zombie behind a plant ahead", Base(5, 2), Camp::ZOMBIE, true},
        {"a zombie in the next row", Base(5, 3), Camp::ZOMBIE, false},
        {"a plant ahead", Base(5, 2), Camp::PLANT, false},
        {"a zombie more than 1 right of the lawn", Vec2{right + 1.2f, Base(0, 2).y}, Camp::ZOMBIE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Pitcher* pult = Pult("Melonpult", Base(1, 2));
        ASSERT_NE(pult, nullptr);
        Sturdy(Base(3, 2), Camp::PLANT);  // lobs go over it
        Creature* target = Sturdy(c.at, c.camp);
        Frames(2);
        pult->DetectEnemy();
        // Covers both outcomes: a case that is not chosen may leave the pult with no target, but
        // not with this one.
        EXPECT_EQ(pult->attackTarget() == target, c.chosen);
    }

    // A target that walked past the pitcher is dropped at the throw and another is found.
    Restart();
    Pitcher* pult = Pult("Melonpult", Base(3, 2));
    Creature* first = Sturdy(Base(5, 2));
    Creature* second = Sturdy(Base(7, 2));
    Frames(2);
    pult->DetectEnemy();
    ASSERT_EQ(pult->attackTarget(), first);
    // Column 1 is behind the pult in column 3, while the second zombie in column 7 is still ahead.
    first->GetTransform().SetPosition(Vec3(Base(1, 2), 0));
    Frames(2);
    pult->Trigger_Throw();
    EXPECT_EQ(pult->attackTarget(), second);
    // One sound means the throw went on with the new target instead of being lost with the old
    // one.
    EXPECT_EQ(Logged("sound.start shoot"), 1);
}

TEST_F(PitcherTest, AMelonThrownAtAWalkerLandsOnItAndSplashesItsNeighbour) {
    MakeLawn();
    Pitcher* pult = Pult("Melonpult", Base(0, 2));
    game::BasicZombie* walker = Zombie(Base(6, 2));
    // Both values rise together, so the walker starts undamaged and maxHp minus hp is just what it
    // loses.
    walker->maxHp = walker->hp() + 1000;
    walker->hp(walker->maxHp);
    // The bystanders bound the splash around row 2: one 0.9 to the side, one a row up, one two
    // rows down.
    Creature* neighbour = Sturdy(Base(6, 2) + Vec2{0.9f, 0});
    Creature* nextRow = Sturdy(Base(6, 1));
    Creature* farRow = Sturdy(Base(6, 4));
    Frames(60 * 6);
    ASSERT_GT(Logged("sound.start shoot"), 0) << "it threw";
    EXPECT_GT(walker->maxHp - walker->hp(), 0) << "the lob met the walker where it walked to";
    EXPECT_GT(Lost(*neighbour), 0) << "the melon's splash reaches the next cell";
    EXPECT_GT(Lost(*nextRow), 0) << "and the rows either side";
    EXPECT_EQ(Lost(*farRow), 0);
    EXPECT_EQ(pult->attackTarget(), walker);
}

TEST_F(PitcherTest, ALobAlongTheTopRowArcsOverTheTopWall) {
    MakeLawn();
    Pult("Melonpult", Base(0, 0));
    // The wall that keeps angled shots on the lawn, just above its top edge.
    Build<BoxCollider>(
        "WallTop", Vec2{0, TestGeometry().top() + 0.8f},
        [](BoxCollider& box) {
            box.SetSize({30, 0.4f});
        },
        [](Object& o) { o.SetTag("Wall"); });
    Creature* target = Sturdy(Base(7, 0));
    // Ends at the first damage, or after six seconds, so a lob that never arrives fails below
    // instead of hanging the test.
    for (int i = 0; i < 60 * 6 && Lost(*target) == 0; ++i) Frames(1);
    EXPECT_GT(Lost(*target), 0);
}

TEST_F(PitcherTest, TheKernelPitchersButterStunsAndShowsInItsHand) {
    MakeLawn();
    auto* corn = Pult<game::Cornpult>("Cornpult", Base(0, 2));
    ASSERT_NE(corn, nullptr);
    // Butter every time after the first kernel.
    corn->randomProjectiles.resize(1);
    corn->randomProjectiles[0].SetPath("templates/projectiles/Butter.json");
    game::BasicZombie* walker = Zombie(Base(5, 2));
    walker->maxHp = 1e6f;
    walker->hp(1e6f);
    Frames(1);
    EXPECT_EQ(corn->GetTemplateProjectile()->Name(), "Kernel") << "the first throw is a kernel";
    corn->Start();  // the picker made again from the one-butter list
    corn->Trigger_PickNext();
    EXPECT_EQ(corn->GetTemplateProjectile()->Name(), "Butter");
    MovieClip* clip = corn->movieClip();
    const int ammo = clip->PartIndex("ammo");
    // The picture lookup below uses this index, so it must not be negative.
    ASSERT_GE(ammo, 0);
    EXPECT_EQ(clip->Asset()->pictures[static_cast<size_t>(clip->PartPicture(ammo))].name, "butter");
    // Stops in the first frame with a stun, so the timer is read while nearly full.
    for (int i = 0; i < 60 * 8 && walker->abnormalTimes.stun <= 0; ++i) Frames(1);
    EXPECT_GT(walker->abnormalTimes.stun, 4.5f) << "a butter hit stuns for five seconds";
    EXPECT_FALSE(walker->addOns().empty()) << "the splat sticks to the zombie";
}

TEST_F(PitcherTest, PopcornGrowsWithTheTimeOnTheLawn) {
    MakeLawn();
    auto* pop = Pult<game::Popcornpult>("Popcornpult", Base(0, 2));
    Frames(1);
    // Both thresholds are tried from each side: 59 is still small and 60 already medium, 119.5
    // still medium and 120 already large. Setting existTime directly saves running two minutes of
    // frames.
    const std::pair<float, const char*> stages[] = {
        {59, "PopcornSmall"}, {60, "PopcornMedium"}, {119.5f, "PopcornMedium"}, {120, "PopcornLarge"}};
    for (const auto& [seconds, name] : stages) {
        pop->existTime(seconds);
        EXPECT_EQ(pop->GetTemplateProjectile()->Name(), name) << seconds;
    }
}

}  // namespace
}  // namespace vorn::test
