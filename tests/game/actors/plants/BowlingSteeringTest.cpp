/*
 * Checks the two decisions that set a bowling nut's vertical direction, as plain calls without a
 * runtime or a lawn: the turn at the edges and the turn after a hit. In both, 1 means up, -1 down
 * and 0 straight on.
 */
#include <gtest/gtest.h>

#include "game/actors/plants/BowlingSteering.h"

namespace vorn::test {
namespace {

using game::BowlingSteering;

TEST(BowlingSteeringTest, TurnsOnlyWhenRollingTowardsAnEdgeWithinHalfAUnit) {
    // Lawn from y 2 (top) to y -6 (bottom).
    struct Case {
        int speedY;
        float y;
        int expected;
    };
    // With the top at 2, a nut rolling up at 1.6 is 0.4 away and turns, while at 1.4 it is 0.6
    // away and rolls on. Near an edge but rolling straight or away from it, it keeps its
    // direction.
    for (Case c : {Case{1, 1.6f, -1}, Case{1, 1.4f, 1}, Case{-1, -5.6f, 1}, Case{-1, -5.4f, -1},
                   Case{0, 1.9f, 0}, Case{0, -5.9f, 0}, Case{-1, 1.9f, -1}, Case{1, -5.9f, 1}}) {
        EXPECT_EQ(BowlingSteering::TurnAtEdges(c.speedY, c.y, 2, -6), c.expected)
            << "speed " << c.speedY << " at y " << c.y;
    }
}

TEST(BowlingSteeringTest, HitsReverseAndTheOuterRowsForceTheWayBackIn) {
    Random random;
    struct Case {
        int speedY, row, expected;
    };
    for (Case c : {Case{1, 2, -1}, Case{-1, 2, 1}, Case{1, 0, -1}, Case{-1, 0, -1}, Case{1, 4, 1},
                   Case{-1, 4, 1}, Case{0, 0, -1}, Case{0, 4, 1}}) {
        EXPECT_EQ(BowlingSteering::AfterHit(c.speedY, c.row, 5, random), c.expected)
            << "speed " << c.speedY << " in row " << c.row;
    }
}

TEST(BowlingSteeringTest, AStraightBallPicksUpOrDownByTheGameRandom) {
    Random random;
    // One draw for each call: the low one sends the ball up, the high one down.
    random.Script({0.1, 0.9});
    EXPECT_EQ(BowlingSteering::AfterHit(0, 2, 5, random), 1);
    EXPECT_EQ(BowlingSteering::AfterHit(0, 2, 5, random), -1);
}

}  // namespace
}  // namespace vorn::test
