/*
 * Tests what the physics world answers when asked which colliders lie under a box, circle, point,
 * ray or other collider. The fixture lays out a fixed scene, a table of cases runs one query each
 * against it, and the later tests change the scene and ask again. Results are compared as lists of
 * object names, so both content and order count. Much of the file checks that a query sees a
 * moved, turned, scaled, reparented or disabled collider at once, without a physics step in
 * between.
 */
#include <string>
#include <vector>

#include "support/PhysicsFixture.h"

namespace vorn::test {
namespace {

using Names_ = std::vector<std::string>;

// Colliders made out of their left-to-right order, so creation order shows in the results:
//   Circle (r 0.5) at x 1.5, solid Box (1 × 1) at 0, trigger Tall box (0.5 × 3) at 3 on layer 4,
//   Diamond (a square turned 45°) at (0, 3), Kinematic trigger at (6, 0).
class PhysicsQueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        MakeCircle("Circle", {1.5f, 0}, 0.5f, {std::nullopt, {}, false});
        MakeBox("Box", {0, 0}, {1, 1}, {std::nullopt, {}, false});
        MakeBox("Tall", {3, 0}, {0.5f, 3}, {std::nullopt, {}, true, 4});
        Object* diamond = MakeBox("Diamond", {0, 3}, {1, 1}, {std::nullopt, {}, false});
        // The turn comes after the box was made, so the queries below also depend on the later
        // rotation reaching the shape. The half diagonal is about 0.707, so the diamond spans y
        // 2.29 to 3.71.
        diamond->GetTransform().SetRotation(45);
        MakeBox("Kinematic", {6, 0}, {1, 1}, {BodyType::Kinematic});
    }
};

// One row of the query table. The query is a function that takes the world, because the rows are
// built when the tests are registered, before a fixture has a world to offer.
struct QueryCase {
    const char* label;
    std::function<std::vector<Collider*>(PhysicsWorld&)> query;
    Names_ expected;
};

class QueryKindsTest : public PhysicsQueryTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(QueryKindsTest, HitsInCreationOrder) {
    // No step has run: queries see colliders enabled this frame.
    EXPECT_EQ(Names(GetParam().query(*world)), GetParam().expected);
}

// The last argument names each test after its label, so labels must be unique and made of letters
// and digits to be valid googletest names.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QueryKindsTest,
    ::testing::Values(QueryCase{"LaneBox",
                                [](PhysicsWorld& w) {
                                    // Covers x -2 to 8 and y -0.4 to 0.4. The diamond starts at y
                                    // 2.29 and stays out; Circle comes before Box because it was
                                    // made first, although it lies further right.
                                    return w.OverlapBox({3, 0}, {10, 0.8f});
                                },
                                {"Circle", "Box", "Tall", "Kinematic"}},
                      QueryCase{"BoxMissingBetweenShapes",
                                [](PhysicsWorld& w) {
                                    // Covers x 2.55 to 2.85 and y -1.15 to -0.85: past Tall's left
                                    // edge at 2.75, but below the circle, which ends at y -0.5.
                                    return w.OverlapBox({2.7f, -1}, {0.3f, 0.3f});
                                },
                                {"Tall"}},
                      // A thin upright box from the box to the diamond's lower corner.
                      QueryCase{"ThinBoxReachingTheTurnedDiamond",
                                [](PhysicsWorld& w) {
                                    // Spans y -0.2 to 3.2, which takes in the box up to 0.5 and
                                    // passes the diamond's lower corner at 2.29. An unturned
                                    // square would begin at 2.5.
                                    return w.OverlapBox({0, 1.5f}, {0.1f, 3.4f}, 0);
                                },
                                {"Box", "Diamond"}},
                      QueryCase{"FlatBox",
                                [](PhysicsWorld& w) {
                                    // Spans x -0.25 to 1.75, so it reaches the box, which ends at
                                    // 0.5, and the circle, which begins at 1.
                                    return w.OverlapBox({0.75f, 0}, {2, 0.1f}, 0);
                                },
                                {"Circle", "Box"}},
                      QueryCase{"SameBoxTurnedUpright",
                                [](PhysicsWorld& w) {
                                    // Turned by 90 degrees the same box covers only x 0.7 to 0.8
                                    // and fits the gap between box and circle. A query that
                                    // ignored the angle would return both.
                                    return w.OverlapBox({0.75f, 0}, {2, 0.1f}, 90);
                                },
                                Names_{}},
                      QueryCase{"Circle",
                                [](PhysicsWorld& w) {
                                    // Reaches from x 1.65 to 2.85, over the circle's right edge at
                                    // 2 and Tall's left edge at 2.75.
                                    return w.OverlapCircle({2.25f, 0}, 0.6f);
                                },
                                {"Circle", "Tall"}},
                      QueryCase{"PointInCircle",
                                [](PhysicsWorld& w) {
                                    // The point is 0.3 right of and 0.1 above the centre, about
                                    // 0.32 away and within the radius of 0.5.
                                    return w.OverlapPoint({1.8f, 0.1f});
                                },
                                {"Circle"}},
                      QueryCase{"PointOutsideDiamondCorner",
                                [](PhysicsWorld& w) {
                                    // Inside the square before its turn, since 0.45 is less than
                                    // 0.5 on both axes, but outside the diamond, where the two
                                    // offsets may add up to 0.707 at most and here make 0.9.
                                    return w.OverlapPoint({0.45f, 3.45f});
                                },
                                Names_{}},
                      QueryCase{"PointInsideDiamondTip",
                                [](PhysicsWorld& w) {
                                    // The reverse of the previous case: 0.65 above the centre is
                                    // outside the unturned square, yet below the tip at 0.707.
                                    return w.OverlapPoint({0, 3.65f});
                                },
                                {"Diamond"}},
                      QueryCase{"MaskSkipsLayer4",
                                [](PhysicsWorld& w) {
                                    // The area of LaneBox with the bit of layer 4 cleared from the
                                    // mask, so Tall drops out and the order of the rest stays.
                                    return w.OverlapBox({3, 0}, {10, 0.8f}, 0, ~PhysicsLayers::Bit(4));
                                },
                                {"Circle", "Box", "Kinematic"}},
                      QueryCase{"MaskOnlyLayer4",
                                [](PhysicsWorld& w) {
                                    return w.OverlapBox({3, 0}, {10, 0.8f}, 0, PhysicsLayers::Bit(4));
                                },
                                {"Tall"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsQueryTest, ColliderAgainstOthersAndPointAgainstOne) {
    // The probe spans x 1.6 to 2.8 and y -0.25 to 0.25, so it overlaps the circle, which ends at
    // 2, and Tall, which begins at 2.75. It must not report itself.
    Object* probe = MakeBox("Probe", {2.2f, 0}, {1.2f, 0.5f}, {std::nullopt, {}, true});
    auto* collider = probe->GetComponent<BoxCollider>();
    EXPECT_EQ(Names(world->OverlapCollider(*collider)), (Names_{"Circle", "Tall"}));
    EXPECT_TRUE(collider->OverlapPoint({2.6f, 0.2f}));
    EXPECT_FALSE(collider->OverlapPoint({2.6f, 0.3f}));
    // A disabled collider neither finds others nor is found, even at its own centre.
    collider->SetEnabled(false);
    EXPECT_TRUE(world->OverlapCollider(*collider).empty());
    EXPECT_FALSE(collider->OverlapPoint({2.2f, 0}));
    // This small box lies in the gap between circle and Tall, where the probe was the sole shape.
    // An empty result shows that the world has dropped it.
    EXPECT_EQ(Names(world->OverlapBox({2.2f, 0}, {0.1f, 0.1f})), Names_{});
}

TEST_F(PhysicsQueryTest, RaycastAllHitsNearestFirstIncludingTheShapeItStartsIn) {
    // The ray starts inside Box and ends at x 5.2, short of Kinematic at 5.5, so three hits
    // remain.
    std::vector<RaycastHit> hits = world->RaycastAll({0.2f, 0}, {1, 0}, 5);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->Owner().Name(), "Box");
    // A shape that holds the ray's start counts as hit at distance 0 and therefore sorts first.
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->Owner().Name(), "Circle");
    // The circle's left edge is at x 1.0, and 1.0 - 0.2 gives 0.8. The normal points back against
    // the ray.
    EXPECT_NEAR(hits[1].distance, 0.8f, 1e-4f);
    EXPECT_NEAR(hits[1].point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[2].collider->Owner().Name(), "Tall");
    EXPECT_NEAR(hits[2].distance, 2.55f, 0.02f);  // polygons keep Box2D's 1 cm skin
    // A zero direction gives no ray, and the answer is an empty list even though the start lies
    // inside Box.
    EXPECT_TRUE(world->RaycastAll({0, 0}, {0, 0}, 5).empty());
    // The ray runs from x -3 to 4 through Box, Circle and Tall; the mask leaves Tall.
    EXPECT_EQ(world->RaycastAll({-3, 0}, {1, 0}, 7, PhysicsLayers::Bit(4)).size(), 1u);
}

TEST_F(PhysicsQueryTest, SharedBufferIsRefilledEachCallAndReturnedListsAreOwn) {
    std::vector<Collider*> shared;
    world->OverlapPoint({0, 0}, shared);
    EXPECT_EQ(Names(shared), Names_{"Box"});
    // The vector still holds Box from the call before. If results were appended without clearing,
    // both names would show here.
    world->OverlapPoint({1.5f, 0}, shared);
    EXPECT_EQ(Names(shared), Names_{"Circle"});
    // Both lists are held at once and read afterwards, so a second query that overwrote the first
    // one's result would be noticed.
    std::vector<Collider*> first = world->OverlapPoint({0, 0});
    std::vector<Collider*> second = world->OverlapPoint({3, 1});
    EXPECT_EQ(Names(first), Names_{"Box"});
    EXPECT_EQ(Names(second), Names_{"Tall"});
}

TEST_F(PhysicsQueryTest, QueriesSeeTransformsMovedByCodeAndBodiesMovedByPhysics) {
    Object* box = runtime->FindObject("Box");
    box->GetTransform().SetPosition(Vec2{0, -5});
    // No frame has run since the move, so the query itself has to bring the collider to its new
    // place.
    EXPECT_EQ(Names(world->OverlapPoint({0, -5})), Names_{"Box"});
    EXPECT_TRUE(world->OverlapPoint({0, 0}).empty());
    auto* kinematic = runtime->FindObject("Kinematic")->GetComponent<Rigidbody>();
    kinematic->SetVelocity({0, 6});
    // Ten steps of 1/60 s at 6 m/s carry the body 1 m up. Both the world and the transform must
    // show it.
    Frames(10);
    EXPECT_EQ(Names(world->OverlapPoint({6, 1})), Names_{"Kinematic"});
    EXPECT_NEAR(runtime->FindObject("Kinematic")->GetTransform().Position().y, 1, 1e-4f);
}

// Queries and steps bring to their transforms only what was told of a move: every way a
// collider's place can change must reach the world.
TEST_F(PhysicsQueryTest, QueriesSeeEveryKindOfMoveByCode) {
    // A static collider on a child, carried by a parent with no body of its own.
    Object* carrier = Object::Create("Carrier");
    Object* carried = MakeBox("Carried", {20, 0}, {1, 1});
    // With no second argument SetParent keeps the world pose, so the box is still found at (20,
    // 0).
    carried->GetTransform().SetParent(&carrier->GetTransform());
    EXPECT_EQ(Names(world->OverlapPoint({20, 0})), Names_{"Carried"});
    // The box's own transform is not touched. It is found at (20, 10) only if the parent's move is
    // passed on to the child.
    carrier->GetTransform().SetPosition(Vec2{0, 10});
    EXPECT_EQ(Names(world->OverlapPoint({20, 10})), Names_{"Carried"});
    EXPECT_TRUE(world->OverlapPoint({20, 0}).empty());

    // Taken off its parent without keeping the world pose: back at its local place.
    carried->GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(Names(world->OverlapPoint({20, 0})), Names_{"Carried"});

    // Turned through its parent: a long box standing up.
    Object* turner = Object::Create("Turner");
    turner->GetTransform().SetPosition(Vec2{30, 0});
    // The bar's centre sits on the parent's pivot, so the turn leaves the centre in place and
    // changes the reach: from 2 m to either side to 2 m up and down. The point at y 1.8 is covered
    // only after the turn.
    Object* bar = MakeBox("Bar", {30, 0}, {4, 0.2f});
    bar->GetTransform().SetParent(&turner->GetTransform());
    turner->GetTransform().SetRotation(90);
    EXPECT_EQ(Names(world->OverlapPoint({30, 1.8f})), Names_{"Bar"});

    // Moved and then gone in the same frame: the world forgets it.
    Object* box = runtime->FindObject("Box");
    box->GetTransform().SetPosition(Vec2{0, -20});
    Destroy(box);
    Frames(2);
    EXPECT_TRUE(world->OverlapPoint({0, -20}).empty());
    // The circle is still found, so forgetting the destroyed box took nothing else along.
    EXPECT_EQ(Names(world->OverlapPoint({1.5f, 0})), Names_{"Circle"});
}

// Setting the value a transform already holds is no change; a zero of the other sign is one.
TEST_F(PhysicsQueryTest, OnlyARealChangeCounts) {
    Transform& t = runtime->FindObject("Box")->GetTransform();
    const uint64_t before = Transform::ChangeCount();
    t.SetPosition(t.Position());
    t.SetLocalRotation(t.LocalRotation());
    t.SetLocalScale(t.LocalScale());
    EXPECT_EQ(Transform::ChangeCount(), before);
    // Since -0.0f == 0.0f is true, a plain float comparison would take this for no change.
    t.SetLocalRotation(-0.0f);
    EXPECT_EQ(Transform::ChangeCount(), before + 1);
}

TEST_F(PhysicsQueryTest, ShapesFollowScaleMirroringOffsetAndChildren) {
    Object* parent = Object::Create("Parent");
    parent->GetTransform().SetPosition(Vec2{10, 0});
    // The body sits on the parent and the collider on the child, so the collider has to find its
    // body up the hierarchy.
    auto* rb = parent->AddComponent<Rigidbody>();
    Object* child = Object::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});
    auto* box = child->AddComponent<BoxCollider>();
    box->SetSize({1, 2});
    box->SetOffset({0.5f, 0});
    EXPECT_EQ(box->AttachedRigidbody(), rb);
    Bounds b = box->GetBounds();
    // Parent 10, child 1 and offset 0.5 add up to a centre at x 11.5.
    EXPECT_NEAR(b.Center().x, 11.5f, 1e-4f);
    EXPECT_NEAR(b.Size().y, 2, 1e-4f);

    parent->GetTransform().SetLocalScale({-2, 1, 1});  // facing the other way, twice as wide
    b = box->GetBounds();
    // Mirrored and doubled, the 1.5 between parent and box centre becomes -3, and the width
    // becomes 2. The box now spans x 6 to 8, which holds 7.5.
    EXPECT_EQ(Names(world->OverlapPoint({7.5f, 0})), Names_{"Child"});
    b = box->GetBounds();
    EXPECT_NEAR(b.Center().x, 10 - 2 * 1.5f, 1e-4f);
    EXPECT_NEAR(b.Size().x, 2, 1e-4f);

    box->SetSize({3, 2});
    // A size of 3 under a scale of -2 must give a width of 6, not a negative one.
    EXPECT_NEAR(box->GetBounds().Size().x, 6, 1e-4f);
    parent->GetTransform().SetRotation(90);
    Frames(1);
    b = box->GetBounds();
    EXPECT_NEAR(b.Center().x, 10, 1e-3f);
    // The centre was 3 to the left of the parent. A quarter turn counterclockwise takes left to
    // down, hence (10, -3).
    EXPECT_NEAR(b.Center().y, -3, 1e-3f);
}

TEST_F(PhysicsQueryTest, BadShapesWarnAndStillWork) {
    std::vector<std::string> messages;
    Log::SetMessageSink([&](const std::string& line) { messages.push_back(line); });
    Log::SetQuiet(true);
    Object* flat = Object::Create("Flat");
    flat->GetTransform().SetPosition(Vec2{-10, 0});
    flat->AddComponent<BoxCollider>()->SetSize({0, 0});
    Object* concave = Object::Create("Concave");
    concave->GetTransform().SetPosition(Vec2{-20, 0});
    // The third point dents the bottom edge inwards up to y -0.5, which makes the outline concave.
    concave->AddComponent<PolygonCollider>()->SetPoints({{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}});
    Object* shrunk = Object::Create("Shrunk");  // a scale of 0 in an animation is no content fault
    shrunk->GetTransform().SetPosition(Vec2{-30, 0});
    shrunk->GetTransform().SetLocalScale({0, 0, 1});
    shrunk->AddComponent<BoxCollider>();
    EXPECT_EQ(Names(world->OverlapPoint({-10, 0})), Names_{"Flat"});
    EXPECT_EQ(Names(world->OverlapPoint({-30, 0})), Names_{"Shrunk"});
    shrunk->GetTransform().SetLocalScale({1, 1, 1});
    // The point is 0.4 from the centre, so it is hit only if the shape has grown back from the
    // zero scale.
    EXPECT_EQ(Names(world->OverlapPoint({-30.4f, 0})), Names_{"Shrunk"});
    EXPECT_EQ(Names(world->OverlapPoint({-20, -0.7f})), Names_{"Concave"});  // its convex hull
    // The sink holds a reference to the local vector, so it is taken out before the ASSERT below
    // can end the test.
    Log::SetMessageSink({});
    Log::SetQuiet(false);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("'Flat'"), std::string::npos);
    EXPECT_NE(messages[1].find("'Concave'"), std::string::npos);
}

}  // namespace
}  // namespace vorn::test
