#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/lawn/GridGeometry.h"

namespace vorn::game {
namespace {

// The layout of the edge cases: Lx = −5, W = 1.2, 9 columns, 5 rows of 1.5 from y = 3.
GridGeometry Lawn() {
    GridGeometry g;
    g.gridCount = {9, 5};
    g.gridStartPosition = {-5, 3};
    g.gridSize = {1.2f, 1.5f};
    g.gridPivot = {0.6f, -1.3f};
    return g;
}

TEST(GridGeometryTest, EdgesAndCellPoints) {
    GridGeometry g = Lawn();
    EXPECT_FLOAT_EQ(g.left(), -5);
    EXPECT_FLOAT_EQ(g.right(), -5 + 1.2f * 9);
    EXPECT_FLOAT_EQ(g.top(), 3);
    EXPECT_FLOAT_EQ(g.bottom(), 3 - 1.5f * 5);

    Vec2 start = g.GetStartPosition(Vec2i{2, 1});
    EXPECT_FLOAT_EQ(start.x, -5 + 2.4f);
    EXPECT_FLOAT_EQ(start.y, 1.5f);
    Vec2 center = g.GetCenterPosition(Vec2i{2, 1});
    EXPECT_FLOAT_EQ(center.x, -5 + 2.4f + 0.6f);
    EXPECT_FLOAT_EQ(center.y, 0.75f);
    Vec2 base = g.GetBasePosition(2, 1);
    EXPECT_FLOAT_EQ(base.x, -5 + 2.4f + 0.6f);
    EXPECT_FLOAT_EQ(base.y, 1.5f - 1.3f);
    // Snapping any point of a cell gives that cell's base point and centre.
    Vec2 snapped = g.GetBasePosition(Vec2{start.x + 0.9f, start.y - 1.2f});
    EXPECT_FLOAT_EQ(snapped.x, base.x);
    EXPECT_FLOAT_EQ(snapped.y, base.y);
    EXPECT_FLOAT_EQ(g.GetCenterPosition(Vec2{start.x + 0.1f, start.y - 0.1f}).y, center.y);
}

TEST(GridGeometryTest, PointToCellFloorsAndDoesNotClamp) {
    GridGeometry g = Lawn();
    const float below = std::nextafter(-5.0f, -6.0f);
    struct Case {
        Vec2 point;
        Vec2i index;
    } cases[] = {
        {{-5, 2}, {0, 0}},                           // exactly on the left edge: column 0
        {{below, 2}, {-1, 0}},                       // a hair left of it: no column
        {{-5 + 1.2f * 9, 2}, {9, 0}},                // the right edge is outside the last column
        {{-5 + 1.2f * 3, 3}, {3, 0}},                // on the top edge of row 0 and the left edge of column 3
        {{0, std::nextafter(3.0f, 4.0f)}, {4, -1}},  // a hair above the top: row −1
        {{0, 3 - 1.5f * 2}, {4, 2}},                 // on the top edge of row 2
        {{0, -40}, {4, 28}},                         // far below: a row index of at least R
    };
    for (const Case& c : cases) {
        Vec2i got = g.GetGridIndex(c.point);
        EXPECT_EQ(got, c.index) << "point (" << c.point.x << ", " << c.point.y << ") gave (" << got.x << ", "
                                << got.y << ")";
    }
}

TEST(GridGeometryTest, RowOfAHeightTruncatesThenClamps) {
    GridGeometry g = Lawn();
    struct Case {
        float y;
        int row;
    } cases[] = {
        {3, 0},
        {2.9f, 0},
        {1.5f, 1},
        {1.49f, 1},
        {-4.4f, 4},
        {3.5f, 0},    // less than a cell above the top: truncation gives 0 too
        {40, 0},      // far above
        {-4.5f, 4},   // exactly the bottom edge
        {-400, 4},    // far below: the last row
        {-1e30f, 4},  // does not overflow
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(g.GetRow(c.y), c.row) << "y = " << c.y;
}

TEST(GridGeometryTest, GroundLinesOfTheRows) {
    GridGeometry g = Lawn();
    for (int row = 0; row < 5; ++row) {
        EXPECT_FLOAT_EQ(g.GetBaseY(row), -1.3f + 3 - 1.5f * row) << "row " << row;
        // The ground line lies inside its own row, so an object standing on it is in that row.
        EXPECT_EQ(g.GetRow(g.GetBaseY(row)), row);
        EXPECT_FLOAT_EQ(g.GetBaseY(row), g.GetBasePosition(3, row).y);
    }
}

TEST(GridGeometryTest, LawnAreaIsStrict) {
    GridGeometry g = Lawn();
    EXPECT_TRUE(g.InLawnArea({0, 0}));
    EXPECT_FALSE(g.InLawnArea({-5, 0}));
    EXPECT_FALSE(g.InLawnArea({g.right(), 0}));
    EXPECT_FALSE(g.InLawnArea({0, 3}));
    EXPECT_FALSE(g.InLawnArea({0, g.bottom()}));
    EXPECT_TRUE(g.InLawnArea({std::nextafter(g.right(), 0.0f), std::nextafter(g.bottom(), 0.0f)}));
}

TEST(GridGeometryTest, FarAndBrokenPointsStayOffTheLawn) {
    GridGeometry g = Lawn();
    EXPECT_FALSE(g.Contains(g.GetGridIndex({1e30f, -1e30f})));
    EXPECT_FALSE(g.Contains(g.GetGridIndex({std::numeric_limits<float>::quiet_NaN(), 0})));
    EXPECT_EQ(g.ElementOf(Vec2i{9, 0}), -1);
    EXPECT_EQ(g.ElementOf(Vec2i{8, 4}), 8 + 4 * 9);
    EXPECT_EQ(g.IndexOfElement(8 + 4 * 9), (Vec2i{8, 4}));
}

}  // namespace
}  // namespace vorn::game
