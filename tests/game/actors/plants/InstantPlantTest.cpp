/*
 * Plants the shipped one-use plants from their templates on a test lawn, runs the battle for a
 * counted number of frames and checks what became of the plant and of the creatures round it. The
 * cases share one pattern: set the lawn up, plant, place targets inside and outside the reach,
 * step, then compare hit points, camps or positions. Frames count sixty to the second, so the
 * waits are written as seconds times sixty. A plant may be destroyed while the frames run, so a
 * test takes a reference to its object, or copies the values it needs, beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/MovieClip.h"
#include "game/actors/plants/Bomb.h"
#include "game/actors/plants/Chomper.h"
#include "game/actors/plants/CoffeeBean.h"
#include "game/actors/plants/CorpseExplodeShroom.h"
#include "game/actors/plants/HolyIceShroom.h"
#include "game/actors/plants/HypnoShroom.h"
#include "game/actors/plants/IceShroom.h"
#include "game/actors/plants/Jalapeno.h"
#include "game/actors/plants/LightningCherryBomb.h"
#include "game/actors/plants/PotatoMine.h"
#include "game/actors/plants/SpikeMine.h"
#include "game/actors/plants/Squash.h"
#include "game/actors/plants/TeleportShroom.h"
#include "game/actors/projectiles/ProjectileFixture.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/Vec2i.h"

namespace vorn::test {
namespace {

using game::Bomb;
using game::Creature;
using game::PotatoMine;

// Adds planting by cell and sturdy targets to the projectile fixture. A test makes its own lawn
// first, either with MakeLawn or through Restart, which includes it.
class InstantPlantTest : public ProjectileTest {
protected:
    // Gives null when nothing was spawned or when the template lacks the component asked for, so a
    // wrong template shows up at the caller's null check.
    template <class T>
    T* Plant(const char* name, game::Vec2i cell) {
        Object* o = Spawn(std::string("templates/plants/") + name + ".json", Base(cell.x, cell.y));
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Hard to kill, so what a blast took is plain to read.
    Creature* Tough(Vec2 feet) {
        Creature* c = Target(feet);
        c->maxHp = 1e5f;
        c->hp(1e5f);
        return c;
    }
    // A fresh battle runtime for the next case of a table.
    void Restart() {
        // The framework sets a fixture up once per test, so a loop over cases has to do it by
        // hand. Pointers from the case before are dead after this call, and the recorded events
        // are emptied so that they do not run over into the next case.
        TearDown();
        events.clear();
        SetUp();
        MakeLawn();
    }
    // An object marked for destruction counts as gone already, because it may still be reachable
    // until the frame has finished with it.
    static bool Gone(const Ref<Object>& o) { return !o.Get() || o.Get()->IsDestroyPending(); }
};

TEST_F(InstantPlantTest, TheBerryBlastsTheThreeByThreeCellsRoundItAndNothingFurther) {
    MakeLawn();
    Bomb* berry = Plant<Bomb>("BoomBerry", {4, 2});
    ASSERT_NE(berry, nullptr);
    const Ref<Object> berryObject(&berry->Owner());
    // The table of cells below is worked out for a radius of one, so another value in the template
    // stops the test here.
    ASSERT_EQ(berry->explodeRadius, 1);
    struct Placed {
        Creature* who;
        bool inside;
    };
    std::vector<Placed> placed;
    // One target on each of 25 cells, columns 2 to 6 and rows 0 to 4, with the berry at (4, 2).
    // Cell (5, 3) is one step away both ways and must be hurt; cell (6, 2) is two columns away and
    // must not be.
    for (int y = 0; y < 5; ++y)
        for (int x = 2; x <= 6; ++x)
            placed.push_back({Tough(Base(x, y)), std::abs(x - 4) <= 1 && std::abs(y - 2) <= 1});
    // Stands on (5, 2), well inside the blast, so only its camp can spare it.
    Creature* friendly = Target(Base(5, 2), game::Camp::PLANT);
    Frames(90);
    EXPECT_TRUE(Gone(berryObject));
    for (const Placed& p : placed) {
        // Both coordinates go into the trace, since a failure in the loop would not tell which
        // cell it was.
        SCOPED_TRACE(p.who->GetTransform().Position().x);
        SCOPED_TRACE(p.who->GetTransform().Position().y);
        EXPECT_EQ(Lost(*p.who) > 0, p.inside);
    }
    EXPECT_EQ(Lost(*friendly), 0);
}

TEST_F(InstantPlantTest, NothingKillsABombBeforeItsBlast) {
    MakeLawn();
    Bomb* berry = Plant<Bomb>("BoomBerry", {3, 1});
    ASSERT_NE(berry, nullptr);
    const Ref<Object> berryObject(&berry->Owner());
    Creature* zombie = Tough(Base(4, 1));
    Frames(5);
    // Far more than a plant's hit points, dealt while the fuse still burns. The berry has to
    // outlive it, and the loss checked at the end shows that its blast still came.
    berry->OnGetDamage(game::Damage::ONE * 1e6f, nullptr);
    Frames(5);
    EXPECT_TRUE(berry->isAlive());
    EXPECT_FALSE(Gone(berryObject));
    Frames(60);
    EXPECT_TRUE(Gone(berryObject));
    EXPECT_GT(Lost(*zombie), 0);
}

TEST_F(InstantPlantTest, TheChiliBurnsItsWholeRowOnly) {
    MakeLawn();
    Plant<game::Jalapeno>("FlareChili", {0, 3});
    Creature* near = Tough(Base(1, 3));
    Creature* far = Tough(Base(8, 3));
    // One row away and in the middle of the lawn, so a blast that spread across rows would reach
    // it.
    Creature* beside = Tough(Base(4, 2));
    Frames(90);
    EXPECT_GT(Lost(*near), 0);
    EXPECT_GT(Lost(*far), 0);
    EXPECT_EQ(Lost(*beside), 0);
}

TEST_F(InstantPlantTest, AMineWaitsTenSecondsThenGoesOffUnderWhatTouchesIt) {
    MakeLawn();
    PotatoMine* mine = Plant<PotatoMine>("BurrowSpud", {2, 2});
    ASSERT_NE(mine, nullptr);
    const Ref<Object> mineObject(&mine->Owner());
    // Nine seconds, then half a second more with the zombie on the cell: at 9.5 seconds the mine
    // is still under the ground and the zombie's weight does nothing.
    Frames(60 * 9);
    Creature* early = Tough(Base(2, 2));
    Frames(30);
    EXPECT_FALSE(mine->armed());
    EXPECT_FALSE(mine->exploded());
    EXPECT_EQ(Lost(*early), 0);
    // Ten seconds in it rises; a zombie already standing on it sets it off as soon as it is up.
    Frames(60 * 2);
    EXPECT_TRUE(mine->exploded());
    EXPECT_GT(Lost(*early), 0);
    // After the blast the mine stays a while as a mashed clip, and only the further 70 frames see
    // it removed.
    EXPECT_EQ(mine->movieClip()->CurrentSequence(), PotatoMine::kMashedState);
    Frames(70);
    EXPECT_TRUE(Gone(mineObject));
}

TEST_F(InstantPlantTest, AnArmedMineGoesOffOnTouchOrWhenKilledAndOnlyOnce) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "touched");
        Restart();
        PotatoMine* mine = Plant<PotatoMine>("BurrowSpud", {3, 1});
        ASSERT_NE(mine, nullptr);
        // Eleven seconds, one more than the mine needs to rise, so it is armed before anything
        // touches it.
        Frames(60 * 11);
        ASSERT_EQ(mine->movieClip()->CurrentSequence(), PotatoMine::kArmedState);
        Creature* neighbour = Tough(Base(4, 1));
        // Null in the killed case, where nobody stands on the mine; the loop leaves that case
        // before the pointer is used.
        Creature* on = killed ? nullptr : Tough(Base(3, 1));
        if (killed) {
            mine->OnGetDamage(game::Damage::ONE * 1e6f, nullptr);
            // Asked before any frame is stepped, because the mine's object may not outlast the
            // next one.
            EXPECT_TRUE(mine->exploded());
        }
        Frames(2);
        // A killed mine is gone with its last hit point; a touched one lies mashed a while.
        if (!killed) {
            EXPECT_TRUE(mine->exploded());
        }
        // The blast is its own cell only: the zombie a cell to the right keeps its hit points.
        EXPECT_EQ(Lost(*neighbour), 0);
        if (!on) continue;
        // The loss is kept and compared again half a second later, so a second blast from the
        // mashed mine would show.
        const float lost = Lost(*on);
        EXPECT_GT(lost, 0);
        Frames(30);
        EXPECT_EQ(Lost(*on), lost);
    }
}

TEST_F(InstantPlantTest, TheStormBerryGoesOffFiveTimesUnlessDugUpDuringItsFuse) {
    for (bool dugUp : {false, true}) {
        SCOPED_TRACE(dugUp ? "dug up" : "left alone");
        Restart();
        auto* berry = Plant<game::LightningCherryBomb>("StormBerry", {3, 2});
        ASSERT_NE(berry, nullptr);
        Creature* zombie = Tough(Base(4, 2));
        // Copied now, because the berry's object is gone by the time the sum is checked.
        const float blast = berry->damage[game::Element::Lightning];
        if (dugUp) {
            Frames(10);
            // Ten frames after planting the fuse is still burning, so digging the berry up here
            // must cancel all five blasts.
            Destroy(&berry->Owner());
        }
        Frames(60 * 10);
        // Ten seconds leave room for the whole series. Five equal blasts must add up exactly, so a
        // missing or an extra one fails.
        EXPECT_FLOAT_EQ(Lost(*zombie), dugUp ? 0 : 5 * blast);
        // Looks through the whole scene rather than at the planted berry, so a berry that appeared
        // during the series and stayed behind is found too.
        int left = 0;
        for (Object* o : scene->RootObjects())
            left += o->GetComponent<game::LightningCherryBomb>() != nullptr && !o->IsDestroyPending();
        EXPECT_EQ(left, 0);
    }
}

TEST_F(InstantPlantTest, TheFrostCapFreezesEveryEnemyOnTheLawnAndIsGone) {
    MakeLawn();
    auto* cap = Plant<game::IceShroom>("FrostCap", {0, 0});
    ASSERT_NE(cap, nullptr);
    const Ref<Object> capObject(&cap->Owner());
    const float right = TestGeometry().right();
    Creature* far = Tough(Base(8, 4));
    // Waits one and a half units beyond the right edge: the freeze takes in zombies that have not
    // walked onto the lawn yet.
    Creature* waiting = Tough(Vec2{right + 1.5f, Base(0, 2).y});
    Creature* friendly = Target(Base(3, 3), game::Camp::PLANT);
    Frames(90);
    EXPECT_TRUE(Gone(capObject));
    EXPECT_TRUE(far->IsFrozen());
    EXPECT_TRUE(waiting->IsFrozen());
    EXPECT_FALSE(friendly->IsFrozen());
    EXPECT_EQ(Lost(*friendly), 0);
}

TEST_F(InstantPlantTest, TheDazzleCapIsOnlyHurtByShotsButTurnsTheZombieThatBitesIt) {
    MakeLawn();
    auto* cap = Plant<game::HypnoShroom>("DazzleCap", {2, 2});
    ASSERT_NE(cap, nullptr);
    const Ref<Object> capObject(&cap->Owner());
    // A zombie-side shot from column 0 flying right along row 2, so it meets the cap at column 2.
    // The reference outlives the shot, which is used up on the hit.
    const Ref<Object> pea(&Shot(Lane(0, 2), {1, 0}, game::Camp::ZOMBIE)->Owner());
    Frames(60);
    EXPECT_TRUE(Gone(pea));
    EXPECT_LT(cap->hp(), cap->maxHp);
    EXPECT_FALSE(Gone(capObject));

    // Starts a little left of the next cell's middle, so the walk to the cap is short and four
    // seconds are enough for it to eat.
    game::BasicZombie* eater = Zombie(Base(3, 2) + Vec2{-0.2f, 0});
    ASSERT_NE(eater, nullptr);
    Frames(60 * 4);
    EXPECT_TRUE(Gone(capObject));
    EXPECT_EQ(eater->camp, game::Camp::PLANT);
    // A negative x scale mirrors the figure, so the turned zombie faces the way it now walks.
    EXPECT_LT(eater->GetTransform().LocalScale().x, 0);
}

TEST_F(InstantPlantTest, TheDazzleCapsEaterWalksRightAndBitesTheZombiesItMeets) {
    MakeLawn();
    // Only the planting is checked here, since the cap itself is eaten and of no more interest.
    ASSERT_NE(Plant<game::HypnoShroom>("DazzleCap", {2, 2}), nullptr);
    game::BasicZombie* eater = Zombie(Base(3, 2) + Vec2{-0.2f, 0});
    ASSERT_NE(eater, nullptr);
    Frames(60 * 4);
    ASSERT_EQ(eater->camp, game::Camp::PLANT);
    // Where it stands when the four seconds are up is not fixed, so the next zombie is placed
    // relative to that spot, 1.2 units to the right in the same row.
    const float turnedAt = X(*eater);
    Creature* ahead = Tough(Vec2{turnedAt + 1.2f, Base(0, 2).y});
    Frames(60 * 12);
    EXPECT_GT(X(*eater), turnedAt);
    EXPECT_GT(Lost(*ahead), 0);
}

TEST_F(InstantPlantTest, TheGulpBloomSwallowsABucketWearerWholeAndChewsForAbout38Seconds) {
    MakeLawn();
    auto* bloom = Plant<game::Chomper>("GulpBloom", {1, 2});
    ASSERT_NE(bloom, nullptr);
    game::BasicZombie* bucket = Zombie(Base(2, 2) + Vec2{0.4f, 0}, "BucketZombie");
    ASSERT_NE(bucket, nullptr);
    const Ref<Object> bucketObject(&bucket->Owner());
    MovieClip* clip = bloom->movieClip();
    // The frame of the bite is not fixed, so the clip is polled one frame at a time. The guard
    // gives up after 600 frames, ten seconds, and the assert then fails.
    int guard = 0;
    while (clip->CurrentSequence() != game::Chomper::kBiteState && ++guard < 600) Frames(1);
    ASSERT_LT(guard, 600);
    // A hundred points dealt during the bite must take nothing: the bloom cannot be hurt while it
    // bites.
    const float hp = bloom->hp();
    bloom->OnGetDamage(game::Damage::ONE * 100, nullptr);
    EXPECT_EQ(bloom->hp(), hp);
    Frames(60);
    // Swallowed whole: no body is left to fall.
    EXPECT_TRUE(Gone(bucketObject));
    // Busy from the bite on: still chewing after 37 seconds, back to looking by 40.
    EXPECT_EQ(clip->CurrentSequence(), game::Chomper::kChewState);
    // One second has passed since the bite, so 36 more make 37; the 3.5 seconds after that end at
    // 40.5, when the chewing must be over.
    Frames(60 * 36);
    EXPECT_EQ(clip->CurrentSequence(), game::Chomper::kChewState);
    Frames(60 * 3 + 30);
    EXPECT_EQ(clip->CurrentSequence(), game::Chomper::kIdleState);
}

TEST_F(InstantPlantTest, ThePyreCapChargesItsEaterWhichBlastsItsNeighboursWhenItDies) {
    EXPECT_FLOAT_EQ(game::CorpseExplodeShroom::Charge(270)[game::Element::Fire], 1305);
    MakeLawn();
    auto* cap = Plant<game::CorpseExplodeShroom>("PyreCap", {2, 2});
    ASSERT_NE(cap, nullptr);
    game::BasicZombie* eater = Zombie(Base(3, 2) + Vec2{-0.2f, 0});
    ASSERT_NE(eater, nullptr);
    Creature* beside = Tough(Base(3, 3));
    Creature* far = Tough(Base(6, 2));
    Frames(60 * 4);
    // Unlike the dazzle cap's eater this one stays with the zombies, and carrying the charge alone
    // hurts nobody.
    EXPECT_EQ(eater->camp, game::Camp::ZOMBIE);
    EXPECT_EQ(Lost(*beside), 0);
    eater->OnGetDamage(game::Damage::ONE * 1e5f, nullptr);
    Frames(2);
    // The expected loss follows from the eater's own maximum hit points, not from the size of the
    // blow that killed it.
    EXPECT_FLOAT_EQ(Lost(*beside), game::CorpseExplodeShroom::Charge(eater->maxHp)[game::Element::Fire]);
    EXPECT_EQ(Lost(*far), 0);
}

TEST_F(InstantPlantTest, TheRamGourdFreesItsCellAndLandsOnTheNearestEnemyOrOnItsOwnCell) {
    // Both cases let the gourd see a zombie; in the second the zombie is removed right after, so
    // the jump has no target left.
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "the zombie stays" : "the zombie is gone after the look");
        Restart();
        auto* gourd = Plant<game::Squash>("RamGourd", {2, 1});
        ASSERT_NE(gourd, nullptr);
        const Ref<Object> gourdObject(&gourd->Owner());
        // Two frames with no zombie about, so that the look which counts is the one after the
        // zombie arrives.
        Frames(2);
        Creature* zombie = Tough(Base(3, 1) + Vec2{-0.3f, 0});
        Frames(2);
        ASSERT_TRUE(gourd->detected());
        game::VornGrid* cell = game::GridSystem::Current()->Cell(2, 1);
        // The cell is already free while the gourd is only getting ready, so another plant could
        // be set there before it lands.
        EXPECT_EQ((*cell)[game::PlantType::Normal], nullptr);
        // Taken before the jump, to tell a jump straight up from one that drifts.
        const float startX = X(*gourd);
        if (!stays) Destroy(&zombie->Owner());
        Frames(60);
        // In the air: with nobody left to jump at it goes straight up over its own cell.
        if (!stays) {
            EXPECT_FLOAT_EQ(gourd->jumpX(), 0);
            EXPECT_NEAR(X(*gourd), startX, 1e-3f);
        }
        Frames(60 * 2);
        EXPECT_TRUE(Gone(gourdObject));
        // In the other case the zombie was destroyed above, so its pointer must not be used.
        if (stays) {
            EXPECT_GT(Lost(*zombie), 0);
        }
    }
}

TEST_F(InstantPlantTest, TheThornSpudBurstsIntoSixteenThornsAllRoundWithItsDamage) {
    MakeLawn();
    auto* spud = Plant<game::SpikeMine>("ThornSpud", {4, 2});
    ASSERT_NE(spud, nullptr);
    // Read before the burst, because the spud may be gone when the thorns are compared with it.
    const float damage = spud->damage[game::Element::Physical];
    Frames(60 * 11);
    // Set down on the armed spud's own cell, which sets it off within the next two frames.
    Tough(Base(4, 2));
    Frames(2);
    std::set<int> headings;
    for (Object* o : scene->RootObjects()) {
        auto* thorn = o->GetComponent<game::Projectile>();
        if (!thorn || o->IsDestroyPending()) continue;
        EXPECT_FLOAT_EQ(thorn->damage[game::Element::Physical], damage);
        const Vec2 v = thorn->velocity();
        // Turns the direction into one of sixteen steps of 22.5 degrees. Straight down is -90
        // degrees, which is -4 steps, and with 16 added 12; straight left is 8 whether the angle
        // comes as 180 or -180. Adding 16 keeps the remainder from going negative.
        headings.insert(static_cast<int>(std::lround(std::atan2(v.y, v.x) * 180 / 3.14159265f / 22.5f + 16)) %
                        16);
    }
    // A set drops repeats, so two thorns sharing a heading would leave fewer than sixteen.
    EXPECT_EQ(headings.size(), 16u);
}

TEST_F(InstantPlantTest, TheDriftCapCarriesEveryZombieThreeCellsBackButNotPastTheLawn) {
    MakeLawn();
    Plant<game::TeleportShroom>("DriftCap", {0, 0});
    const game::GridGeometry& grid = TestGeometry();
    Creature* near = Tough(Base(1, 3));
    // Three cells on from column 7 would be past the lawn, so it has to stop exactly at the right
    // edge.
    Creature* edge = Tough(Base(7, 1));
    // Already half a unit past the edge, so the limit must neither push it on nor pull it back in.
    Creature* outside = Tough(Vec2{grid.right() + 0.5f, Base(0, 2).y});
    Creature* friendly = Target(Base(2, 4), game::Camp::PLANT);
    const float nearX = X(*near), friendlyX = X(*friendly);
    Frames(90);
    EXPECT_FLOAT_EQ(X(*near), nearX + 3 * grid.gridSize.x);
    EXPECT_FLOAT_EQ(X(*edge), grid.right());
    EXPECT_FLOAT_EQ(X(*outside), grid.right() + 0.5f);
    EXPECT_FLOAT_EQ(X(*friendly), friendlyX);
    EXPECT_EQ(Lost(*near), 0);
}

TEST_F(InstantPlantTest, TheBlessFrostBlessesItsSidesPlantsAndTurnedZombiesOnly) {
    MakeLawn();
    Plant<game::HolyIceShroom>("BlessFrost", {0, 0});
    game::Plant* plant = TestPlant(Base(3, 2));
    game::BasicZombie* turned = Zombie(Base(6, 1));
    game::BasicZombie* enemy = Zombie(Base(7, 3));
    ASSERT_TRUE(plant && turned && enemy);
    // Joined to the plants before the blessing comes, so it is the camp at that moment that
    // decides, not the kind of creature.
    turned->JoinPlantCamp(game::HypnoShroom::kHypnotisedColor);
    Frames(90);
    EXPECT_EQ(plant->auraCount(), 1u);
    EXPECT_EQ(turned->auraCount(), 1u);
    // An untouched zombie shows that the blessing goes by side and not to everyone on the lawn.
    EXPECT_EQ(enemy->auraCount(), 0u);
}

TEST_F(InstantPlantTest, TheWakeBeanRidsThePlantUnderItOfItsStatesAndGivesItTheAura) {
    MakeLawn();
    game::Plant* plant = TestPlant(Base(3, 2));
    Frames(2);
    plant->OnGetDamage(game::Damage::Of(game::Element::Cold, 1) + game::Damage::Of(game::Element::Poison, 5),
                       nullptr);
    // The freeze time is set by hand on top of the hit's cold and poison. The asserts below make
    // sure each state is really there, or its absence at the end would prove nothing.
    plant->abnormalTimes.freeze = 5;
    ASSERT_TRUE(plant->IsFrozen());
    ASSERT_TRUE(plant->IsPoisoned());
    ASSERT_GT(plant->abnormalTimes.slow, 0);
    // Planted on the cell the other plant already holds, which is how the bean finds whom to wake.
    Plant<game::CoffeeBean>("WakeBean", {3, 2});
    Frames(90);
    EXPECT_FALSE(plant->IsFrozen());
    EXPECT_FALSE(plant->IsPoisoned());
    EXPECT_EQ(plant->abnormalTimes.slow, 0);
    EXPECT_EQ(plant->auraCount(), 1u);
}

}  // namespace
}  // namespace vorn::test
