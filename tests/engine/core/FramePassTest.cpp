/*
 * Checks which steps of a frame reach a component, depending on what its class overrides and on
 * whether it is enabled, present and under an active parent. The components append to a vector of
 * the fixture through a global pointer, so both the number and the order of calls can be compared.
 */
#include <string>
#include <vector>

#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// Null outside a test; the components use it unchecked, so they may only run between SetUp and
// TearDown.
std::vector<std::string>* g_Calls = nullptr;

class LateOnly : public Component {
    VORN_COMPONENT(LateOnly, Component)
public:
    void LateUpdate() override { g_Calls->push_back("late"); }
};
VORN_REGISTER_COMPONENT_PLAIN(LateOnly, "Test::LateOnly");

// Declared without VORN_COMPONENT: its class cannot tell which steps it has, so it gets them all.
class UndeclaredUpdater : public LateOnly {
public:
    void Update() override { g_Calls->push_back("update"); }
};

class FramePassTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_Calls = &calls;
    }
    // The pointer is cleared last, so a step run while the base tears down would still find the
    // vector.
    void TearDown() override {
        CoreTest::TearDown();
        g_Calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(FramePassTest, EachStepReachesTheClassesThatHaveItAndAnUndeclaredSubclassKeepsItsOwn) {
    Object::Create("Late")->AddComponent<LateOnly>();
    Object::Create("Undeclared")->AttachComponent(std::make_unique<UndeclaredUpdater>());
    Frames(1);
    // The update step runs for all objects before the late one, so "update" comes first although
    // its object was created second. The subclass also inherits LateUpdate, which gives the second
    // "late".
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late", "late"}));
}

TEST_F(FramePassTest, DisablingRemovingOrHidingTheParentStopsTheStepsAndShowingItAgainResumes) {
    Object* parent = Object::Create("Parent");
    Object* child = Object::Create("Child", &parent->GetTransform());
    auto* late = child->AddComponent<LateOnly>();
    Frames(1);
    ASSERT_EQ(calls.size(), 1u);
    late->SetEnabled(false);
    Frames(1);
    // Enabled again before the parent is hidden, so that the inactive parent alone has to stop the
    // step.
    late->SetEnabled(true);
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(calls.size(), 1u) << "disabled, then under an inactive parent";
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls.size(), 2u);
    Destroy(late);
    Frames(2);
    EXPECT_EQ(calls.size(), 2u) << "a removed component stops at once";
}

}  // namespace
}  // namespace vorn::test
