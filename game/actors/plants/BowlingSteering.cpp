/*
 * Chooses the vertical direction of a rolling ball from its position or row. After a hit the outer
 * rows overrule the reversal: on five rows, a ball in row 4 goes up whatever it did before.
 */
#include "game/actors/plants/BowlingSteering.h"

namespace vorn::game {

int BowlingSteering::TurnAtEdges(int speedY, float y, float lawnTop, float lawnBottom) {
    if (speedY > 0 && y >= lawnTop - kEdgeMargin) return -1;
    if (speedY < 0 && y <= lawnBottom + kEdgeMargin) return 1;
    return speedY;
}

int BowlingSteering::AfterHit(int speedY, int row, int rowCount, Random& random) {
    int next = speedY != 0 ? -speedY : (random.Range(0, 2) == 0 ? 1 : -1);
    if (row <= 0) next = -1;
    if (row >= rowCount - 1) next = 1;
    return next;
}

}  // namespace vorn::game
