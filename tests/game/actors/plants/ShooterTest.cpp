/*
 * Spawns shooters and torchwoods from the shipped templates on a test lawn, steps frames at 60 a
 * second and counts what comes out. The first two tests leave the shooter to find an enemy by
 * itself and judge it by the volley count, the third calls ShootOnce directly, and the last sends
 * a lone pea past two stumps. A template or field is set before the frames that depend on it are
 * stepped, since the plants act only while frames run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SpriteRenderer.h"
#include "game/actors/plants/Shooter.h"
#include "game/actors/plants/ShooterFixture.h"
#include "game/actors/plants/Torchwood.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Projectile;
using game::Shooter;

class ShooterTest : public ShooterFixture {
protected:
    // Gives null both when the spawn fails and when the template has no Shooter, so one check by
    // the caller covers both.
    Shooter* Sprout(Vec2 at) {
        Object* o = Spawn("templates/plants/BeanSprout.json", at);
        return o ? o->GetComponent<Shooter>() : nullptr;
    }
};

// The shooter stands at column 1, so column 4 is three cells ahead and inside a range of 4, while
// column 6 is five ahead and outside it. The cases that expect no shot follow one that shoots, so
// they also rely on Restart bringing the volley count back to zero.
TEST_F(ShooterTest, ItShootsOnlyAtEnemiesInItsLaneAndRange) {
    struct Case {
        const char* what;
        Vec2 at;
        Camp camp;
        bool shoots;
    };
    const float right = TestGeometry().right();
    const Case cases[] = {
        {"a zombie three cells ahead", Base(4, 2), Camp::ZOMBIE, true},
        {"a zombie five cells ahead, beyond its range of four", Base(6, 2), Camp::ZOMBIE, false},
        {"a zombie in the next row", Base(3, 3), Camp::ZOMBIE, false},
        {"a plant in its lane", Base(3, 2), Camp::PLANT, false},
        {"a zombie behind it", Base(0, 2), Camp::ZOMBIE, false},
        {"a zombie more than 1 right of the lawn", Vec2{right + 1.2f, Base(0, 2).y}, Camp::ZOMBIE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Shooter* sprout = Sprout(Base(1, 2));
        ASSERT_NE(sprout, nullptr);
        sprout->maxShootDistance = 4;
        game::Creature* target = Target(c.at, c.camp);
        // Both the maximum and the current hp are raised, so the target outlives five seconds of
        // peas and stays a valid enemy to the end.
        target->maxHp = 1e6f;
        target->hp(1e6f);
        Frames(60 * 5);
        EXPECT_EQ(Volleys() > 0, c.shoots);
        EXPECT_EQ(sprout->movieClip()->State() == "Shoot" || Volleys() > 0, c.shoots);
    }
}

TEST_F(ShooterTest, IdleCyclesSpaceTheVolleys) {
    // A pass of "Idle" takes 23 frames at 24 a second, one of "Shoot" 11: one idle pass
    // between volleys (a volley every 1.417 s), or none (every 0.458 s).
    for (int idle : {1, 0}) {
        SCOPED_TRACE(idle);
        Restart();
        Shooter* sprout = Sprout(Base(1, 2));
        sprout->shootIdleTimes = idle;
        game::Creature* target = Target(Base(5, 2));
        target->maxHp = 1e6f;
        target->hp(1e6f);
        // With one idle pass the cycle is 23 + 11 = 34 clip frames, 34 / 24 = 1.417 s, which is 85
        // steps at 60 a second.
        Frames(85);  // the first idle pass has ended, and the first volley is out
        const int first = Volleys();
        Frames(60 * 10);
        EXPECT_EQ(first, 1);
        // Ten seconds hold 10 / 1.417 = 7 volleys with one idle pass and 10 / 0.458 = 22 with
        // none. The margin of 1 allows for where in the cycle the count starts.
        EXPECT_NEAR(Volleys() - first, idle == 1 ? 7 : 22, 1);
        // The enemy leaves: the shooter goes back to idling and checks at each pass's end.
        Destroy(&target->Owner());
        // Three seconds let a volley already under way finish before the count is taken, so any
        // later rise would be a new one.
        Frames(60 * 3);
        const int after = Volleys();
        Frames(60 * 5);
        EXPECT_EQ(Volleys(), after);
        EXPECT_EQ(sprout->movieClip()->CurrentSequence(), "Idle");
    }
}

TEST_F(ShooterTest, FansAndTheRandomPicker) {
    using Angles = std::vector<float>;
    // The count is of pairs beside the straight shot, so n gives 2n + 1 angles: 1, 3, 5 and 7
    // here. The step narrows as the fan grows.
    EXPECT_EQ(Shooter::FanAngles(0), (Angles{0}));
    EXPECT_EQ(Shooter::FanAngles(1), (Angles{0, 30, -30}));
    const Angles two = Shooter::FanAngles(2);
    const Angles three = Shooter::FanAngles(3);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_NEAR(two[3], 48, 1e-4f);
    ASSERT_EQ(three.size(), 7u);
    EXPECT_NEAR(three[1], 18, 1e-4f);
    EXPECT_NEAR(three[5], 54, 1e-4f);

    MakeLawn();
    Shooter* sprout = Sprout(Base(1, 2));
    sprout->extraProjectileCount = 1;
    sprout->randomProjectiles.resize(2);
    sprout->randomProjectiles[0].SetPath("templates/projectiles/Pea.json");
    sprout->randomProjectiles[1].SetPath("templates/projectiles/FrostPea.json");
    Frames(1);
    // Every two shots are one of each: the picker empties its bag before refilling it.
    for (int pair = 0; pair < 4; ++pair) {
        // A set of two names means the two shots differed. A picker choosing freely between two
        // templates would pass one pair half the time, but four in a row only once in 16 runs.
        std::set<std::string> names;
        names.insert(sprout->ShootOnce(Lane(1, 2), 0)->Owner().Name());
        names.insert(sprout->ShootOnce(Lane(1, 2), 0)->Owner().Name());
        EXPECT_EQ(names.size(), 2u);
    }
    Projectile* angled = sprout->ShootOnce(Lane(1, 2), 30);
    EXPECT_FALSE(angled->onlyHitEnemiesOnSameRow) << "an angled shot hits every row it crosses";
    EXPECT_NEAR(angled->fixedDistanceToGround(), Lane(1, 2).y - TestGeometry().GetBaseY(2), 1e-4f);
    // The sine of 30 degrees is 0.5, so the velocity checked here is a direction of length 1.
    EXPECT_NEAR(angled->velocity().y, 0.5f, 1e-4f);
    EXPECT_EQ(angled->camp, Camp::PLANT);

    // A template that is no projectile is refused by name and leaves nothing behind.
    sprout->randomProjectiles.clear();
    Shooter* misfit = Sprout(Base(1, 4));
    misfit->projectile.SetPath("templates/fx/PeaSplat.json");
    Frames(1);
    // Counted after the misfit's first frame, so whatever the plant adds on starting is already
    // included.
    const size_t before = scene->RootObjects().size();
    EXPECT_EQ(misfit->ShootOnce(Lane(1, 4), 0), nullptr);
    // Destruction can be pending until a later step, so a frame passes before the objects are
    // counted again.
    Frames(1);
    EXPECT_EQ(Count("'PeaSplat' is no projectile"), 1);
    EXPECT_EQ(scene->RootObjects().size(), before);
}

TEST_F(ShooterTest, ATorchwoodIgnitesEachPeaOnce) {
    MakeLawn();
    Object* first = Spawn("templates/plants/Torchwood.json", Base(3, 2));
    Spawn("templates/plants/Torchwood.json", Base(5, 2));
    ASSERT_NE(first, nullptr);
    Object* source = AssetCache::Of(*runtime).Template("templates/projectiles/Pea.json");
    // Placed at the muzzle height of row 2 without a shooter, so no other pea can blur the result.
    Projectile* pea = Instantiate(*source, Vec3(Lane(1, 2), 0))->GetComponent<Projectile>();
    Frames(30);  // through the first stump
    EXPECT_EQ(pea->Owner().Tag(), "Untagged");
    EXPECT_FLOAT_EQ(pea->damage[game::Element::Fire], 20);
    EXPECT_FLOAT_EQ(pea->damage[game::Element::Physical], 20);
    EXPECT_EQ(pea->explosion.Path(), "templates/fx/FireSplat.json");
    EXPECT_FALSE(pea->Owner().GetComponent<SpriteRenderer>()->Enabled()) << "the green look is hidden";
    ASSERT_EQ(pea->Owner().Children().size(), 1u);
    EXPECT_EQ(pea->Owner().Children()[0]->Name(), "Flame");
    Frames(30);  // and through the second
    EXPECT_FLOAT_EQ(pea->damage[game::Element::Fire], 20) << "the second stump adds nothing";
    // A second lighting would show here as a second flame child, even if the damage had stayed the
    // same.
    EXPECT_EQ(pea->Owner().Children().size(), 1u);
}

}  // namespace
}  // namespace vorn::test
