/*
 * Flies lobbed, homing, knocking, stunning and emitting shots on the test lawn and checks their
 * paths and effects. A test builds its shot with the fixture's Shot, whose set-up lambda adjusts
 * the fields, then steps the scene with Frames, often in a loop that ends at the first damage Lost
 * reports. The frame limit in such a loop stops a miss from hanging the test; the expectation
 * after it then fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/projectiles/Butter.h"
#include "game/actors/projectiles/EmittingProjectile.h"
#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/actors/projectiles/PultProjectile.h"
#include "game/actors/projectiles/TrackingProjectile.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::Projectile;

class GuidedShotsTest : public ProjectileTest {
protected:
    // A walking zombie that has stopped nothing and keeps its hit points for the count.
    game::BasicZombie* Walker(Vec2 at) {
        game::BasicZombie* z = Zombie(at);
        // Lost is maxHp minus hp, so levelling the two here makes the count start at zero.
        if (z) z->maxHp = z->hp();
        return z;
    }
};

TEST_F(GuidedShotsTest, ALobLandsWhereAWalkerWillBe) {
    MakeLawn();
    game::BasicZombie* zombie = Walker(Base(6, 2));
    ASSERT_NE(zombie, nullptr);
    Frames(30);  // walking
    ASSERT_GT(zombie->GetMoveSpeed(), 0);
    const Vec2 muzzle = Base(1, 2) + Vec2{0.3f, 1};
    const Vec2 aimedAt = zombie->centerTop();
    auto* lob = Shot<game::PultProjectile>(muzzle, {0, 0}, Camp::PLANT, [](game::PultProjectile& p) {
        p.speed = 1;
        p.fixedRow(2);
    });
    // This sets the launch velocity from the walker's present position and pace, so it runs after
    // the 30 walking frames, at the same moment aimedAt is taken.
    game::PultProjectile::SetProjectilePhysicalProperty(*lob, muzzle, *zombie);
    EXPECT_FLOAT_EQ(lob->accelerationY, 9.8f);
    // The lead shortens the throw by a twelfth of the distance per unit of walking speed.
    const float d = aimedAt.x - muzzle.x;
    // With d = 6 and a lead speed of 1 the throw is 6 - 0.5 = 5.5 units, the flight time 0.5 *
    // sqrt(5.5), about 1.17 s, and the horizontal velocity about 4.7.
    const float lead = d + d / -12 * zombie->LobLeadSpeed();
    const float t = 0.5f * std::sqrt(lead);
    EXPECT_NEAR(lob->velocity().x, lead / t, 1e-4f);
    // The rise has to satisfy dy = vy * t - 4.9 * t * t under the pull of 9.8, hence the added 4.9
    // * t.
    EXPECT_NEAR(lob->velocity().y, (aimedAt.y - muzzle.y) / t + 4.9f * t, 1e-4f);
    for (int i = 0; i < 240 && Lost(*zombie) == 0; ++i) Frames(1);
    EXPECT_FLOAT_EQ(Lost(*zombie), 20) << "the lob meets the zombie where it walked to";

    // Nothing in the way: the lob lands on its row's ground line and goes.
    Creature* still = Target(Base(5, 0));
    auto* miss =
        Shot<game::PultProjectile>(Base(1, 0) + Vec2{0, 1}, {0, 0}, Camp::PLANT, [](game::PultProjectile& p) {
            p.speed = 1;
            p.fixedRow(0);
        });
    game::PultProjectile::SetProjectilePhysicalProperty(*miss, Base(1, 0) + Vec2{0, 1}, *still);
    // The Ref is taken while the shot lives; it reads null once the object is destroyed, when miss
    // itself can no longer be used.
    Ref<Object> missObject = &miss->Owner();
    Destroy(&still->Owner());
    Frames(120);
    EXPECT_EQ(missObject.Get(), nullptr);
}

TEST_F(GuidedShotsTest, ATrackingShotHomesInUntilItsTargetIsGone) {
    MakeLawn();
    // A target one row up: a straight shot would pass under it.
    Creature* target = Target(Base(6, 1));
    auto* homing =
        Shot<game::TrackingProjectile>(Lane(2, 2), {1, 0}, Camp::PLANT, [&](game::TrackingProjectile& p) {
            p.target = target;
            p.autoRotate = true;
            // The shot starts in row 2 and its target stands in row 1, so the row filter has to be
            // off for the hit to count.
            p.onlyHitEnemiesOnSameRow = false;
        });
    Frames(5);
    EXPECT_GT(homing->velocity().y, 0) << "turns up towards it";
    EXPECT_GT(homing->GetTransform().Rotation(), 0);
    for (int i = 0; i < 120 && Lost(*target) == 0; ++i) Frames(1);
    EXPECT_FLOAT_EQ(Lost(*target), 20);

    // Its target dies in flight: it flies on straight in the direction it had.
    Creature* doomed = Target(Base(7, 3));
    auto* orphan = Shot<game::TrackingProjectile>(Lane(2, 4), {1, 0}, Camp::PLANT,
                                                  [&](game::TrackingProjectile& p) { p.target = doomed; });
    Frames(5);
    doomed->hp(0);
    // One frame lets the shot react to the death before its heading is sampled; the ten frames
    // that follow must not change that vector at all.
    Frames(1);
    const Vec2 heading = orphan->velocity();
    Frames(10);
    EXPECT_EQ(orphan->velocity(), heading);
}

TEST_F(GuidedShotsTest, KnockBackPushesWalkersBackToTheLawnsEdgeAtMost) {
    MakeLawn();
    struct Case {
        const char* what;
        float x;
        bool immune;
        float expectedShift;
    };
    const float right = TestGeometry().right();
    // The push is 0.5 units, cut to what is left before the lawn's right edge: a zombie 0.2 units
    // from it moves min(0.5, 0.2) = 0.2.
    const Case cases[] = {
        {"mid-lawn", Base(4, 0).x, false, 0.5f},
        {"near the edge", right - 0.2f, false, 0.2f},
        {"immune", Base(4, 0).x, true, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BasicZombie* z = Walker({c.x, Base(0, row).y});
        z->immuneKnockBack = c.immune;
        // With walking off, the change in x comes from the push alone.
        z->willMove = false;
        Frames(1);
        const float before = X(*z);
        Shot(Vec2{before - 1.5f, Lane(0, row).y}, {1, 0}, Camp::PLANT,
             [](Projectile& p) { p.knockBack = true; });
        for (int i = 0; i < 60 && Lost(*z) == 0; ++i) Frames(1);
        EXPECT_GT(Lost(*z), 0);
        EXPECT_NEAR(X(*z) - before, c.expectedShift, 0.02f);
        ++row;
    }
    // A still creature that is no walker stays where it is.
    Creature* post = Target(Base(4, 4));
    Shot(Lane(2, 4), {1, 0}, Camp::PLANT, [](Projectile& p) { p.knockBack = true; });
    Frames(40);
    EXPECT_GT(Lost(*post), 0);
    EXPECT_FLOAT_EQ(X(*post), Base(4, 4).x);
}

TEST_F(GuidedShotsTest, ButterStunsAWalkerForFiveSecondsWhateverItsProtection) {
    MakeLawn();
    game::BasicZombie* z = Walker(Base(5, 2));
    z->abnormalStateAmmunity.stun = true;
    auto* butter = Shot<game::Butter>(Lane(3, 2), {1, 0}, Camp::PLANT, [](game::Butter& b) {
        b.fixedRow(2);
        b.splat.SetPath("templates/projectiles/ButterSplat.json");
    });
    for (int i = 0; i < 60 && Lost(*z) == 0; ++i) Frames(1);
    EXPECT_GT(Lost(*z), 0);
    EXPECT_NEAR(z->abnormalTimes.stun, game::Butter::kStunTime, 0.02f) << "less the frame it has worn off";
    EXPECT_EQ(z->speed(), 0);
    ASSERT_EQ(z->addOns().size(), 1u) << "the splat sticks to the zombie";
    EXPECT_EQ(z->addOns()[0]->Name().rfind("ButterSplat", 0), 0u);
    (void)butter;
}

TEST_F(GuidedShotsTest, AnEmittingShotShedsBehindAndBurstsIntoARing) {
    MakeLawn();
    Creature* target = Target(Base(6, 2));
    auto* emitter =
        Shot<game::EmittingProjectile>(Lane(3, 2), {1, 0}, Camp::PLANT, [](game::EmittingProjectile& e) {
            e.subProjectile.SetPath("templates/projectiles/Spike.json");
            // At 60 frames per second 0.3 s is 18 frames, so the check after frame 19 finds the
            // first shed shot, well before a second is due at frame 36.
            e.shootInterval = 0.3f;
            e.deathNovaCount = 4;
            e.subDamageScale = 0.5f;
            e.speed = 3;
        });
    Frames(19);  // one shed shot, just behind it
    std::vector<Projectile*> shots;
    for (Object* o : scene->RootObjects())
        if (o->Name().rfind("Spike", 0) == 0) shots.push_back(o->GetComponent<Projectile>());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LT(shots[0]->velocity().x, -0.99f) << "flies the other way";
    EXPECT_LT(X(*shots[0]), X(*emitter));
    EXPECT_FLOAT_EQ(shots[0]->damage[game::Element::Physical], 10);
    EXPECT_FLOAT_EQ(shots[0]->fixedDistanceToGround(), 1);
    for (int i = 0; i < 120 && Lost(*target) == 0; ++i) Frames(1);
    int ring = 0;
    // The loop stopped on the frame of the hit, so an age under 0.02 s, little more than one frame
    // of 1/60 s, picks the new ring and leaves out spikes shed earlier.
    for (Object* o : scene->RootObjects())
        if (o->Name().rfind("Spike", 0) == 0 && o->GetComponent<Projectile>()->camp == Camp::PLANT &&
            o->GetComponent<Projectile>()->existTime() < 0.02f)
            ++ring;
    EXPECT_EQ(ring, 4) << "a nova of four at the hit";
}

}  // namespace
}  // namespace vorn::test
