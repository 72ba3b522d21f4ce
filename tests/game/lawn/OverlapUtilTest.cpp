/*
 * Checks the box queries that attacks use to find colliders: lanes running left or right from a
 * point, square blasts around a cell, and the overlap of one collider with others. Sizes are given
 * in cells and turned into world units through the current grid, so the fixture puts a grid in the
 * scene first and the queries come back empty once it is gone. Bodies are placed by cell and by
 * height above the ground line, and the results are compared mostly by object name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/lawn/OverlapUtil.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::OverlapUtil;

// Bodies standing on the test lawn: a box from `bottom` to `top` above the ground line of a cell.
class OverlapUtilTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        MakeGrid();
    }
    // The collider's size and offset follow from its two edges: 0.1 to 1.1 gives a box 1.0 high
    // whose middle is 0.6 above the ground line.
    void Stand(const std::string& name, int x, int y, float bottom = 0.1f, float top = 1.1f,
               bool trigger = false) {
        Object* o = Object::Create(name);
        o->GetTransform().SetPosition(Base(x, y));
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({0.6f, top - bottom});
        box->SetOffset({0, (top + bottom) * 0.5f});
        box->SetTrigger(trigger);
    }
    // A set drops order and duplicates, so comparisons through it say nothing about either.
    static std::set<std::string> Names(const std::vector<Collider*>& found) {
        std::set<std::string> names;
        for (Collider* c : found) names.insert(c->Owner().Name());
        return names;
    }
};

TEST_F(OverlapUtilTest, LaneQueriesFindWhatStandsInTheirBox) {
    Stand("Ahead", 5, 2);
    Stand("Behind", 0, 2);
    Stand("FarAhead", 8, 2, 0.1f, 1.1f, true);  // triggers count too
    Stand("Above", 5, 1);
    Stand("Below", 5, 3);
    Stand("TwoUp", 5, 0);
    Stand("High", 6, 2, 1.2f, 1.45f);    // above a straight shot, inside the taller lanes
    Stand("Higher", 6, 2, 1.53f, 1.6f);  // only the lobbed lane reaches it
    const Vec2 from = Base(1, 2);
    using Set = std::set<std::string>;
    // The start is in column 1. "Ahead" is four cells away, out of reach for a lane of three
    // cells; "Behind" is one cell to the left, within a lane of two. "TwoUp" stands outside the
    // three rows around the start, so no query may list it.
    struct Case {
        const char* what;
        std::vector<Collider*> found;
        Set expected;
    } cases[] = {
        {"shoot right", OverlapUtil::GetSingleLineShootColliders(from, 9, 1), Set{"Ahead", "FarAhead"}},
        {"shoot right, 3 cells", OverlapUtil::GetSingleLineShootColliders(from, 3, 1), Set{}},
        {"shoot left", OverlapUtil::GetSingleLineShootColliders(from, 2, -1), Set{"Behind"}},
        {"all right", OverlapUtil::GetSingleLineAllColliders(from, 9, 1), Set{"Ahead", "FarAhead", "High"}},
        {"pult right", OverlapUtil::GetSingleLinePultColliders(from, 9, 1),
         Set{"Ahead", "FarAhead", "High", "Higher"}},
        {"three rows right", OverlapUtil::GetThreeLineShootColliders(from, 9, 1),
         Set{"Ahead", "FarAhead", "Above", "Below", "High", "Higher"}},
        {"no length", OverlapUtil::GetSingleLineShootColliders(from, 0, 1), Set{}},
    };
    for (const Case& c : cases) EXPECT_EQ(Names(c.found), c.expected) << c.what;
}

TEST_F(OverlapUtilTest, BlastsCoverSquaresOfCellsAroundTheOriginsCell) {
    for (int x = 2; x <= 6; ++x)
        for (int y = 0; y <= 4; ++y) Stand(std::to_string(x) + "," + std::to_string(y), x, y);
    using Set = std::set<std::string>;
    // The origin sits high in its cell: the box is still centred on the cell's row.
    Vec2 origin = Base(4, 2) + Vec2{0, 1.1f};
    // A blast of radius n is 2n + 1 cells wide and high, so 1 gives the nine cells here and 0 just
    // the cell itself. A radius of -1 finds nothing.
    EXPECT_EQ(Names(OverlapUtil::GetExplodeAreaColliders(origin, 1)),
              (Set{"3,1", "4,1", "5,1", "3,2", "4,2", "5,2", "3,3", "4,3", "5,3"}));
    EXPECT_EQ(Names(OverlapUtil::GetExplodeAreaColliders(Base(4, 2), 0)), (Set{"4,2"}));
    EXPECT_EQ(Names(OverlapUtil::GetExplodeAreaColliders(Base(4, 2), -1)), Set{});
    // Counts the raw list instead of the names, so a collider reported twice would fail here.
    EXPECT_EQ(OverlapUtil::GetExplodeAreaColliders(Base(4, 2), 2).size(), 25u);
}

TEST_F(OverlapUtilTest, BoxesFollowTheGridGeometry) {
    game::GridGeometry g = TestGeometry();
    // The box begins at the start point and extends in the firing direction: four cells of 1.2
    // make 4.8, from x = 1 to x = -3.8. Its height of 0.8 around y = 2.75 covers 0.35 to 1.15
    // above the start, which is why "High" at 1.2 escapes a straight shot.
    OverlapUtil::Box lane = OverlapUtil::LaneBox(g, {1, 2}, 4, -1, OverlapUtil::kShootHeight);
    EXPECT_FLOAT_EQ(lane.center.x, 1 - 1.2f * 4 * 0.5f);
    EXPECT_FLOAT_EQ(lane.center.y, 2.75f);
    EXPECT_FLOAT_EQ(lane.size.x, 4.8f);
    EXPECT_FLOAT_EQ(lane.size.y, 0.8f);
    // The point's height only selects the row: y = 2.9 lies in row 0, which spans 3 down to 1.5.
    // Three cells each way then give 3 * 1.2 = 3.6 and 3 * 1.5 = 4.5.
    OverlapUtil::Box blast = OverlapUtil::ExplodeBox(g, {1, 2.9f}, 1);
    EXPECT_FLOAT_EQ(blast.center.y, 2.25f) << "the middle of row 0";
    EXPECT_FLOAT_EQ(blast.size.x, 3.6f);
    EXPECT_FLOAT_EQ(blast.size.y, 4.5f);
}

TEST_F(OverlapUtilTest, OverlapCollidersListsEveryOtherColliderItTouches) {
    Stand("Me", 3, 3);
    // Shares the strip from 1.0 to 1.1 with "Me". "Apart" is one cell of 1.2 away, and at a width
    // of 0.6 each the two leave a gap.
    Stand("Touching", 3, 3, 1.0f, 1.8f, true);
    Stand("Apart", 4, 3);
    Collider* me = nullptr;
    for (Collider* c : runtime->FindObjectsOfType<Collider>())
        if (c->Owner().Name() == "Me") me = c;
    ASSERT_NE(me, nullptr);
    std::vector<Collider*> shared;
    OverlapUtil::OverlapColliders(*me, shared);
    EXPECT_EQ(Names(shared), (std::set<std::string>{"Touching"}));
    std::vector<Collider*> copy = OverlapUtil::OverlapColliders(*me);
    // Compares the vectors themselves, so both overloads must agree on order as well as on
    // content.
    EXPECT_EQ(copy, shared);
}

TEST_F(OverlapUtilTest, NothingIsFoundWithoutAGrid) {
    // Stands inside both queried areas, so the empty results can only come from the missing grid.
    Stand("Ahead", 5, 2);
    Destroy(&game::GridSystem::Current()->Owner());
    Frames(1);
    EXPECT_TRUE(OverlapUtil::GetSingleLineAllColliders(Base(1, 2), 9, 1).empty());
    EXPECT_TRUE(OverlapUtil::GetExplodeAreaColliders(Base(5, 2), 1).empty());
}

}  // namespace
}  // namespace vorn::test
