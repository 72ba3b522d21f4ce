#pragma once
// The vertical steering of balls that roll along the lawn and glance off zombies (the bowling
// nuts; the melon bowler's melon follows the same rules). A direction is -1 (down the screen),
// 0 (straight along the row) or +1 (up).
#include "engine/core/Random.h"

namespace vorn::game {

struct BowlingSteering {
    // How close to the lawn's top or bottom edge a ball may come before it turns back.
    static constexpr float kEdgeMargin = 0.5f;

    // While rolling vertically: turned down near the top edge and up near the bottom one.
    static int TurnAtEdges(int speedY, float y, float lawnTop, float lawnBottom);
    // After a hit: the direction reverses, or, rolling straight, goes up or down with equal
    // chance; a ball in the top row is sent down and one in the bottom row up.
    static int AfterHit(int speedY, int row, int rowCount, Random& random);
};

}  // namespace vorn::game
