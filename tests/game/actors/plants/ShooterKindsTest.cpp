/*
 * Plays shooting plants against zombies with a million health and checks where each plant looks,
 * how often it fires and what its shots do. A test spawns plants from templates, places zombies by
 * cell and steps frames at 60 a second. It then reads HaveEnemy, the shots in flight, the volleys
 * counted by sound and the health lost. Table tests call Restart for each case, which ends the old
 * runtime, so plants and zombies have to be made again after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MarkedZombie.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/plants/Cactus.h"
#include "game/actors/plants/Cattail.h"
#include "game/actors/plants/FumeShroom.h"
#include "game/actors/plants/NovaShooter.h"
#include "game/actors/plants/ScaredyShroom.h"
#include "game/actors/plants/ShooterFixture.h"
#include "game/actors/projectiles/TrackingProjectile.h"

namespace vorn::test {

namespace {

using game::Camp;
using game::Projectile;
using game::Shooter;
using game::Vec2i;

// The defaults describe a plain enemy zombie. The tables name fields with designated initialisers,
// which have to follow the order of declaration.
struct Marks {
    bool balloon = false;
    // Matters together with balloon: a balloon that is not intact is a popped one, and its zombie
    // is shot at from the normal height.
    bool intact = false;
    bool swimming = false;
    Camp camp = Camp::ZOMBIE;
};

class ShooterKindsTest : public ShooterFixture {
protected:
    // Gives null when the spawn fails or the object has no T. Inside this class the name stands
    // for this function, so plant types are written with game::.
    template <class T = Shooter>
    T* Plant(const std::string& name, Vec2 at) {
        Object* o = Spawn("templates/plants/" + name + ".json", at);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Hides the inherited Zombie, so the tests here get one whose balloon and swimming states can
    // be set freely.
    MarkedZombie* Zombie(Vec2 feet, Marks marks = {}) {
        return Build<MarkedZombie>(
            "Marked", feet,
            [&](MarkedZombie& z) {
                z.camp = marks.camp;
                z.maxHp = 1e6f;
                z.shadowSize = 0;
                z.balloon = marks.balloon;
                z.balloonIntact = marks.intact;
                z.swimming = marks.swimming;
            },
            [](Object& o) {
                auto* box = o.AddComponent<BoxCollider>();
                box->SetTrigger(true);
                box->SetSize({0.6f, 1.2f});
                // Raised by half its height, the box reaches from the feet at 0 up to 1.2.
                box->SetOffset({0, 0.6f});
            });
    }
    static bool Touched(const game::Creature& c) { return Lost(c) > 0; }
};

TEST_F(ShooterKindsTest, EachKindLooksWhereItShoots) {
    struct Case {
        const char* what;
        const char* plant;
        Vec2i enemyCell;  // the plant stands in (3, 2)
        Marks marks;
        bool shoots;
    };
    // Offsets count from the plant in (3, 2). The fume's cells are 3 and 5 columns ahead, either
    // side of its reach of four. The gloom reaches one column and one row each way, so (4, 1) is
    // in and (5, 2) is out. For the nova, (4, 1) is one column and one row off, on the diagonal;
    // (5, 1) is two columns and one row off, about 27 degrees on square cells, and falls between
    // the rays at 0 and 45.
    const Case cases[] = {
        {"fume: three cells ahead", "FumeShroom", {6, 2}, {}, true},
        {"fume: five cells ahead, beyond its four", "FumeShroom", {8, 2}, {}, false},
        {"gloom: the cell up and ahead", "GloomShroom", {4, 1}, {}, true},
        {"gloom: the cell down and behind", "GloomShroom", {2, 3}, {}, true},
        {"gloom: two cells ahead", "GloomShroom", {5, 2}, {}, false},
        {"gloom: two rows down", "GloomShroom", {3, 4}, {}, false},
        {"scaredy: five cells ahead", "ScaredyShroom", {8, 2}, {}, true},
        {"cactus: five cells ahead", "Cactus", {8, 2}, {}, true},
        {"cactus: the next row", "Cactus", {6, 3}, {}, false},
        {"cattail: behind it in another row", "Cattail", {0, 4}, {}, true},
        {"cattail: a plant", "Cattail", {6, 2}, {.camp = Camp::PLANT}, false},
        {"cattail: a swimmer under water", "Cattail", {6, 2}, {.swimming = true}, false},
        {"nova: on its 45 degree ray", "NovaShooter", {4, 1}, {}, true},
        {"nova: between its rays", "NovaShooter", {5, 1}, {}, false},
        {"nova: straight behind it", "NovaShooter", {0, 2}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Shooter* plant = Plant(c.plant, Base(3, 2));
        ASSERT_NE(plant, nullptr);
        Zombie(Base(c.enemyCell.x, c.enemyCell.y), c.marks);
        Frames(60 * 4);
        EXPECT_EQ(plant->HaveEnemy(), c.shoots);
        // The gloom logs its volleys as fume and the others as shoot, so both counts are added.
        // The sum is formed before the comparison with zero.
        EXPECT_EQ(Volleys() + Volleys("fume") > 0, c.shoots);
    }
}

TEST_F(ShooterKindsTest, IdleCyclesFollowEachClip) {
    // One volley per shoot sequence, one idle pass between (the cattail: two volleys, then
    // one idle pass); a pass lasts its frames less one at 24 a second.
    struct Case {
        const char* plant;
        int volleysPerCycle;
        int shootPasses;
        int idlePasses;
    };
    // Volleys and shoot passes are separate columns because they differ: the Repeater fires twice
    // in one pass, the Cattail once in each of two passes.
    const Case cases[] = {
        {"BeanSprout", 1, 1, 1},    {"SnowPea", 1, 1, 1},     {"Repeater", 2, 1, 1},
        {"Cactus", 1, 1, 1},        {"Cattail", 2, 2, 1},     {"FumeShroom", 1, 1, 1},
        {"ScaredyShroom", 1, 1, 1}, {"NovaShooter", 1, 1, 1}, {"GloomShroom", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plant);
        Restart();
        Shooter* plant = Plant(c.plant, Base(1, 2));
        ASSERT_NE(plant, nullptr);
        // Beside the plant for the gloom, three cells ahead for the scaredy, in range for all.
        Zombie(Base(std::string(c.plant) == "GloomShroom" ? 2 : 4, 2));
        Frames(1);
        const MovieClip& clip = *plant->movieClip();
        auto pass = [&](const char* sequence) {
            // A sequence from frame 10 to frame 34 holds 25 frames but takes 24 steps, which is
            // one second.
            return static_cast<float>(clip.LastFrame(sequence) - clip.FirstFrame(sequence)) / 24;
        };
        const float cycle = c.shootPasses * pass("Shoot") + c.idlePasses * pass("Idle");
        const std::string sound = std::string(c.plant) == "GloomShroom" ? "fume" : "shoot";
        // Two seconds pass before counting, to leave the start-up out of the measured rate.
        Frames(60 * 2);
        const int before = Volleys(sound);
        Frames(60 * 12);
        // For example, a cycle of 3 seconds with two volleys gives 12 / 3 * 2 = 8. The 12 second
        // window may open and close in mid-cycle, so the real count can differ by a volley or so,
        // which the tolerance allows.
        const float expected = 12 / cycle * static_cast<float>(c.volleysPerCycle);
        EXPECT_NEAR(Volleys(sound) - before, expected, 1.5f) << "a cycle of " << cycle << " s";
    }
}

TEST_F(ShooterKindsTest, TheCactusRisesForABalloonInItsRow) {
    struct Case {
        const char* what;
        Marks marks;
        int row;
        bool rises;
    };
    // The zombie in row 2 with a popped balloon is still an enemy, so it draws low shots. The one
    // in row 3 is no target at all.
    const Case cases[] = {
        {"a balloon ahead", {.balloon = true, .intact = true}, 2, true},
        {"a popped balloon walks", {.balloon = true, .intact = false}, 2, false},
        {"a balloon in the next row", {.balloon = true, .intact = true}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        auto* cactus = Plant<game::Cactus>("Cactus", Base(1, 2));
        ASSERT_NE(cactus, nullptr);
        Zombie(Base(5, c.row), c.marks);
        // Lower than a real shot can be, so the first shot replaces it.
        float highest = -1e9f;
        bool sawHigh = false;
        // Stepped one frame at a time, because the high sequence and the flying shots would be
        // missed by a look at the end alone.
        for (int i = 0; i < 60 * 5; ++i) {
            Frames(1);
            sawHigh = sawHigh || cactus->movieClip()->CurrentSequence() == game::Cactus::kShootHighState;
            for (Projectile* shot : Shots()) {
                highest = std::max(highest, Y(*shot) - Base(1, 2).y);
                if (Y(*shot) - Base(1, 2).y > 2) {
                    EXPECT_EQ(shot->fixedRow(), 2) << "a high shot keeps to its row";
                }
            }
        }
        EXPECT_EQ(sawHigh, c.rises);
        EXPECT_EQ(Volleys("cactus_rise") > 0, c.rises);
        if (c.rises) {
            // Heights are measured from the cactus's own position: a low shot leaves at the shoot
            // point and a raised one kHighRise above that.
            EXPECT_NEAR(highest, cactus->shootPoint.y + game::Cactus::kHighRise, 0.05f);
        } else if (c.row == 2) {
            // Limited to row 2, since the case in the next row fires nothing and leaves no height
            // to compare.
            EXPECT_NEAR(highest, cactus->shootPoint.y, 0.05f);
        }
    }
}

TEST_F(ShooterKindsTest, CattailsShareTheLeftmostTargetAndFireInPairs) {
    struct Spot {
        int column;
        int row;
        Marks marks;
    };
    struct Case {
        const char* what;
        std::vector<Spot> zombies;  // in creation order
        int chosen;                 // index into zombies, −1 for none
    };
    const float beyond = TestGeometry().right() + 1.2f;
    // The scan goes in creation order. With the balloon first, column 4 is the leftmost seen so
    // far, so the scan stops and never reaches the zombie in column 2. With the order reversed,
    // column 2 is seen first, the balloon is no further left, and the zombie in column 2 stays
    // chosen. Both cases expect index 0, but it names a different zombie.
    const std::vector<Case> cases = {
        {"the leftmost of two", {{6, 0, {}}, {2, 4, {}}}, 1},
        {"a balloon that is leftmost so far ends the scan",
         {{4, 1, {.balloon = true, .intact = true}}, {2, 3, {}}},
         0},
        {"a balloon that is not leftmost so far does not",
         {{2, 3, {}}, {4, 1, {.balloon = true, .intact = true}}},
         0},
        {"a swimmer further left is passed over", {{1, 2, {.swimming = true}}, {5, 2, {}}}, 1},
        {"no zombie at all", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::vector<MarkedZombie*> made;
        for (const Spot& s : c.zombies) made.push_back(Zombie(Base(s.column, s.row), s.marks));
        Frames(1);
        // The search is static, so these cases need no cattail on the lawn.
        game::Creature* target = game::Cattail::FindAttackTarget();
        // The negative index is sorted out first, so it is never used on the vector.
        EXPECT_EQ(target, c.chosen < 0 ? nullptr : made[static_cast<size_t>(c.chosen)]);
    }
    Restart();
    MarkedZombie* far = Zombie(Vec2{beyond, Base(0, 1).y});
    Frames(1);
    EXPECT_EQ(game::Cattail::FindAttackTarget(), nullptr) << "more than 1 right of the lawn";
    // Taken away so that it plays no part in the shooting below.
    Destroy(&far->Owner());

    // Two cattails in different rows both aim at the one leftmost zombie, two volleys at a time.
    auto* first = Plant<game::Cattail>("Cattail", Base(0, 0));
    auto* second = Plant<game::Cattail>("Cattail", Base(0, 4));
    ASSERT_TRUE(first && second);
    Zombie(Base(7, 1));
    MarkedZombie* leftmost = Zombie(Base(5, 3));
    std::vector<int> volleyFrames;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        const int before = Volleys();
        Frames(1);
        // Two plants firing in the same frame add one entry, so the gaps describe their common
        // rhythm.
        if (Volleys() > before) volleyFrames.push_back(frame);
        for (Projectile* shot : Shots()) {
            auto* spike = dynamic_cast<game::TrackingProjectile*>(shot);
            ASSERT_NE(spike, nullptr);
            // The shared target is demanded of spikes still on their way; one that has hit is left
            // out.
            if (!spike->alreadyHit()) {
                EXPECT_EQ(spike->target.Get(), leftmost);
            }
        }
    }
    EXPECT_TRUE(Touched(*leftmost));
    // Both plants fire in the same frames; the gaps alternate short (one shoot pass) and long
    // (a shoot and an idle pass).
    ASSERT_GE(volleyFrames.size(), 3u);
    std::vector<int> gaps;
    for (size_t i = 1; i < volleyFrames.size(); ++i) gaps.push_back(volleyFrames[i] - volleyFrames[i - 1]);
    // Neighbouring gaps must fall on different sides of 60 frames, one second. Volleys at frames
    // 10, 40 and 130 give gaps of 30 and 90, one short and one long, which passes.
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NE(gaps[i] < 60, gaps[i - 1] < 60) << "gap " << i;
}

TEST_F(ShooterKindsTest, FumeGoesThroughAZombieLine) {
    MakeLawn();
    auto* fume = Plant<game::FumeShroom>("FumeShroom", Base(1, 2));
    ASSERT_NE(fume, nullptr);
    std::vector<MarkedZombie*> line;
    for (int column : {2, 3, 4}) line.push_back(Zombie(Base(column, 2)));
    MarkedZombie* outOfReach = Zombie(Base(8, 2));
    MarkedZombie* nextRow = Zombie(Base(3, 3));
    Frames(60 * 3);
    // Waits until no cloud is in flight. One caught halfway would have hit the zombie in column 2
    // but not yet the one in column 4, and their losses would differ.
    for (int i = 0; i < 120 && !Shots().empty(); ++i) Frames(1);  // between two clouds
    ASSERT_GT(Volleys(), 0);
    for (MarkedZombie* z : line) EXPECT_TRUE(Touched(*z));
    EXPECT_FLOAT_EQ(Lost(*line[0]), Lost(*line[2])) << "each cloud hits every zombie it crosses once";
    EXPECT_FALSE(Touched(*outOfReach));
    EXPECT_FALSE(Touched(*nextRow));
    EXPECT_EQ(fume->GetDamagePosition(), (Vec2{0, 0}));

    // A cloud flies on at its speed and moves with the mouth besides, as the horn recoils.
    const MovieClip& clip = *fume->movieClip();
    const int mouth = clip.PartIndex(fume->mouth);
    ASSERT_GE(mouth, 0);
    // Reads the clip again at each call, so it follows the mouth through the animation.
    auto mouthAt = [&] { return clip.PartWorldMatrix(mouth).Apply({0, 0}); };
    Projectile* cloud = nullptr;
    // Catches a cloud in the first frame that shows one, with its flight still ahead for the
    // measurement below.
    for (int i = 0; i < 200 && !cloud; ++i) {
        Frames(1);
        if (!Shots().empty()) cloud = Shots().front();
    }
    ASSERT_NE(cloud, nullptr);
    const Vec2 cloudFrom{X(*cloud), Y(*cloud)};
    const Vec2 mouthFrom = mouthAt();
    float recoiled = 0;
    for (int i = 1; i <= 12; ++i) {
        Frames(1);
        const Vec2 moved = mouthAt() - mouthFrom;
        recoiled = std::max(recoiled, std::abs(moved.x));
        // Taking off the mouth's own shift leaves the pure flight. At a speed of 6, say, that is 6
        // * 12 / 60 = 1.2 after the last step. Vertically nothing may be left over.
        EXPECT_NEAR(X(*cloud) - cloudFrom.x - moved.x, cloud->speed * static_cast<float>(i) / 60, 1e-3f) << i;
        EXPECT_NEAR(Y(*cloud) - cloudFrom.y - moved.y, 0, 1e-3f) << i;
    }
    // Guards the loop above: with a still mouth it would also pass for a cloud that ignores the
    // mouth.
    EXPECT_GT(recoiled, 0.01f) << "the mouth moved while the cloud flew";
}

TEST_F(ShooterKindsTest, GloomFumesTheThreeByThreeRoundIt) {
    MakeLawn();
    ASSERT_NE(Plant("GloomShroom", Base(3, 2)), nullptr);
    std::vector<MarkedZombie*> inside;
    // Two opposite corners, the plant's own cell and the cell behind it.
    for (Vec2i cell : {Vec2i{4, 1}, Vec2i{2, 3}, Vec2i{3, 2}, Vec2i{2, 2}})
        inside.push_back(Zombie(Base(cell.x, cell.y)));
    std::vector<MarkedZombie*> outside;
    // Each is two cells off: by column, by row, and by both.
    for (Vec2i cell : {Vec2i{5, 2}, Vec2i{3, 0}, Vec2i{1, 4}})
        outside.push_back(Zombie(Base(cell.x, cell.y)));
    Frames(60 * 3);
    ASSERT_GT(Volleys("fume"), 0);
    for (MarkedZombie* z : inside) EXPECT_TRUE(Touched(*z));
    for (MarkedZombie* z : outside) EXPECT_FALSE(Touched(*z));
    EXPECT_FLOAT_EQ(Lost(*inside[0]), Lost(*inside[1])) << "the corner cells are fumed as the middle is";
}

TEST_F(ShooterKindsTest, TheScaredyShroomHidesWhileAZombieIsNear) {
    MakeLawn();
    auto* scaredy = Plant<game::ScaredyShroom>("ScaredyShroom", Base(1, 2));
    ASSERT_NE(scaredy, nullptr);
    MarkedZombie* far = Zombie(Base(6, 2));
    Frames(60 * 3);
    EXPECT_GT(Volleys(), 0) << "a zombie far ahead is shot at";
    EXPECT_FALSE(scaredy->hiding());

    // One column ahead and one row up, so a zombie outside the shroom's own row frightens it too.
    MarkedZombie* near = Zombie(Base(2, 1));
    Frames(60 * 2);
    EXPECT_EQ(scaredy->movieClip()->CurrentSequence(), game::ScaredyShroom::kHiddenState);
    // Counted after two seconds, once the shroom is down, so shots fired before it hid do not
    // matter.
    const int hidden = Volleys();
    Frames(60 * 3);
    EXPECT_EQ(Volleys(), hidden) << "no shots while hiding";
    EXPECT_EQ(scaredy->movieClip()->CurrentSequence(), game::ScaredyShroom::kHiddenState);

    Destroy(&near->Owner());
    Frames(60 * 3);
    EXPECT_FALSE(scaredy->hiding());
    EXPECT_GT(Volleys(), hidden) << "grown back, it shoots the far zombie again";
    EXPECT_TRUE(Touched(*far));
}

// Checks the fan of shots by calling Shoot directly with the counts and start angle set by hand in
// place of the template's.
TEST_F(ShooterKindsTest, NovaFiresItsNDirections) {
    struct Case {
        int projectCount;
        int extra;
        float startAngle;
        std::vector<float> angles;
    };
    // The shots are spread evenly from the start angle. Eight directions lie 45 degrees apart.
    // Four with one extra make six, not five, so the step is 60: 15, 75 and on to 315. Zero
    // directions fire nothing.
    const Case cases[] = {
        {8, 0, 0, {0, 45, 90, 135, 180, 225, 270, 315}},
        {4, 1, 15, {15, 75, 135, 195, 255, 315}},
        {1, 0, 90, {90}},
        {0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projectCount * 10 + c.extra);
        Restart();
        auto* nova = Plant<game::NovaShooter>("NovaShooter", Base(4, 2));
        ASSERT_NE(nova, nullptr);
        nova->projectCount = c.projectCount;
        nova->extraProjectileCount = c.extra;
        nova->startAngle = c.startAngle;
        Zombie(Base(6, 2));
        Frames(1);
        if (c.angles.empty()) {
            EXPECT_FALSE(nova->HaveEnemy()) << "no directions, no enemy";
        }
        // The shots are read before another frame runs, so they still stand at the shoot point, as
        // the X check needs.
        nova->Shoot();
        const std::vector<Projectile*> shots = Shots();
        ASSERT_EQ(shots.size(), c.angles.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            const Vec2 v = shots[i]->velocity();
            // atan2 gives −180 to 180 degrees, the table 0 to 360. Adding 360 and taking the
            // remainder turns −45 into 315 and leaves 90 as 90.
            const float heading = std::fmod(std::atan2(v.y, v.x) * 180 / 3.14159265f + 360, 360);
            EXPECT_NEAR(heading, c.angles[i], 0.01f) << i;
            EXPECT_FLOAT_EQ(shots[i]->fixedDistanceToGround(), game::NovaShooter::kShotHeight);
            EXPECT_NEAR(X(*shots[i]), Base(4, 2).x + nova->shootPoint.x, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace vorn::test
