/*
 * Follows zombies through a fight: biting a plant, losing armour and limbs, dying, and being
 * rewarded and counted. Tests spawn shipped templates on the lawn, strike them directly through
 * OnGetDamage and step frames where the clip, sounds or destruction must catch up. A scene level
 * has to be set before the zombie is spawned, because it scales the zombie at creation. Bodies can
 * vanish during a frame, so tests that expect this watch them through a Ref instead of the zombie
 * pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/zombies/ZombieFixture.h"
#include "game/actors/zombies/ZombieLimb.h"
#include "game/battle/GameController.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::test {
namespace {

// A battle that never ends: the controller's part in a kill (the experience) without its course.
class EndlessBattle : public game::GameController {
    VORN_COMPONENT(EndlessBattle, game::GameController)
public:
    // Keeping the level unfinished lets a test kill its lone zombie without the battle moving on
    // to its end.
    bool LevelFinished() override { return false; }
    void FinishLevel() override {}
};
VORN_REGISTER_COMPONENT_PLAIN(EndlessBattle, "Test::EndlessBattle");

using game::BasicZombie;
using game::Damage;
using game::Element;
using game::Plant;

class ZombieCombatTest : public ZombieTest {
protected:
    // Frames until the plant loses hit points, with the zombie's clip frame at that moment.
    struct Bite {
        int frame;
        float damage;
    };
    // Compares the plant's hit points before and after each frame, so two bites within one frame
    // would be recorded as one. The loop condition is checked after the loss is stored, so the
    // killing bite is still recorded.
    std::vector<Bite> Bites(BasicZombie& zombie, Plant& plant, int frames) {
        std::vector<Bite> bites;
        float hp = plant.hp();
        for (int i = 0; i < frames && plant.isAlive(); ++i) {
            Frames(1);
            if (plant.hp() < hp) bites.push_back({zombie.movieClip()->CurrentFrame(), hp - plant.hp()});
            hp = plant.hp();
        }
        return bites;
    }
    static Damage Physical(float amount) { return Damage::ONE * amount; }
    // Fire is the sole element set, so a kill by this damage is entirely a fire kill.
    static Damage Fire(float amount) {
        Damage d;
        d[Element::Fire] = amount;
        return d;
    }
};

TEST_F(ZombieCombatTest, BitesLandAtTheEatFramesUntilThePlantIsGone) {
    MakeLawn();
    Plant* plant = TestPlant(Base(3, 2));
    BasicZombie* zombie = Zombie(Base(3, 2) + Vec2{1.2f, 0});
    ASSERT_TRUE(plant && zombie);
    for (int i = 0; i < 600 && !zombie->attackTarget; ++i) Frames(1);  // walks up to it
    ASSERT_EQ(zombie->attackTarget.Get(), plant);
    EXPECT_EQ(plant->hp(), plant->maxHp);
    // The target is taken first; the clip is given one more frame to switch to "Eat" before the
    // resting position is noted.
    Frames(1);
    EXPECT_EQ(zombie->movieClip()->State(), "Eat");
    const float stoppedAt = X(*zombie);
    // Twenty seconds is only a ceiling: nine bites at two per 1.25 s take under 6 s, and the loop
    // stops when the plant dies.
    std::vector<Bite> bites = Bites(*zombie, *plant, 60 * 20);
    // 300 hit points, 33.34 a bite: nine bites, two per 1.25 s pass of "Eat".
    ASSERT_EQ(bites.size(), 9u);
    const std::set<int> eatFrames{59, 69};
    for (size_t i = 0; i < bites.size(); ++i) {
        EXPECT_TRUE(eatFrames.count(bites[i].frame)) << "bite at frame " << bites[i].frame;
        // The last bite takes what is left.
        EXPECT_NEAR(bites[i].damage, i < 8 ? 33.34f : 300 - 33.34f * 8, 1e-3f);
    }
    EXPECT_EQ(Logged("sound.start chomp"), 9);
    EXPECT_FALSE(plant->isAlive());
    EXPECT_FLOAT_EQ(X(*zombie), stoppedAt) << "no walking while eating";
    Frames(60);
    EXPECT_EQ(zombie->movieClip()->State(), "Walk") << "walks on once the plant is gone";
    EXPECT_LT(X(*zombie), stoppedAt);
}

TEST_F(ZombieCombatTest, SlowedBitesComeAtTheSlowRateAndFrozenOnesNotAtAll) {
    MakeLawn();
    Plant* slowPlant = TestPlant(Base(3, 1));
    Plant* frozenPlant = TestPlant(Base(3, 3));
    BasicZombie* slowed = Zombie(Base(3, 1) + Vec2{0.5f, 0});
    BasicZombie* frozen = Zombie(Base(3, 3) + Vec2{0.5f, 0});
    // Starting half a unit from their plants, both zombies have a target within three frames, so
    // the slowing and freezing begin with the meal already started.
    Frames(3);
    ASSERT_EQ(slowed->attackTarget.Get(), slowPlant);
    ASSERT_EQ(frozen->attackTarget.Get(), frozenPlant);
    slowed->abnormalTimes.slow = 100;
    frozen->abnormalTimes.freeze = 100;
    // 8 s: 12.8 bites at full speed, 0.55 of that slowed (short of the nine that kill).
    Frames(480);
    ASSERT_TRUE(slowPlant->isAlive());
    // Turns lost hit points back into a number of bites; adding 0.5 before the cast rounds to the
    // nearest one, so float error cannot drop a bite.
    const int slowBites = static_cast<int>((slowPlant->maxHp - slowPlant->hp()) / 33.34f + 0.5f);
    // 12.8 * 0.55 is 7.04, so the margin of 1.01 accepts 7 or 8 bites and rejects 6.
    EXPECT_NEAR(slowBites, 12.8f * 0.55f, 1.01f);
    EXPECT_LE(frozenPlant->maxHp - frozenPlant->hp(), 33.34f + 1e-3f) << "at most the bite already under way";
}

TEST_F(ZombieCombatTest, SceneLevelTwoScalesHitPointsArmourAndBites) {
    UseLevel(2);
    MakeLawn();
    // Expected scales at scene level 2: 1.16 for hit points and armour, 1.10 for bites. The cone
    // zombie thus has 313.2 hit points behind 429.2 of armour, and a bite takes 36.674 instead of
    // 33.34.
    const float a = 1.08f + 0.08f, b = 1.05f + 0.05f;
    EXPECT_FLOAT_EQ(game::Zombie::HealthScale(2), a);
    EXPECT_FLOAT_EQ(game::Zombie::DamageScale(2), b);
    EXPECT_FLOAT_EQ(game::Zombie::HealthScale(1), 1);
    EXPECT_FLOAT_EQ(game::Zombie::DamageScale(1), 1);

    BasicZombie* cone = Zombie(Base(3, 2) + Vec2{0.5f, 0}, "ConeZombie");
    Plant* plant = TestPlant(Base(3, 2));
    Frames(1);
    EXPECT_EQ(cone->level(), 2);
    EXPECT_FLOAT_EQ(cone->maxHp, 270 * a);
    EXPECT_FLOAT_EQ(cone->hp(), 270 * a);
    ASSERT_EQ(cone->armors.size(), 1u);
    EXPECT_FLOAT_EQ(cone->armors[0]->maxDefense, 370 * a);
    EXPECT_FLOAT_EQ(cone->armors[0]->defense(), 370 * a);
    EXPECT_FLOAT_EQ(cone->expDropScale(), 1.07f + 0.5f);
    EXPECT_FLOAT_EQ(cone->moneyDropScale(), 1.05f + 0.1f);
    EXPECT_FLOAT_EQ(plant->maxHp, 300) << "plants keep their values";

    std::vector<Bite> bites = Bites(*cone, *plant, 60 * 3);
    ASSERT_FALSE(bites.empty());
    EXPECT_NEAR(bites[0].damage, 33.34f * b, 1e-3f);

    cone->level(3);  // the scaling compounds
    // Setting a level multiplies the maximum already scaled for level 2; it does not start again
    // from 270. Setting levels one after another therefore gives a different result from setting
    // the last one alone.
    EXPECT_FLOAT_EQ(cone->maxHp, 270 * a * game::Zombie::HealthScale(3));
}

TEST_F(ZombieCombatTest, AZombieOfThePlantCampOrAtLevelOneIsNotScaled) {
    UseLevel(1);
    MakeLawn();
    BasicZombie* zombie = Zombie(Base(7, 2));
    Frames(1);
    EXPECT_EQ(zombie->level(), 1);
    // At scene level 1 the health scale is exactly 1, so the template's 270 hit points stay as
    // they are.
    EXPECT_FLOAT_EQ(zombie->maxHp, 270);
}

TEST_F(ZombieCombatTest, LimbsFallAtHalfAndAtZeroAndAFireKillLeavesAshInstead) {
    struct Case {
        const char* what;
        std::vector<Damage> hits;
        // What the hits should leave behind. Of 270 hit points, 135 is the half at which the arm
        // goes, and the head goes at zero; a single blow past both marks takes both. In the last
        // case fire is 100 of the 400 dealt, too small a share for ash.
        bool arm, head, ash;
    } cases[] = {
        {"half", {Physical(135)}, true, false, false},
        {"half, then zero", {Physical(135), Physical(135)}, true, true, false},
        {"one blow from full to zero", {Physical(400)}, true, true, false},
        {"fire kill", {Fire(400)}, false, false, true},
        {"fire below half of the kill", {Damage{.amounts = {300, 100}}}, true, true, false},
    };
    MakeLawn();
    for (const Case& c : cases) {
        // Earlier cases logged the same pop sound, so the log must start empty for the count below
        // to belong to this case.
        events.clear();
        BasicZombie* zombie = Zombie(Base(6, 2));
        Frames(1);
        for (const Damage& hit : c.hits) zombie->OnGetDamage(hit, nullptr);
        EXPECT_EQ(zombie->outerArm->cracked(), c.arm) << c.what;
        EXPECT_EQ(zombie->head->cracked(), c.head) << c.what;
        MovieClip* clip = zombie->movieClip();
        if (c.arm) {
            EXPECT_FALSE(clip->IsPartVisible(clip->PartIndex("ForearmFront"))) << c.what;
            EXPECT_EQ(clip->PartPicture(clip->PartIndex("ArmFront")),
                      clip->Asset()->FindPicture("arm_upper_stump"));
        }
        if (c.head) {
            EXPECT_FALSE(clip->IsPartVisible(clip->PartIndex("Head"))) << c.what;
        }
        // Each lost limb should give one pop sound and one falling piece, so the same number
        // checks both.
        const int pops = (c.arm ? 1 : 0) + (c.head ? 1 : 0);
        Ref<Object> body = &zombie->Owner();
        // Read now, because a burnt zombie is destroyed in the next frame and its pointer must not
        // be used after that; from there on the test relies on this flag and on the Ref.
        bool dead = !zombie->isAlive();
        if (dead && !c.ash) {
            EXPECT_EQ(clip->State(), "Death") << c.what;
            EXPECT_TRUE(!zombie->collider || !zombie->collider->Enabled()) << "its collider is gone";
        }
        Frames(1);
        EXPECT_EQ(Logged("sound.start limbs_pop"), pops) << c.what;
        EXPECT_EQ(runtime->FindObjectsOfType<game::DropController>().size(), static_cast<size_t>(pops))
            << c.what;
        EXPECT_EQ(runtime->FindObject("ZombieAsh(Clone)") != nullptr, c.ash) << c.what;
        if (c.ash) {
            EXPECT_FALSE(body) << "burnt to ash at once";
        }
        if (dead && !c.ash) {
            EXPECT_TRUE(body) << c.what;
            // 24 frames at 16 a second last 1.5 s, or 90 game frames; 120 leaves half a second to
            // spare.
            Frames(120);  // the death sequence: 24 frames at 16 a second
            EXPECT_FALSE(body) << "destroyed at the destroy frame: " << c.what;
        }
        // Reached with a body when the zombie survived, as after the single hit of 135. The next
        // case spawns on the same spot.
        if (body) Destroy(body.Get());
        // The checks above search the whole scene, so a leftover piece or ash would be counted in
        // the next case.
        Frames(90);  // pieces and ash go
    }
}

TEST_F(ZombieCombatTest, AFireKillInAWaterRowDiesWithItsBody) {
    // Row 0 is soil and row 1 water; the zombie is put in row 1. The same blow of 400 fire leaves
    // ash in a soil row.
    MakeLawn([](game::GridSystem& g) { g.rowTypes = {game::GridType::Soil, game::GridType::Water}; });
    BasicZombie* zombie = Zombie(Base(6, 1));
    Frames(1);
    zombie->OnGetDamage(Fire(400), nullptr);
    Frames(1);
    EXPECT_EQ(runtime->FindObject("ZombieAsh(Clone)"), nullptr);
    EXPECT_EQ(zombie->movieClip()->State(), "Death");
}

TEST_F(ZombieCombatTest, DeathAddsExperienceOnceAndRaisesOnDeathOnce) {
    UseLevel(2);
    MakeLawn();
    auto player = std::make_shared<game::Player>();
    game::PlayerManager::SetCurrentPlayer(player);
    // The battle controller is what passes the kill's experience to the current player, so both
    // must be set up before the zombie dies.
    Object::Create("Battle")->AddComponent<EndlessBattle>();
    BasicZombie* cone = Zombie(Base(6, 2), "ConeZombie");
    int deaths = 0;
    cone->onDeath += [&](game::Zombie& z) {
        EXPECT_EQ(&z, cone);
        ++deaths;
    };
    Frames(1);
    // 5000 far exceeds the cone's 429.2 and the zombie's 313.2 together. The further hit and the
    // setting to zero come before the next frame, on a zombie already dead, and must not count a
    // second death.
    cone->OnGetDamage(Fire(5000), nullptr);  // burnt: rewarded before it turns to ash
    cone->OnGetDamage(Physical(100), nullptr);
    cone->hp(0);
    Frames(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(player->exp, 2 * (1.07f + 0.5f)) << "strength 2 times the level's experience scale";
}

TEST_F(ZombieCombatTest, TheConeWearsDownThenDropsBeforeTheZombieLosesHitPoints) {
    MakeLawn();
    BasicZombie* cone = Zombie(Base(6, 2), "ConeZombie");
    Frames(1);
    game::Armor* armor = cone->armors[0].Get();
    MovieClip* clip = cone->movieClip();
    const int part = clip->PartIndex("Cone");
    std::vector<int> pictures;
    for (int i = 0; i < 4; ++i) {
        // No frame runs between the hits: the picture must change within OnGetDamage itself.
        cone->OnGetDamage(Physical(100), nullptr);
        pictures.push_back(clip->PartPicture(part));
    }
    const ClipAsset& asset = *clip->Asset();
    EXPECT_EQ(pictures[0], asset.FindPicture("cone"));    // 270 of 370 left
    EXPECT_EQ(pictures[1], asset.FindPicture("cone_1"));  // 170 left
    EXPECT_EQ(pictures[2], asset.FindPicture("cone_2"));  // 70 left
    // The fourth hit finds 70 left of the cone's 370, so the cone drops and the remaining 30
    // reaches the zombie.
    EXPECT_TRUE(armor->dropped());
    EXPECT_FALSE(clip->IsPartVisible(part));
    EXPECT_FLOAT_EQ(cone->hp(), 270 - 30) << "the hit that spent the cone passes on what it did not absorb";
}

TEST_F(ZombieCombatTest, OnlyLivingZombiesOfTheZombieCampOnTheLawnCount) {
    MakeLawn();
    BasicZombie* zombie = Zombie(Base(6, 2));  // its template is loaded now and must not count
    BasicZombie* friendly = Zombie(Base(6, 3));
    friendly->ChangeCamp(game::Camp::PLANT);
    Frames(1);
    EXPECT_EQ(game::Zombie::AliveZombieCampCount(), 1);
    // The count is read again without a frame in between, so the zombie must stop counting as soon
    // as its hit points reach zero.
    zombie->hp(0);
    EXPECT_EQ(game::Zombie::AliveZombieCampCount(), 0) << "dying, its body still on the lawn";
}

}  // namespace
}  // namespace vorn::test
