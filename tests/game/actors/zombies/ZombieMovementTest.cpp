/*
 * Checks how zombies move: along their row at the pace of the walk clip, between rows, above the
 * ground and in water. Walking distance is compared with how far the clip's foot marker slides,
 * scaled by the zombie's state. The other tests place a zombie or set its target row, altitude or
 * pool effect, run frames and compare its position with the ground line of its row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/zombies/ZombieFixture.h"
#include "game/actors/zombies/ZombiePoolEffect.h"

namespace vorn::test {
namespace {

using game::BasicZombie;
using game::Creature;
using game::Damage;
using game::Element;

class ZombieMovementTest : public ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        MakeLawn();
    }
};

// The walk's foot marker slides 0.6 units back over each 30-frame pass at 12 frames a second.
constexpr float kMarkerSpeed = 0.6f / (30.0f / 12.0f);

TEST_F(ZombieMovementTest, WalksAsFarAsTheFootMarkerSlidesTimesItsSpeed) {
    struct Case {
        const char* what;
        std::function<void(Creature&)> state;
        float factor;
    } cases[] = {
        {"normal", [](Creature&) {}, 1},
        {"speed scale 1.5", [](Creature& z) { z.attribute.speedScale = 1.5f; }, 1.5f},
        {"slowed", [](Creature& z) { z.abnormalTimes.slow = 100; }, 0.55f},
        {"super slowed", [](Creature& z) { z.abnormalTimes.superSlow = 100; }, 0.3f},
        {"frozen", [](Creature& z) { z.abnormalTimes.freeze = 100; }, 0},
        {"stunned", [](Creature& z) { z.abnormalTimes.stun = 100; }, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        BasicZombie* zombie = Zombie(Base(7, row++ % 5));
        ASSERT_NE(zombie, nullptr);
        c.state(*zombie);
        // Two frames let the state take hold and the walk begin before the start is noted, so the
        // measured 600 frames are plain walking.
        Frames(2);
        const float start = X(*zombie);
        Frames(600);
        const float walked = start - X(*zombie);
        // Each loop of the walk drops one step (the marker jumps home), at most a frame's worth.
        const float expected = kMarkerSpeed * c.factor * 10;
        const float loops = expected / 0.6f;
        // For the normal walk, 10 s give 2.4 units and 4 loops, so the margin is 5 frames of
        // walking, 0.02 units. With a factor of 0 just 0.0001 remains, so a frozen or stunned
        // zombie must stand still.
        EXPECT_NEAR(walked, expected, (loops + 1) * kMarkerSpeed * c.factor / 60 + 1e-4f) << c.what;
        Destroy(&zombie->Owner());
        Frames(1);
    }
}

TEST_F(ZombieMovementTest, AHypnotisedZombieWalksRightAndAStandingOneDoesNot) {
    BasicZombie* friendly = Zombie(Base(2, 1));
    friendly->ChangeCamp(game::Camp::PLANT);
    Vec3 scale = friendly->GetTransform().LocalScale();
    friendly->GetTransform().SetLocalScale({-scale.x, scale.y, scale.z});
    BasicZombie* held = Zombie(Base(6, 3));
    held->willMove = false;
    Frames(302);
    // 302 frames are about 5 s, so 1.2 units to the right are expected. The margin of 0.03 covers
    // the first frames and the steps lost at each loop.
    EXPECT_NEAR(X(*friendly) - Base(2, 1).x, kMarkerSpeed * 5, 0.03f);
    EXPECT_FLOAT_EQ(X(*held), Base(6, 3).x);
}

TEST_F(ZombieMovementTest, ARowChangeIgnoresOtherRowsUntilItLandsOnTheNewRow) {
    // Plants in its own row (where it starts overlapping one) and in the row it moves to.
    game::Plant* left = TestPlant(Base(5, 2));
    game::Plant* above = TestPlant(Base(5, 1));
    BasicZombie* zombie = Zombie(Base(5, 2) + Vec2{0.3f, 0});
    // Set before the first frame, so the zombie never gets the chance to target the plant it
    // already overlaps.
    zombie->targetRow = 1;
    const float x = X(*zombie);
    Frames(45);
    EXPECT_EQ(zombie->attackTarget.Get(), nullptr) << "no target while changing rows";
    EXPECT_EQ(zombie->altitude(), 0);
    EXPECT_FLOAT_EQ(X(*zombie), x) << "no walking while changing rows";
    // After 45 frames, 0.75 of the 1.5 units are done, so it must be between the two ground lines.
    // Its altitude stays 0 all the same: a row change is not flight.
    EXPECT_GT(Y(*zombie), Base(5, 2).y + 0.5f);
    EXPECT_LT(Y(*zombie), Base(5, 1).y);
    // 1.5 units at 1 unit a second.
    Frames(60);
    // 105 frames in all are 1.75 s, past the 1.5 s the change takes; on landing the target row
    // returns to its "none" value.
    EXPECT_EQ(zombie->targetRow, game::Zombie::kNoTargetRow);
    EXPECT_FLOAT_EQ(Y(*zombie), Base(5, 1).y) << "lands exactly on the row's ground line";
    EXPECT_EQ(zombie->GetRow(), 1);
    Frames(2);
    EXPECT_EQ(zombie->attackTarget.Get(), above) << "the landing refresh finds the plant of the new row";
    EXPECT_EQ(left->hp(), left->maxHp);
}

TEST_F(ZombieMovementTest, AnAirborneZombieIsSlowedButNotFrozen) {
    Damage freezing;
    freezing[Element::Cold] = 1;
    freezing.freezeTime = 4;
    BasicZombie* grounded = Zombie(Base(6, 1));
    BasicZombie* airborne = Zombie(Base(6, 3) + Vec2{0, 1});
    Frames(2);
    ASSERT_GT(airborne->altitude(), 0.9f);
    // Rows are 1.5 units apart, so 1 unit up it is nearer to the line of row 2; its row must not
    // be worked out from its height on screen.
    EXPECT_EQ(airborne->GetRow(), 3) << "it keeps the row of its ground point";
    EXPECT_EQ(grounded->altitude(), 0);
    grounded->OnGetDamage(freezing, nullptr);
    airborne->OnGetDamage(freezing, nullptr);
    // Read right after the hit, before a frame can count the time down.
    EXPECT_FLOAT_EQ(grounded->abnormalTimes.freeze, 4);
    EXPECT_EQ(grounded->speed(), 0);
    EXPECT_EQ(airborne->abnormalTimes.freeze, 0);
    EXPECT_GT(airborne->abnormalTimes.slow, 0);
    EXPECT_FLOAT_EQ(airborne->speed(), 0.55f);
}

TEST_F(ZombieMovementTest, SettingTheAltitudeToZeroPutsItOnItsRowsGroundLine) {
    BasicZombie* zombie = Zombie(Base(4, 2) + Vec2{0, 0.6f});
    Frames(1);
    // A negative altitude is stored as 0 but leaves the zombie where it hangs, so code that wants
    // it on the ground has to pass exactly 0.
    zombie->altitude(-0.2f);
    EXPECT_FLOAT_EQ(Y(*zombie), Base(4, 2).y + 0.6f) << "only exactly 0 snaps";
    EXPECT_EQ(zombie->altitude(), 0) << "stored altitude is never negative";
    zombie->altitude(0);
    EXPECT_FLOAT_EQ(Y(*zombie), Base(4, 2).y);
    EXPECT_EQ(zombie->altitude(), 0);
}

TEST_F(ZombieMovementTest, WadingDrawsTheZombieAtItsRowsDepthAndLeavingPutsItBack) {
    for (int row : {0, 3}) {
        BasicZombie* zombie = Zombie(Base(5, row));
        Frames(1);
        MovieClip* clip = zombie->movieClip();
        ASSERT_NE(clip, nullptr);
        // A copy taken before the effect exists, as the clip's own offset is about to be lowered.
        const Vec2 offset = clip->Offset();
        Object* wade = Object::Create("Wade");
        auto* effect = wade->AddComponent<game::ZombiePoolEffect>();
        // The link is made in both directions: the effect knows its zombie, and the zombie its
        // effect.
        effect->zombie(zombie);
        zombie->poolEffect = wade;
        Frames(1);
        // Row 0 is drawn at depth 700 and row 3 at 400.
        EXPECT_FLOAT_EQ(zombie->GetTransform().Position().z, 700.0f - 100.0f * row) << row;
        EXPECT_FLOAT_EQ(clip->Offset().y, offset.y - game::ZombiePoolEffect::kSink) << row;
        // Destroying the effect is all the test does to end the wading; depth, clip offset and the
        // zombie's reference must then reset by themselves.
        runtime->Destroy(wade);
        Frames(1);
        EXPECT_FLOAT_EQ(zombie->GetTransform().Position().z, 0) << row;
        EXPECT_FLOAT_EQ(clip->Offset().y, offset.y) << row;
        EXPECT_EQ(zombie->poolEffect.Get(), nullptr);
    }
}

}  // namespace
}  // namespace vorn::test
