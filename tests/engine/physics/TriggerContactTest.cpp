/*
 * Tests which overlaps are reported as contacts, when, and in what order. Boxes are placed or set
 * in motion, a number of frames is run, and the text events gathered by ContactLog components are
 * compared with the expected enter, stay and exit lines. The event list is shared by the objects
 * of a test, so a test that checks several phases clears it between them. The last test leaves
 * events aside and checks how kinematic bodies move.
 */
#include <string>
#include <vector>

#include "support/PhysicsFixture.h"

namespace vorn::test {

VORN_REGISTER_COMPONENT_PLAIN(ContactLog, "Test::ContactLog");

namespace {

// One crossing: the area's body, where none means a bare collider, and which of the two sides is a
// trigger. Each row below has at least one trigger.
struct CrossingCase {
    const char* label;
    std::optional<BodyType> areaBody;  // the area a kinematic trigger crosses
    bool moverIsTrigger;
    bool areaIsTrigger;
};

class TriggerCrossingTest : public PhysicsTest, public ::testing::WithParamInterface<CrossingCase> {};

// A mover crossing an area gets one enter, a stay on every later step it overlaps, one exit;
// the area sees the same from its side, step for step.
TEST_P(TriggerCrossingTest, EnterStayExitOnBothSides) {
    const CrossingCase& c = GetParam();
    MakeBox("Area", {0, 0}, {1, 1}, {c.areaBody, {}, c.areaIsTrigger});
    // The mover starts at x -2 and goes 0.05 m a step, so 90 frames take it to 2.5, well past the
    // area. They overlap while its centre is between -0.75 and 0.75.
    Object* mover = MakeBox("Mover", {-2, 0}, {0.5f, 0.5f}, {BodyType::Kinematic, {3, 0}, c.moverIsTrigger});
    // With this flag each event begins with its frame number, which lets the test check timing as
    // well as order.
    for (Object* o : {mover, runtime->FindObject("Area")}) o->GetComponent<ContactLog>()->withFrame = true;
    Frames(90);

    auto moverEvents = EventsOf(mover->Name());
    // Guards front() and back() below, and asks for at least an enter, a stay and an exit.
    ASSERT_GE(moverEvents.size(), 3u);
    auto frameOf = [](const std::string& e) { return std::stoi(e.substr(0, e.find(' '))); };
    int enterFrame = frameOf(moverEvents.front());
    EXPECT_EQ(moverEvents.front(), std::to_string(enterFrame) + " enter Area");
    // One event per frame means that the last one comes size - 1 frames after the first: an enter
    // in frame 26 and 32 events in total put the exit in frame 57.
    EXPECT_EQ(moverEvents.back(),
              std::to_string(enterFrame + static_cast<int>(moverEvents.size()) - 1) + " exit Area");
    for (size_t i = 1; i + 1 < moverEvents.size(); ++i)
        EXPECT_EQ(moverEvents[i], std::to_string(enterFrame + static_cast<int>(i)) + " stay Area");
    // 1.5 m of overlap (plus Box2D's skin) at 0.05 m a step.
    EXPECT_NEAR(static_cast<double>(moverEvents.size()), 32, 2);

    auto areaEvents = EventsOf("Area");
    // Must be an ASSERT, because the loop uses the same index in both lists.
    ASSERT_EQ(areaEvents.size(), moverEvents.size());
    for (size_t i = 0; i < areaEvents.size(); ++i) {
        std::string expected = moverEvents[i];
        // Replaces the four letters of the partner's name at the end of the line, so frame and
        // event kind must match exactly.
        expected.replace(expected.rfind("Area"), 4, "Mover");
        EXPECT_EQ(areaEvents[i], expected);
    }
    // After the exit the world must not keep the pair, or it would go on counting as touching.
    EXPECT_EQ(world->TouchingTriggerPairs(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerCrossingTest,
    ::testing::Values(CrossingCase{"KinematicTriggerOverStatic", std::nullopt, true, false},
                      CrossingCase{"KinematicOverStaticTrigger", std::nullopt, false, true},
                      CrossingCase{"KinematicOverKinematicTrigger", BodyType::Kinematic, false, true},
                      CrossingCase{"TwoKinematicTriggers", BodyType::Kinematic, true, true},
                      CrossingCase{"KinematicTriggerOverStaticBody", BodyType::Static, true, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Two overlapping boxes that must stay silent. When layersMeet is false, the test first makes the
// layers of the two specs skip each other.
struct NoContactCase {
    const char* label;
    BodySpec a, b;
    bool layersMeet = true;
};

class NoContactTest : public PhysicsTest, public ::testing::WithParamInterface<NoContactCase> {};

TEST_P(NoContactTest, OverlappingButNeverReported) {
    const NoContactCase& c = GetParam();
    if (!c.layersMeet) world->EditLayers().SetMeet(c.a.layer, c.b.layer, false);
    MakeBox("A", {0, 0}, {1, 1}, c.a);
    // The boxes span -0.5 to 0.5 and -0.3 to 0.7, so they overlap by 0.8 m from the first step on.
    MakeBox("B", {0.2f, 0}, {1, 1}, c.b);
    Frames(5);
    // The streamed text is evaluated only when the check fails, that is when the list has a first
    // element.
    EXPECT_TRUE(ContactEvents().empty()) << ContactEvents().front();
}

// The rows cover the reasons for silence: neither side has a body, neither side is a trigger, or
// the layers do not meet, which may also be one layer with itself.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NoContactTest,
    ::testing::Values(
        NoContactCase{"TwoBodilessColliders", {std::nullopt, {}, true}, {std::nullopt, {}, true}},
        NoContactCase{
            "SolidKinematicOverSolidStatic", {BodyType::Kinematic, {}, false}, {std::nullopt, {}, false}},
        NoContactCase{
            "TwoSolidKinematics", {BodyType::Kinematic, {}, false}, {BodyType::Kinematic, {}, false}},
        NoContactCase{"LayersThatSkipEachOther",
                      {BodyType::Kinematic, {}, true, 2},
                      {std::nullopt, {}, true, 3},
                      false},
        NoContactCase{"LayerThatSkipsItself",
                      {BodyType::Kinematic, {}, true, 2},
                      {BodyType::Kinematic, {}, true, 2},
                      false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, ChangingTheMatrixEndsAndStartsContacts) {
    MakeBox("A", {0, 0}, {1, 1}, {BodyType::Kinematic, {}, true, 1});
    MakeBox("B", {0, 0}, {1, 1}, {std::nullopt, {}, false, 2});
    Frames(1);
    // Both boxes stay where they are throughout, so the matrix alone decides about enter and exit.
    EXPECT_EQ(EventsOf("A"), std::vector<std::string>{"enter B"});
    ContactEvents().clear();
    world->EditLayers().SetMeet(1, 2, false);
    // Two steps and still a single exit: the end of a contact is reported once.
    Frames(2);
    EXPECT_EQ(EventsOf("A"), std::vector<std::string>{"exit B"});
    ContactEvents().clear();
    world->EditLayers().SetMeet(1, 2, true);
    Frames(1);
    EXPECT_EQ(EventsOf("A"), std::vector<std::string>{"enter B"});
}

TEST_F(PhysicsTest, ObjectLayerChangedByCodeIsFollowed) {
    // Set before the boxes exist, so that two colliders on layer 1 begin without a contact.
    world->EditLayers().SetMeet(1, 1, false);
    Object* a = MakeBox("A", {0, 0}, {1, 1}, {BodyType::Kinematic, {}, true, 1});
    MakeBox("B", {0, 0}, {1, 1}, {std::nullopt, {}, false, 1});
    Frames(2);
    EXPECT_TRUE(ContactEvents().empty());
    // Layer 0 still meets layer 1 in the default matrix, so the change of layer alone must start
    // the contact.
    a->SetLayer(0);
    Frames(1);
    EXPECT_EQ(EventsOf("A"), std::vector<std::string>{"enter B"});
}

// Several areas entered in one step: one enter each, in the order the areas were created,
// whatever their places.
TEST_F(PhysicsTest, SeveralEntersInOneStepComeInCreationOrder) {
    // The names contradict the creation order, and the x positions do too, so sorting by name or
    // by place would fail the test.
    MakeBox("Third", {0.4f, 0}, {1, 1});
    MakeCircle("First", {-0.4f, 0}, 0.5f);
    MakeBox("Second", {0, 0.3f}, {1, 1});
    MakeBox("Mover", {0, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), (std::vector<std::string>{"enter Third", "enter First", "enter Second"}));
    ContactEvents().clear();
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), (std::vector<std::string>{"stay Third", "stay First", "stay Second"}));
}

TEST_F(PhysicsTest, TransformMovedByCodeIsFollowedBeforeTheStep) {
    Object* mover = MakeBox("Mover", {-5, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    MakeBox("Area", {0, 0}, {1, 1});
    Frames(1);
    EXPECT_TRUE(ContactEvents().empty());
    // The move skips the space in between. The next step has to pick up the new place before it
    // looks for contacts.
    mover->GetTransform().SetPosition(Vec2{0, 0});
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), std::vector<std::string>{"enter Area"});
    // A static area moved by code carries its contacts too.
    ContactEvents().clear();
    runtime->FindObject("Area")->GetTransform().SetPosition(Vec2{10, 0});
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), std::vector<std::string>{"exit Area"});
}

TEST_F(PhysicsTest, KinematicBodiesMoveByVelocityAndMoveToWithoutPushing) {
    Object* a = MakeBox("A", {0, 0}, {1, 1}, {BodyType::Kinematic, {6, 0}, false});
    Object* wall = MakeBox("Wall", {0.5f, 0}, {1, 1}, {std::nullopt, {}, false});
    // Ten steps of 1/60 s at 6 m/s make 1 m, past the wall's centre at 0.5.
    Frames(10);
    EXPECT_NEAR(a->GetTransform().Position().x, 1.0f, 1e-4f);  // straight through the solid wall
    EXPECT_EQ(wall->GetTransform().Position().x, 0.5f);
    auto* rb = a->GetComponent<Rigidbody>();
    // The target is reached within a single step, and the body's own velocity is not added on top:
    // x ends at 3, not 3.1.
    rb->MovePosition({3, 2});
    Frames(1);
    EXPECT_NEAR(a->GetTransform().Position().x, 3, 1e-4f);
    EXPECT_NEAR(a->GetTransform().Position().y, 2, 1e-4f);
    EXPECT_NEAR(rb->Velocity().x, 6, 1e-4f);  // the velocity of its own survives the move
    rb->SetVelocity({});
    rb->MovePosition({-40, 0});  // too far to sweep in one step: it jumps
    Frames(1);
    // The body and the transform are checked separately, since the jump has to reach both.
    EXPECT_NEAR(rb->Position().x, -40, 1e-4f);
    EXPECT_NEAR(a->GetTransform().Position().x, -40, 1e-4f);
}

}  // namespace
}  // namespace vorn::test
