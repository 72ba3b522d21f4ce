/*
 * Checks the rules a plain shot follows: whom it hits, when its trigger opens, how its damage
 * spreads and what ends its flight. A test places creatures with Target, fires with Shot, lets
 * Frames run the simulation and reads the damage through Lost. A shot may be destroyed during
 * those frames, so tests that expect its end hold a Ref to its object and compare that with null.
 * The numbers rest on 20 points of damage, a default speed of 6 units per second and 60 frames per
 * second.
 */
#include <gtest/gtest.h>

#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/actors/projectiles/PultProjectile.h"
#include "game/lawn/Fx.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::test {
namespace {

using game::Camp;
using game::Creature;
using game::Projectile;

int Live(const char* name, Scene& scene) {
    int n = 0;
    // Objects already marked for destruction are left out, and rfind at position 0 tests for a
    // name prefix, so a suffix does no harm.
    for (Object* o : scene.RootObjects()) n += o->Name().rfind(name, 0) == 0 && !o->IsDestroyPending();
    return n;
}

TEST_F(ProjectileTest, HitsOnlyTheOtherCampAndOnlyTheRowsItReaches) {
    struct Case {
        const char* what;
        Camp shot, target;
        // -1 pins the shot to no row: such shots still hit in row 2 with the row filter on.
        int fixedRow;  // the shot's row; the target stands in row 2
        bool sameRowOnly;
        bool hit;
    };
    const Case cases[] = {
        {"plant shot, zombie in its row", Camp::PLANT, Camp::ZOMBIE, -1, true, true},
        {"zombie shot, plant in its row", Camp::ZOMBIE, Camp::PLANT, -1, true, true},
        {"plant shot, plant of its own camp", Camp::PLANT, Camp::PLANT, -1, true, false},
        {"zombie shot, zombie of its own camp", Camp::ZOMBIE, Camp::ZOMBIE, -1, true, false},
        {"a shot of row 1 passing a zombie of row 2", Camp::PLANT, Camp::ZOMBIE, 1, true, false},
        {"the same shot allowed every row", Camp::PLANT, Camp::ZOMBIE, 1, false, true},
    };
    MakeLawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float dir = c.shot == Camp::PLANT ? 1.0f : -1.0f;
        Creature* target = Target(Base(4, 2), c.target);
        // The shot flies at the target's own height in each case, so only camp and row can prevent
        // a hit. From 1.5 units away, 40 frames at 6 units per second cover 4 units, which takes a
        // missing shot right past the target.
        Projectile* shot = Shot(Lane(4, 2) - Vec2{dir * 1.5f, 0}, {dir, 0}, c.shot, [&](Projectile& p) {
            p.fixedRow(c.fixedRow);
            p.onlyHitEnemiesOnSameRow = c.sameRowOnly;
        });
        Ref<Object> shotObject = &shot->Owner();
        Frames(40);
        EXPECT_FLOAT_EQ(Lost(*target), c.hit ? 20 : 0);
        EXPECT_EQ(shotObject.Get() == nullptr, c.hit) << "a shot goes at its first hit, and only then";
        Destroy(&target->Owner());
        if (shotObject.Get()) Destroy(shotObject.Get());
        // A frame runs so that the destroyed objects are gone before the next case uses the same
        // spot.
        Frames(1);
    }
}

TEST_F(ProjectileTest, ADestroyOnHitShotStrikesOnceAndAPiercingOneEveryCreature) {
    MakeLawn();
    // Two zombies on the same spot enter the trigger in the same step.
    Creature* a = Target(Base(5, 1));
    Creature* b = Target(Base(5, 1));
    Shot(Lane(5, 1) - Vec2{1, 0}, {1, 0});
    Frames(30);
    EXPECT_FLOAT_EQ(Lost(*a) + Lost(*b), 20) << "only the first is hit";

    Creature* c = Target(Base(3, 3));
    Creature* d = Target(Base(4, 3));
    Shot(Lane(3, 3) - Vec2{1, 0}, {1, 0}, Camp::PLANT, [](Projectile& p) {
        p.destroyOnHit = false;
        p.explosion.SetPath("templates/fx/PeaSplat.json");
    });
    // The shot overlaps the first target for about nine frames (0.6 + 2 * 0.15 units at 0.1 per
    // frame), yet exactly 20 lost means that a piercing shot hits a creature once.
    for (int i = 0; i < 60 && Lost(*d) == 0; ++i) Frames(1);
    EXPECT_FLOAT_EQ(Lost(*c), 20);
    EXPECT_FLOAT_EQ(Lost(*d), 20);
    EXPECT_EQ(Live("PeaSplat", *scene), 2) << "one explosion per hit";
}

TEST_F(ProjectileTest, TheTriggerWaitsForTheDamageDelay) {
    MakeLawn();
    Creature* target = Target(Base(4, 2));
    // A still shot inside the target: the hit comes when the trigger turns on.
    Projectile* shot = Shot(Lane(4, 2), {0, 0}, Camp::PLANT, [](Projectile& p) { p.damageDelay = 0.5f; });
    // 0.5 s is 30 frames, so frame 27 lies before the trigger opens and frame 32 after it.
    Frames(27);
    EXPECT_FLOAT_EQ(Lost(*target), 0);
    EXPECT_FALSE(shot->collider()->Enabled());
    Frames(5);
    EXPECT_FLOAT_EQ(Lost(*target), 20);

    // Without a delay the trigger is on from the first frame.
    Creature* other = Target(Base(6, 4));
    Shot(Lane(6, 4), {0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(Lost(*other), 20);
}

TEST_F(ProjectileTest, ASplashSharesTheHitWithTheCellsAround) {
    MakeLawn();
    Creature* struck = Target(Base(4, 2));
    Creature* nextCell = Target(Base(5, 2));
    Creature* nextRow = Target(Base(4, 3));
    Creature* twoAway = Target(Base(6, 2));
    Creature* friendly = Target(Base(3, 2), Camp::PLANT);
    Shot(Lane(4, 2) - Vec2{1, 0}, {1, 0}, Camp::PLANT, [](Projectile& p) {
        // Half of the 20 points becomes splash, and radius 1 reaches one column or row from cell
        // (4, 2): column 6 is out of reach, while the plant in column 3 is within it and spared by
        // its camp.
        p.damageRadius = 1;
        p.areaDamageRatio = 0.5f;
    });
    Frames(30);
    EXPECT_FLOAT_EQ(Lost(*struck), 20) << "10 directly and 10 from the splash";
    EXPECT_FLOAT_EQ(Lost(*nextCell), 10);
    EXPECT_FLOAT_EQ(Lost(*nextRow), 10);
    EXPECT_FLOAT_EQ(Lost(*twoAway), 0);
    EXPECT_FLOAT_EQ(Lost(*friendly), 0);
}

TEST_F(ProjectileTest, ExplosionsAtOnceAtAHitAndAtAWall) {
    MakeLawn();
    Projectile* atOnce = Shot(Lane(1, 1), {1, 0}, Camp::PLANT, [](Projectile& p) {
        p.spawnExplosionImmediately = true;
        p.explosion.SetPath("templates/fx/PeaSplat.json");
        p.fixedRow(1);
    });
    Frames(1);
    EXPECT_EQ(Live("PeaSplat", *scene), 1);
    EXPECT_TRUE(atOnce->explosion.Empty()) << "made once, then forgotten";

    Object* wall = Object::Create("Wall");
    wall->SetTag("Wall");
    wall->GetTransform().SetPosition(Lane(6, 4));
    wall->AddComponent<BoxCollider>()->SetSize({0.3f, 2});
    Projectile* walled = Shot(Lane(5, 4), {1, 0}, Camp::PLANT,
                              [](Projectile& p) { p.explosion.SetPath("templates/fx/FireSplat.json"); });
    Ref<Object> walledObject = &walled->Owner();
    Frames(30);
    EXPECT_EQ(walledObject.Get(), nullptr) << "a wall ends the flight";
    EXPECT_EQ(Live("FireSplat", *scene), 1);
}

TEST_F(ProjectileTest, RowsLifeAndTheLawnsEdge) {
    MakeLawn();
    Projectile* high = Shot(Lane(0, 0), {0, 0}, Camp::PLANT, [](Projectile& p) { p.fixedRow(7); });
    EXPECT_EQ(high->GetRow(), 4) << "clamped to a lawn of 5 rows";
    EXPECT_EQ(high->fixedRow(), 4);

    Ref<Object> aging = &Shot(Lane(0, 1), {0, 0}, Camp::PLANT, [](Projectile& p) { p.life = 0.5f; })->Owner();
    // Starts 1 unit left of the edge + 3 at 6 units per second: 10 frames.
    Ref<Object> leaving = &Shot({TestGeometry().right() + 2, 0}, {1, 0})->Owner();
    // Frame 8 comes before both ends, 30 frames for the life of 0.5 s and 10 for the edge; frame
    // 33 comes after both.
    Frames(8);
    EXPECT_TRUE(aging.Get() && leaving.Get());
    Frames(25);
    EXPECT_EQ(aging.Get(), nullptr);
    EXPECT_EQ(leaving.Get(), nullptr);
}

TEST_F(ProjectileTest, TheSpeedTalentSpeedsPlantShotsOnly) {
    MakeLawn();
    auto player = std::make_shared<game::Player>();
    player->talantTree.projectileSpeedBonus = 0.5f;
    game::PlayerManager::SetCurrentPlayer(player);
    Projectile* plantShot = Shot(Lane(0, 0), {1, 0}, Camp::PLANT);
    Projectile* zombieShot = Shot(Lane(8, 1), {-1, 0}, Camp::ZOMBIE);
    auto* lob = Shot<game::PultProjectile>(Lane(0, 2), {1, 0}, Camp::PLANT);
    Frames(1);
    EXPECT_FLOAT_EQ(plantShot->speed, 9);
    EXPECT_NEAR(plantShot->rigidbody()->Velocity().x, 9, 1e-4f);
    EXPECT_FLOAT_EQ(zombieShot->speed, 6);
    EXPECT_FLOAT_EQ(lob->speed, 6) << "lobs keep their speed";
    // A straight shot reports the side it comes from, opposite to its flight, while the lob
    // reports above even though it was launched to the right.
    EXPECT_EQ(plantShot->GetDamagePosition(), (Vec2{-1, 0}));
    EXPECT_EQ(zombieShot->GetDamagePosition(), (Vec2{1, 0}));
    EXPECT_EQ(lob->GetDamagePosition(), (Vec2{0, 1}));
    // The current player is static state that outlives this test, so it is cleared to keep the
    // bonus out of later ones.
    game::PlayerManager::SetCurrentPlayer(nullptr);
}

}  // namespace
}  // namespace vorn::test
