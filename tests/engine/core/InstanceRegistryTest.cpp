/*
 * Checks the per-runtime list of component instances, in which the newest living one counts as
 * current. A test component adds itself from OnCreated, which runs apart from Awake, so being
 * registered and being awake can be told apart for hidden objects, templates and copies made
 * during a build.
 */
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// Registers itself at creation, as scene singletons do; counts its creations and wakes.
class Singleton : public Component {
    VORN_COMPONENT(Singleton, Component)
public:
    int created = 0;
    bool awake = false;
    // Runs even on an inactive object, where Awake has to wait. The count shows a second call for
    // the same component.
    void OnCreated() override {
        ++created;
        Runtime::Current().Instances().Add(InstanceRegistry::KindId<Singleton>(), *this);
    }
    void Awake() override { awake = true; }
};
VORN_REGISTER_COMPONENT_PLAIN(Singleton, "Test::Singleton");

using InstanceRegistryTest = CoreTest;

Component* Current() { return Runtime::Current().Instances().Last(InstanceRegistry::KindId<Singleton>()); }

TEST_F(InstanceRegistryTest, InactiveInstancesRegisterAtCreationAndTheLastCreatedIsCurrent) {
    Object* hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    auto* first = hidden->AddComponent<Singleton>();
    EXPECT_EQ(first->created, 1);
    EXPECT_FALSE(first->awake) << "registered, not woken";
    EXPECT_EQ(Current(), first);

    auto* second = Object::Create("Shown")->AddComponent<Singleton>();
    EXPECT_EQ(Current(), second);
    // Destruction waits for the end of the frame, so a frame has to run before the earlier
    // instance is current again.
    Destroy(&second->Owner());
    Frames(1);
    EXPECT_EQ(Current(), first) << "the one before it comes back";
    Destroy(hidden);
    Frames(1);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(InstanceRegistryTest, TemplatesNeverRegisterAndCopiesRegisterOnceWithTheirWholeTree) {
    Object* source = runtime->CreateTemplateObject("Source");
    Object* child = Object::Create("Child", &source->GetTransform());
    // The component sits on a child, so the rule for templates has to hold for the whole tree
    // below the template and not just its root.
    child->AddComponent<Singleton>();
    EXPECT_EQ(Current(), nullptr) << "a template is in no scene";

    runtime->BeginBuild();
    Object* copy = Instantiate(*source);
    auto* copied = copy->GetTransform().Find("Child")->Owner().GetComponent<Singleton>();
    EXPECT_EQ(Current(), copied) << "registered while the build is still open";
    EXPECT_FALSE(copied->awake);
    runtime->EndBuild();
    // The counter is not a visited field and starts from 0 in the copy, so 1 means one OnCreated,
    // with no second call from EndBuild.
    EXPECT_EQ(copied->created, 1);
    EXPECT_TRUE(copied->awake);
}

TEST_F(InstanceRegistryTest, ANewRuntimeStartsWithoutInstances) {
    Object::Create("One")->AddComponent<Singleton>();
    ASSERT_NE(Current(), nullptr);
    // Reset first, because assigning directly would start the new runtime while the old one still
    // exists.
    runtime.reset();
    runtime = Bootstrap::Start({});
    EXPECT_EQ(Current(), nullptr);
}

}  // namespace
}  // namespace vorn::test
