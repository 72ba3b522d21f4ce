#include <functional>
#include <string>
#include <vector>

#include "support/PhysicsFixture.h"

namespace vorn::test {
namespace {

// Runs a test's own reaction to a trigger enter.
class OnEnter : public Component {
    VORN_COMPONENT(OnEnter, Component)
public:
    std::function<void(Collider&)> react;
    void OnTriggerEnter(Collider& other) override {
        if (react) react(other);
    }
};
VORN_REGISTER_COMPONENT_PLAIN(OnEnter, "Test::OnEnter");

using Events = std::vector<std::string>;

TEST_F(PhysicsTest, DisablingDeliversExitsInsideTheCallAndReenablingEntersAtTheNextStep) {
    Object* mover = MakeBox("Mover", {0, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    MakeBox("Left", {-0.3f, 0}, {1, 1});
    MakeBox("Right", {0.3f, 0}, {1, 1});
    Frames(1);
    ContactEvents().clear();

    auto* collider = mover->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    EXPECT_EQ(EventsOf("Mover"), (Events{"exit Left", "exit Right"}));
    EXPECT_EQ(EventsOf("Left"), Events{"exit Mover"});
    EXPECT_FALSE(collider->IsInWorld());
    ContactEvents().clear();
    Frames(2);
    EXPECT_TRUE(ContactEvents().empty());

    collider->SetEnabled(true);  // what RefreshCollider does: contacts are reported anew
    EXPECT_TRUE(ContactEvents().empty());
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), (Events{"enter Left", "enter Right"}));
}

TEST_F(PhysicsTest, DeactivatingAndDestroyingDeliverExits) {
    MakeBox("Mover", {0, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    Object* area = MakeBox("Area", {0, 0}, {1, 1});
    Object* other = MakeBox("Other", {0.2f, 0}, {1, 1});
    Frames(1);
    ContactEvents().clear();

    area->SetActive(false);
    EXPECT_EQ(EventsOf("Mover"), Events{"exit Area"});
    runtime->Destroy(other);
    EXPECT_EQ(EventsOf("Mover"), Events{"exit Area"});  // destroys wait for the frame's end
    Frames(1);
    EXPECT_EQ(EventsOf("Mover"), (Events{"exit Area", "stay Other", "exit Other"}));
    EXPECT_EQ(world->TouchingTriggerPairs(), 0u);
    area->SetActive(true);
    Frames(1);
    EXPECT_EQ(EventsOf("Mover").back(), "enter Area");
}

TEST_F(PhysicsTest, RigidbodyDisabledLeavesItsCollidersStaticAndTakesThemBackWhenEnabled) {
    Object* mover = MakeBox("Mover", {0, 0}, {0.5f, 0.5f}, {BodyType::Kinematic, {1, 0}});
    MakeBox("Area", {0, 0}, {1, 1});
    Frames(1);
    auto* rb = mover->GetComponent<Rigidbody>();
    auto* collider = mover->GetComponent<BoxCollider>();
    EXPECT_EQ(collider->AttachedRigidbody(), rb);
    ContactEvents().clear();

    rb->SetEnabled(false);  // exits at once; the collider stays, static now, and meets nothing static
    EXPECT_EQ(EventsOf("Mover"), Events{"exit Area"});
    Frames(2);
    EXPECT_EQ(EventsOf("Mover"), Events{"exit Area"});
    EXPECT_TRUE(collider->IsInWorld());
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);

    rb->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(collider->AttachedRigidbody(), rb);
    EXPECT_EQ(EventsOf("Mover").back(), "enter Area");
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5f);  // its velocity came back with it
}

// A zone entered by three movers in one step. Its reaction to the first one deactivates the
// second (whose enter then never comes, nor any exit), destroys the first, and creates a new
// trigger where it stands. Later events go on as if the callback had run between steps.
TEST_F(PhysicsTest, CallbacksThatDisableDestroyAndCreateMidDelivery) {
    BodySpec solidMover{BodyType::Kinematic, {}, false};  // movers meet the zone, not each other
    Object* first = MakeBox("First", {0, 0}, {0.5f, 0.5f}, solidMover);
    Object* second = MakeBox("Second", {0.1f, 0}, {0.5f, 0.5f}, solidMover);
    MakeBox("Third", {-0.1f, 0}, {0.5f, 0.5f}, solidMover);
    Object* zone = MakeBox("Zone", {0, 0}, {1, 1}, {std::nullopt, {}, true});
    auto* reaction = zone->AddComponent<OnEnter>();
    reaction->react = [&](Collider& other) {
        if (&other.Owner() != first) return;
        second->SetActive(false);
        runtime->Destroy(first);
        MakeBox("Spawned", {0, 0}, {0.2f, 0.2f}, solidMover);
    };
    Frames(1);
    EXPECT_EQ(EventsOf("Zone"), (Events{"enter First", "enter Third", "exit First"}));
    EXPECT_EQ(EventsOf("First"), (Events{"enter Zone", "exit Zone"}));
    EXPECT_TRUE(EventsOf("Second").empty());
    EXPECT_EQ(runtime->FindObject("First"), nullptr);
    ContactEvents().clear();
    Frames(1);
    EXPECT_EQ(EventsOf("Zone"), (Events{"enter Spawned", "stay Third"}));
}

// Two zones entered by one mover in the same step: the first zone's reaction takes the mover
// out of the world, so the enter still queued for the second zone is dropped, and the mover,
// which never got its own enter, gets no exit either.
TEST_F(PhysicsTest, EventsQueuedForAColliderThatLeftAreDropped) {
    Object* near = MakeBox("Near", {0, 0}, {1, 1});
    MakeBox("Far", {0.2f, 0}, {1, 1});
    Object* mover = MakeBox("Mover", {0, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    near->AddComponent<OnEnter>()->react = [&](Collider&) { mover->SetActive(false); };
    Frames(2);
    EXPECT_EQ(EventsOf("Near"), (Events{"enter Mover", "exit Mover"}));
    EXPECT_TRUE(EventsOf("Far").empty());
    EXPECT_TRUE(EventsOf("Mover").empty());
    EXPECT_EQ(world->TouchingTriggerPairs(), 0u);
}

TEST_F(PhysicsTest, RemovedColliderMakesNoNewContacts) {
    Object* mover = MakeBox("Mover", {-3, 0}, {0.5f, 0.5f}, {BodyType::Kinematic});
    MakeBox("Area", {0, 0}, {1, 1});
    runtime->Destroy(mover->GetComponent<BoxCollider>());
    mover->GetTransform().SetPosition(Vec2{0, 0});
    Frames(2);
    EXPECT_TRUE(ContactEvents().empty());
}

}  // namespace
}  // namespace vorn::test
