/*
 * Checks which neighbouring row GarlicRowChoice sends a zombie to, from the lawn's row types
 * alone. Where only one neighbour exists or has the same terrain, the choice is fixed; where both
 * do, it is random.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/actors/plants/GarlicRow.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::GridType;

class GarlicRowTest : public LawnTest {
protected:
    // The row count is taken from `types`, so geometry and terrain agree for a lawn of any height.
    game::GridSystem* Lawn(std::vector<GridType> types) {
        game::GridGeometry geometry = TestGeometry();
        geometry.gridCount.y = static_cast<int>(types.size());
        return MakeGrid(geometry, [&](game::GridSystem& g) { g.rowTypes = types; });
    }
};

TEST_F(GarlicRowTest, EdgesAndTerrainBoundariesDecideTheRow) {
    // Land, land, two water rows, land, land.
    game::GridSystem* grid = Lawn(
        {GridType::Soil, GridType::Soil, GridType::Water, GridType::Water, GridType::Soil, GridType::Soil});
    struct Case {
        int from, to;
    };
    // Row 1 goes up because row 2 is water. The 20 repeats expose a choice that is random after
    // all.
    for (Case c : {Case{0, 1}, Case{5, 4}, Case{1, 0}, Case{2, 3}, Case{3, 2}, Case{4, 5}})
        for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(game::GarlicRowChoice(*grid, c.from), c.to) << c.from;
}

TEST_F(GarlicRowTest, AMiddleRowAmongItsLikeGoesUpOrDownAtRandom) {
    game::GridSystem* grid = Lawn(std::vector<GridType>(5, GridType::Soil));
    for (int row : {1, 2, 3}) {
        std::multiset<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(game::GarlicRowChoice(*grid, row));
        EXPECT_EQ(seen.size(), 200u);
        EXPECT_EQ(seen.count(row - 1) + seen.count(row + 1), 200u) << row;
        // About 100 of 200 draws are expected each way, with a spread of about 7, so an even
        // choice practically never falls to 60.
        EXPECT_GT(seen.count(row - 1), 60u) << row;
        EXPECT_GT(seen.count(row + 1), 60u) << row;
    }
}

}  // namespace
}  // namespace vorn::test
