/*
 * Tests loading of scene and template files through the runtime and the asset cache. Scene cases
 * check the order of building, waking and teardown by the journal and by references that turn
 * false once their object is gone; template cases follow values through base, derived template and
 * scene copy. Deferred calls such as LoadScene take effect in Frames(1), whereas LoadSceneNow has
 * finished on return.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

class SceneFileTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // The journal is shared by the whole process, so entries of an earlier test would
        // otherwise spoil the comparisons.
        Journal().clear();
    }
    Object* Root(const std::string& name) {
        Scene* active = runtime->ActiveScene();
        return active ? active->FindRoot(name) : nullptr;
    }
};

TEST_F(SceneFileTest, WholeTreeIsBuiltBeforeTheFirstAwake) {
    ASSERT_TRUE(runtime->LoadSceneNow("Order", false));
    auto* probe = Root("Early")->GetComponent<Probe>();
    // "Early" comes first in the file and wakes first, yet sees the later object's fields.
    EXPECT_TRUE(probe->otherSetOnAwake);
    // 7 comes from the Marker on Late's child Inner; -1 would mean the reference was still unset.
    EXPECT_EQ(probe->markerValueOnAwake, 7);
    EXPECT_EQ(probe->marker.Get(), Root("Late")->GetTransform().Find("Inner")->Owner().GetComponent<Marker>());
    EXPECT_TRUE(Faults().empty()) << FaultText();
}

TEST_F(SceneFileTest, DeferredLoadAndReload) {
    ASSERT_TRUE(runtime->LoadSceneNow("Alpha", false));
    Ref<Object> first(Root("A1"));
    runtime->LoadScene("Beta");
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Alpha") << "code after the call still sees the old scene";
    EXPECT_TRUE(first);
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(runtime->ActiveScene()->Name(), "Beta");
    ASSERT_NE(Root("B1"), nullptr);

    Ref<Object> before(Root("B1"));
    // Drops Beta's first wake-up, so that the list below holds the reload alone.
    Journal().clear();
    runtime->LoadScene(runtime->ActiveScene()->Name());
    Frames(1);
    EXPECT_FALSE(before) << "a reload builds fresh objects";
    ASSERT_NE(Root("B1"), nullptr);
    // The old tree is taken down completely before the new one wakes. B2 lies below B1, so a
    // parent is disabled and destroyed ahead of its child, and OnDestroy follows OnDisable object
    // by object.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable B1", "OnDestroy B1", "OnDisable B2", "OnDestroy B2",
                                                   "Awake B1", "Awake B2"}));
}

TEST_F(SceneFileTest, AdditiveLoadAndUnload) {
    ASSERT_TRUE(runtime->LoadSceneNow("Alpha", false));
    runtime->LoadSceneAdditive("Beta");
    Frames(1);
    ASSERT_EQ(runtime->Scenes().size(), 2u);
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Alpha");
    Scene* beta = runtime->FindScene("Beta");
    ASSERT_NE(beta, nullptr);
    ASSERT_EQ(beta->RootObjects().size(), 1u);
    EXPECT_EQ(beta->RootObjects()[0]->Name(), "B1");

    Journal().clear();
    // After the frame below, beta points to a scene that is gone, so the check goes by name.
    runtime->UnloadScene(*beta);
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"OnDisable B1", "OnDestroy B1", "OnDisable B2", "OnDestroy B2"}));
    EXPECT_EQ(runtime->FindScene("Beta"), nullptr);
    EXPECT_NE(Root("A1"), nullptr);
}

TEST_F(SceneFileTest, UnknownSceneIsAnErrorThatKeepsTheLoadedScene) {
    ASSERT_TRUE(runtime->LoadSceneNow("Alpha", false));
    // The last two names are paths rather than scene names; they get the same single error that
    // quotes the name.
    for (const char* name : {"Nowhere", "../good/scenes/Alpha", "/etc/passwd"}) {
        errors.clear();
        EXPECT_FALSE(runtime->LoadSceneNow(name, false));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string("'") + name + "'"), std::string::npos) << errors[0];
    }
    EXPECT_NE(Root("A1"), nullptr);
}

TEST_F(SceneFileTest, DerivedTemplateOverridesAndExtendsItsBase) {
    Object* base = Cache().Template("templates/Walker.json");
    Object* fast = Cache().Template("templates/FastWalker.json");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(fast, nullptr);
    EXPECT_TRUE(Faults().empty()) << FaultText();

    EXPECT_EQ(fast->Name(), "FastWalker");
    EXPECT_EQ(fast->Tag(), "Zombie");
    EXPECT_EQ(fast->GetComponent<Marker>()->value, 10);
    Object* head = &fast->GetTransform().Find("Head")->Owner();
    EXPECT_EQ(head->GetComponent<Marker>()->value, 20);
    EXPECT_EQ(head->GetTransform().LocalPosition(), Vec3(0, 1, 0)) << "unmentioned fields keep the base's values";
    ASSERT_NE(fast->GetTransform().Find("Hat"), nullptr);
    // Inherited references point into the derived tree, not the base's.
    auto* probe = fast->GetComponent<Probe>();
    EXPECT_EQ(probe->marker.Get(), fast->GetComponent<Marker>());
    EXPECT_EQ(probe->other.Get(), head);

    // Building FastWalker must not write to the shared Walker: the base keeps 1 and 2 where the
    // derived tree has 10 and 20, and gets no Hat.
    EXPECT_EQ(base->GetComponent<Marker>()->value, 1);
    EXPECT_EQ(base->GetTransform().Find("Head")->Owner().GetComponent<Marker>()->value, 2);
    EXPECT_EQ(base->GetTransform().Find("Hat"), nullptr);
    EXPECT_FALSE(fast->ActiveInHierarchy());
    EXPECT_TRUE(Journal().empty()) << "templates never wake";

    Object* copy = Instantiate(*fast);
    EXPECT_EQ(copy->GetComponent<Probe>()->marker.Get(), copy->GetComponent<Marker>());
    // Unlike the templates, the copy wakes, and its Probe reads 10 from its own Marker.
    EXPECT_EQ(copy->GetComponent<Probe>()->markerValueOnAwake, 10);
}

TEST_F(SceneFileTest, SceneObjectsCopyTemplatesWithOverrides) {
    ASSERT_TRUE(runtime->LoadSceneNow("Instances", false));
    EXPECT_TRUE(Faults().empty()) << FaultText();
    Object* runner = Root("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetTransform().Position(), Vec3(3, 0, 0));
    EXPECT_EQ(runner->GetComponent<Marker>()->value, 10);
    // Three layers set this value: 2 in Walker, 20 in FastWalker, 30 in the scene, and the last
    // wins.
    EXPECT_EQ(runner->GetTransform().Find("Head")->Owner().GetComponent<Marker>()->value, 30);
    // The scene redirects other from the Head, as in FastWalker, to the Hat, and the reference
    // lands inside the copy.
    EXPECT_EQ(runner->GetComponent<Probe>()->other.Get(), &runner->GetTransform().Find("Hat")->Owner());
    EXPECT_EQ(runner->GetComponents<Marker>().size(), 1u) << "a component named again is overridden, not added";
    EXPECT_NE(Root("Walker"), nullptr) << "an unnamed copy is named after its template";
    EXPECT_EQ(Cache().Template("templates/FastWalker.json")->GetTransform().Find("Head")->Owner()
                  .GetComponent<Marker>()->value, 20);
}

}  // namespace
}  // namespace vorn::test
