/*
 * Checks how a mower is set off, whom it hits, what ends its run and how talents change it.
 * Builders put kinematic bodies with trigger boxes on a test grid, and a test starts a run by
 * placing a creature on the mower and stepping a few frames. Results are read from hit points,
 * from suns left behind and from a Ref to the mower's object, which turns empty once the object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/SunProducer.h"
#include "game/battle/LawnMower.h"
#include "game/battle/ZombieSpawner.h"
#include "game/lawn/LawnLayers.h"
#include "game/rules/profiles/PlayerManager.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::Element;
using game::LawnMower;

// A mower at the left end of row 2 of the test grid (x from −5), the spawn line at x = 9, and
// creatures that stand still where they are put.
class LawnMowerTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
        Build<game::ZombieSpawner>("Spawner", {}, [](game::ZombieSpawner& s) { s.zombieSpawnX = 9; });
    }

    // The default 1000 damage kills a default creature of 500 and leaves one of 1500 with 500. The
    // box is 0.8 wide and rests on the row's ground line, so at x = −5.6 it covers −6.0 to −5.2.
    LawnMower* MakeMower(int row = 2, float physical = 1000) {
        return Build<LawnMower>(
            "Mower", {-5.6f, TestGeometry().GetBaseY(row)},
            [&](LawnMower& m) {
                m.damage = game::Damage::Of(Element::Physical, physical);
                m.shadowSize = 0;
            },
            [](Object& o) {
                o.SetLayer(game::LawnLayers::AreaLayer());
                o.AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
                auto* box = o.AddComponent<BoxCollider>();
                box->SetSize({0.8f, 0.8f});
                box->SetOffset({0, 0.4f});
                box->SetTrigger(true);
            });
    }
    // The more callback runs last and can override the values set before it. It is tested first
    // because calling an empty std::function throws.
    Creature* MakeCreature(Vec2 at, Camp camp = Camp::ZOMBIE, float maxHp = 500,
                           std::function<void(Creature&)> more = {}) {
        return Build<Creature>(
            "Creature", at,
            [&](Creature& c) {
                c.camp = camp;
                c.maxHp = maxHp;
                c.shadowSize = 0;
                if (more) more(c);
            },
            [](Object& o) {
                o.AddComponent<Rigidbody>()->SetBodyType(BodyType::Kinematic);
                auto* box = o.AddComponent<BoxCollider>();
                box->SetSize({0.5f, 1.4f});
                box->SetOffset({0, 0.7f});
                box->SetTrigger(true);
            });
    }
    // The box is 20 high and centred on y = 0, so one wall crosses the rows both above and below
    // the middle. With a width of 0.5 its near face lies 0.25 left of x.
    Object* MakeWall(float x) {
        runtime->BeginBuild();
        Object* wall = Object::Create("Wall");
        wall->SetTag("Wall");
        wall->GetTransform().SetPosition({x, 0, 0});
        wall->AddComponent<BoxCollider>()->SetSize({0.5f, 20});
        runtime->EndBuild();
        return wall;
    }
    // Just right of a mower's middle, so a creature put there touches it.
    static Vec2 AtMower(int row) { return {-5.4f, TestGeometry().GetBaseY(row)}; }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a
    // product such as 4.8 * 60 that lands just under 288 does not lose one.
    void Seconds(double s) { runtime->StepFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(LawnMowerTest, RunsOnceAlongItsRowAndHitsEveryEnemyItTouchesOnce) {
    LawnMower* mower = MakeMower();
    // The raw mower pointer dangles once the mower is gone, so its end is checked through this
    // Ref.
    Ref<Object> mowerObject(&mower->Owner());
    Creature* first = MakeCreature(Base(1, 2));
    Creature* second = MakeCreature(Base(6, 2), Camp::ZOMBIE, 1500);
    Creature* above = MakeCreature(Base(3, 1));
    Creature* friendly = MakeCreature(Base(4, 2), Camp::PLANT);
    Seconds(1);
    EXPECT_FALSE(mower->trigged()) << "nothing has touched it yet";
    first->GetTransform().SetPosition(AtMower(2));  // walks into it
    // Stops at the first frame in which the mower is set off, so the check after it sees the
    // creature right after that contact. Ten frames without contact fail the test.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 10 && !mower->trigged(); ++i) runtime->StepFrames(1);
        return mower->trigged();
    }());
    EXPECT_FALSE(first->isAlive()) << "the zombie that set it off is hit on that contact";
    Seconds(2.5);
    EXPECT_FLOAT_EQ(second->hp(), 500) << "one hit of 1000 as it passes";
    EXPECT_FLOAT_EQ(above->hp(), 500) << "the row above is out of reach";
    EXPECT_FLOAT_EQ(friendly->hp(), 500) << "its own camp is never hit";
    // About 3.1 s have passed since the trigger, less than the five seconds a mower may drive, so
    // it is the spawn line at x = 9 that removes it here.
    Seconds(0.6);
    EXPECT_FALSE(mowerObject) << "gone past the spawn line";
}

TEST_F(LawnMowerTest, DrivesAtMostFiveSecondsAndReachesRowsAsFarAsTheCreatureAllows) {
    LawnMower* mower = MakeMower();
    Ref<Object> mowerObject(&mower->Owner());
    // The mower stands in row 2 and the creature in row 1, one row apart, which one extra row just
    // covers. Once its offset is lowered to −0.5, the 1.4 high box spans from 1.2 below the
    // creature's ground line to 0.2 above it.
    Creature* reaching =
        MakeCreature(AtMower(1), Camp::ZOMBIE, 500, [](Creature& c) { c.extraReachableRows = 1; });
    // The collider of the row-1 creature reaches down into the mower's box.
    reaching->GetComponent<BoxCollider>()->SetOffset({0, -0.5f});
    runtime->StepFrames(3);
    ASSERT_TRUE(mower->trigged()) << "a creature of the next row with one extra row is in reach";
    EXPECT_FLOAT_EQ(reaching->hp(), 0);
    // Slowed down: a mower is gone after 5 s whether or not it got anywhere.
    mower->GetComponent<Rigidbody>()->SetVelocity({0.5f, 0});
    // At 0.5 units a second the mower covers about 2.5 units in its whole time and stays far from
    // the spawn line, so only the time limit can end it. The two waits bracket that limit: 4.8 s
    // is short of it, 5.1 s is past it.
    Seconds(4.8);
    EXPECT_TRUE(mowerObject);
    Seconds(0.3);
    EXPECT_FALSE(mowerObject);
}

TEST_F(LawnMowerTest, AWallEndsARunningMower) {
    MakeWall(0);
    LawnMower* mower = MakeMower(3);
    Ref<Object> mowerObject(&mower->Owner());
    MakeWall(0);
    MakeCreature(AtMower(3));
    runtime->StepFrames(3);
    ASSERT_TRUE(mower->trigged());
    // The mower's right edge starts at −5.2 and the wall's near face is at −0.25, about 5 units
    // away. The wait stays well under the five second limit, so time alone cannot remove the
    // mower.
    Seconds(1.5);
    EXPECT_FALSE(mowerObject) << "ran into the wall at x = 0 after about a second";
}

TEST_F(LawnMowerTest, TheTalentBonusScalesTheElementsButNotTheStateTimes) {
    auto player = std::make_shared<game::Player>();
    player->talantTree.lawnmowerDamageBonus = 0.5f;
    // The player is made current before the mower is built, so the bonus is there from the mower's
    // first moment. A bonus of 0.5 turns 1000 into 1000 * 1.5 = 1500, while the freeze time of 3
    // stays 3.
    game::PlayerManager::SetCurrentPlayer(player);
    LawnMower* mower = Build<LawnMower>("Mower", {-5.6f, TestGeometry().GetBaseY(2)}, [](LawnMower& m) {
        m.damage = {.amounts = {1000}, .freezeTime = 3};
        m.shadowSize = 0;
    });
    runtime->StepFrames(1);
    EXPECT_FLOAT_EQ(mower->damage[Element::Physical], 1500);
    EXPECT_FLOAT_EQ(mower->damage.freezeTime, 3);
}

TEST_F(LawnMowerTest, WithTheSolarTalentEachKillOfAPlantMowerLeavesASunPoppingOutOfIt) {
    // Each later case changes one thing from the first: a victim of 5000 survives the hit of 1000,
    // the talent is missing, or the mower belongs to the zombie camp.
    struct Case {
        bool talent;
        Camp mowerCamp;
        float creatureHp;
        int suns;
    };
    for (Case c : {Case{true, Camp::PLANT, 500, 1}, Case{true, Camp::PLANT, 5000, 0},
                   Case{false, Camp::PLANT, 500, 0}, Case{true, Camp::ZOMBIE, 500, 0}}) {
        auto player = std::make_shared<game::Player>();
        if (c.talent) player->talantTree.PointNode(std::string(game::TalentTree::kSolarLawnmower) + ".S");
        game::PlayerManager::SetCurrentPlayer(player);
        LawnMower* mower = MakeMower();
        mower->camp = c.mowerCamp;
        mower->killSun.SetPath("templates/sun/KillSun.json");
        // The victim takes the camp opposite to the mower's, so it is an enemy in the last case
        // too and the missing sun there is down to the mower's camp.
        Creature* victim =
            MakeCreature(AtMower(2), c.mowerCamp == Camp::PLANT ? Camp::ZOMBIE : Camp::PLANT, c.creatureHp);
        runtime->StepFrames(3);
        std::vector<game::Sun*> suns;
        runtime->Instances().ForEach(InstanceRegistry::KindId<game::Sun>(),
                                     [&](Component& s) { suns.push_back(static_cast<game::Sun*>(&s)); });
        // Fatal on a wrong count, because suns[0] is read below.
        ASSERT_EQ(static_cast<int>(suns.size()), c.suns) << c.talent << " " << c.creatureHp;
        if (c.suns) {
            auto* drop = suns[0]->Owner().GetComponent<game::DropController>();
            ASSERT_NE(drop, nullptr);
            EXPECT_FLOAT_EQ(drop->dropY, TestGeometry().GetBaseY(2)) << "back to the mower's height";
            EXPECT_FLOAT_EQ(drop->lifeAfterDrop, game::SunProducer::kLyingTime);
            Destroy(&suns[0]->Owner());
        }
        // The lawn is emptied and a frame stepped before the next case, as a leftover creature or
        // sun would spoil its count.
        Destroy(&mower->Owner());
        Destroy(&victim->Owner());
        runtime->StepFrames(1);
    }
}

}  // namespace
}  // namespace vorn::test
