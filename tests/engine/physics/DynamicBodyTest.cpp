#include <algorithm>
#include <string>
#include <vector>

#include "support/PhysicsFixture.h"

namespace vorn::test {
namespace {

// A runner falling with six times gravity onto ground tagged "Land", running right on it, and
// picking up a trigger on the way.
TEST_F(PhysicsTest, DynamicBodyFallsOntoLandWithOneCollisionEnter) {
    Object* ground = MakeBox("Ground", {0, 0}, {40, 1}, {std::nullopt, {}, false});
    ground->SetTag("Land");
    MakeBox("Chocolate", {3, 1.5f}, {0.5f, 0.5f}, {std::nullopt, {}, true});
    Object* runner = MakeBox("Runner", {0, 5}, {1, 1}, {BodyType::Dynamic, {}, false});
    auto* body = runner->GetComponent<Rigidbody>();
    body->SetGravityScale(6);

    Frames(60);
    EXPECT_EQ(EventsOf("Runner"), std::vector<std::string>{"collision Ground"});
    EXPECT_EQ(EventsOf("Ground"), std::vector<std::string>{"collision Runner"});
    EXPECT_NEAR(runner->GetTransform().Position().y, 1.0f, 0.03f);  // resting on the top at 0.5
    EXPECT_NEAR(body->Velocity().y, 0, 0.05f);

    ContactEvents().clear();
    for (int i = 0; i < 60; ++i) {
        body->SetVelocity({6, body->Velocity().y});
        Frames(1);
    }
    EXPECT_NEAR(runner->GetTransform().Position().x, 6, 0.05f);  // no friction holds it back
    EXPECT_NEAR(runner->GetTransform().Position().y, 1.0f, 0.03f);
    std::vector<std::string> events = EventsOf("Runner");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "enter Chocolate");
    EXPECT_EQ(events.back(), "exit Chocolate");
    EXPECT_EQ(std::count(events.begin(), events.end(), "collision Ground"), 0);

    // Stopped with gravity off it hangs where it is.
    body->SetGravityScale(0);
    body->SetVelocity({});
    runner->GetTransform().SetPosition(Vec2{6, 4});
    Frames(30);
    EXPECT_NEAR(runner->GetTransform().Position().y, 4, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyPushesNoDynamicOne) {
    MakeBox("Ground", {0, 0}, {40, 1}, {std::nullopt, {}, false});
    Object* runner = MakeBox("Runner", {0, 1.1f}, {1, 1}, {BodyType::Dynamic, {}, false});
    MakeBox("Platform", {-3, 1.1f}, {1, 1}, {BodyType::Kinematic, {6, 0}, false});
    Frames(60);
    EXPECT_NEAR(runner->GetTransform().Position().x, 0, 0.01f);
    EXPECT_TRUE(EventsOf("Platform").empty());
}

}  // namespace
}  // namespace vorn::test
