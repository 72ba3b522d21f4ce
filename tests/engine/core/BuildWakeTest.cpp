/*
 * Checks that copying a nested tree while a build is open gives the whole copy at once but holds
 * its Awake and OnEnable back until EndBuild.
 */
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

class Waker : public Component {
    VORN_COMPONENT(Waker, Component)
public:
    bool awake = false, enabled = false;
    void Awake() override { awake = true; }
    void OnEnable() override { enabled = true; }
};
VORN_REGISTER_COMPONENT_PLAIN(Waker, "Test::Waker");

using BuildWakeTest = CoreTest;

TEST_F(BuildWakeTest, CopiesMadeDuringABuildWakeWholeAtItsEnd) {
    Object* original = Object::Create("Original");
    Object* child = Object::Create("Child", &original->GetTransform());
    Object::Create("Grandchild", &child->GetTransform())->AddComponent<Waker>();
    runtime->BeginBuild();
    // The original was made before the build and is awake already. Its flag is not a visited
    // field, so the copy starts from false.
    Object* copy = Instantiate(*original);
    auto* waker = copy->GetTransform().Find("Child/Grandchild")->Owner().GetComponent<Waker>();
    ASSERT_TRUE(waker);
    EXPECT_FALSE(waker->awake) << "nothing wakes before the build ends";
    runtime->EndBuild();
    EXPECT_TRUE(waker->awake);
    EXPECT_TRUE(waker->enabled);
}

}  // namespace
}  // namespace vorn::test
