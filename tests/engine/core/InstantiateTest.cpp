/*
 * Checks how object trees are copied, from templates and from live objects, and what the copies
 * look like when they wake. A test component holds references into and out of its tree and notes
 * in Awake what they led to, which shows whether the copy was whole by then. Further tests cover
 * the pose of a copy under a parent, moving an object to a new parent, searches for components,
 * and waking at the end of a build.
 */
#include <string>
#include <vector>

#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// Records, at Awake, what its references point to: the copy must be whole by then.
class Linked : public Component {
    VORN_COMPONENT(Linked, Component)
public:
    Ref<Object> target;
    Ref<Linked> peer;
    Ref<Object> outside;
    std::vector<float> weights;
    int hp = 10;
    std::string targetNameAtAwake;
    bool peerWasSetAtAwake = false;
    int runtimeState = 0;  // not a designer field: a copy starts from the default
    // A copy takes over the fields named here and nothing else. A new field that copies should
    // carry has to be added, or it silently starts from its default.
    void VisitFields(FieldVisitor& v) override {
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("outside", outside);
        v.Field("weights", weights);
        v.Field("hp", hp);
    }
    // The findings are stored, because a check made after Instantiate could not tell a reference
    // set before Awake from one set later.
    void Awake() override {
        targetNameAtAwake = target ? target->Name() : "";
        peerWasSetAtAwake = static_cast<bool>(peer);
    }
};
VORN_REGISTER_COMPONENT_PLAIN(Linked, "Test::Linked");

class InstantiateTest : public CoreTest {};

TEST_F(InstantiateTest, CopiesTreeAndRemapsInternalReferencesBeforeAwake) {
    Object* outside = Object::Create("Outside");
    Object* root = runtime->CreateTemplateObject("Zombie");
    Object* head = Object::Create("Head", &root->GetTransform());
    Object* arm = Object::Create("Arm", &root->GetTransform());
    auto* rootLink = root->AddComponent<Linked>();
    auto* armLink = arm->AddComponent<Linked>();
    // One reference of each sort: to an object in the tree, to a component in the tree, and to an
    // object outside it.
    rootLink->target = head;
    rootLink->peer = armLink;
    rootLink->outside = outside;
    rootLink->weights = {1, 2, 3};
    rootLink->hp = 270;
    rootLink->runtimeState = 5;
    // The two components point at each other, so whichever is copied first refers to one that has
    // no copy yet.
    armLink->peer = rootLink;
    head->SetTag("头");
    head->GetTransform().SetLocalPosition({0, 1.5f, 0});

    Object* copy = Instantiate(*root, Vec3{3, 2, 0});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Zombie(Clone)");
    EXPECT_EQ(StripCloneSuffix(copy->Name()), "Zombie");
    auto* copyLink = copy->GetComponent<Linked>();
    // Find may give null, and checking it here turns a missing child into a failed assertion
    // instead of a crash.
    Object* copyHead = copy->GetTransform().Find("Head") ? &copy->GetTransform().Find("Head")->Owner() : nullptr;
    ASSERT_NE(copyHead, nullptr);
    EXPECT_EQ(copyLink->target.Get(), copyHead);
    EXPECT_EQ(copyLink->targetNameAtAwake, "Head");
    EXPECT_TRUE(copyLink->peerWasSetAtAwake);
    EXPECT_EQ(copyLink->peer.Get(), copy->GetTransform().Find("Arm")->Owner().GetComponent<Linked>());
    // Going to the peer and back must end at the copy; a reference left as it was would lead into
    // the template.
    EXPECT_EQ(copyLink->peer->peer.Get(), copyLink);
    EXPECT_EQ(copyLink->outside.Get(), outside);  // references out of the tree are kept
    EXPECT_EQ(copyLink->weights, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(copyLink->hp, 270);
    EXPECT_EQ(copyLink->runtimeState, 0);
    EXPECT_EQ(copyHead->Tag(), "头");
    // The head keeps its local (0, 1.5, 0) under a root placed at (3, 2, 0), which gives (3, 3.5,
    // 0).
    EXPECT_EQ(copyHead->GetTransform().Position(), (Vec3{3, 3.5f, 0}));
    // The template itself never wakes.
    EXPECT_TRUE(rootLink->targetNameAtAwake.empty());
}

TEST_F(InstantiateTest, InactiveCopyWakesWhenTheCallerActivatesIt) {
    Object* root = runtime->CreateTemplateObject("Pea");
    // A reference to the tree's own root must be remapped too, which is why the name seen at Awake
    // carries the clone suffix.
    root->AddComponent<Linked>()->target = root;
    // The final false asks for an inactive copy, which gives the caller time to set it up before
    // Awake.
    Object* copy = runtime->Instantiate(*root, {Vec3{1, 1, 0}, std::nullopt, nullptr, false});
    auto* link = copy->GetComponent<Linked>();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(link->targetNameAtAwake.empty());
    copy->SetActive(true);
    EXPECT_EQ(link->targetNameAtAwake, "Pea(Clone)");
}

TEST_F(InstantiateTest, UnderParentKeepsLocalLayoutOrTakesWorldPose) {
    Object* parent = Object::Create("Canvas");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    Object* root = runtime->CreateTemplateObject("Icon");
    root->GetTransform().SetLocalPosition({1, 1, 0});
    root->GetTransform().SetLocalRotation(30);

    Object* local = Instantiate(*root, &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().LocalPosition(), (Vec3{1, 1, 0}));
    // The local (1, 1) is doubled by the parent's scale and moved by 10 in x: 10 + 2 * 1 = 12 and
    // 0 + 2 * 1 = 2.
    EXPECT_EQ(local->GetTransform().Position(), (Vec3{12, 2, 0}));
    EXPECT_FLOAT_EQ(local->GetTransform().LocalRotation(), 30);

    // With a pose given, position and rotation are meant in world space, so the template's own
    // offset and its 30 degrees are replaced.
    Object* world = Instantiate(*root, Vec3{4, 4, 0}, 90.0f, &parent->GetTransform());
    Vec3 p = world->GetTransform().Position();
    EXPECT_NEAR(p.x, 4, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(world->GetTransform().Rotation(), 90);
}

TEST_F(InstantiateTest, CopyingALiveObjectCopiesFieldsNotState) {
    Object* live = Object::Create("Live");
    auto* link = live->AddComponent<Linked>();
    link->hp = 42;
    link->runtimeState = 9;
    Frames(1);
    // Given a component, Instantiate copies the whole object that owns it and returns the matching
    // component of the copy.
    auto* copy = Instantiate(*link);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hp, 42);
    EXPECT_EQ(copy->runtimeState, 0);
    EXPECT_NE(&copy->Owner(), live);
}

TEST_F(InstantiateTest, KeepWorldReparentingCompensatesScale) {
    Object* canvas = Object::Create("Canvas");
    canvas->GetTransform().SetLocalScale({1.0f / 90, 1.0f / 90, 1});
    canvas->GetTransform().SetPosition({-2, 1, 0});
    Object* packet = Object::Create("Packet");
    packet->GetTransform().SetPosition({1, 2, 0});
    packet->GetTransform().SetLocalScale({1, 1, 1});

    // With true the world pose stays and the local values make up for the parent: the scale
    // becomes 1 / (1/90) = 90, and x becomes (1 - (-2)) * 90 = 270. The tolerances allow for 1/90
    // not being exact in a float.
    packet->GetTransform().SetParent(&canvas->GetTransform(), true);
    EXPECT_NEAR(packet->GetTransform().LocalScale().x, 90, 1e-3);
    EXPECT_NEAR(packet->GetTransform().LocalScale().y, 90, 1e-3);
    Vec3 world = packet->GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(packet->GetTransform().LocalPosition().x, 270, 1e-2);

    Object* other = Object::Create("Other");
    other->GetTransform().SetLocalPosition({5, 5, 0});
    // With false the local values stay as they are, and the object moves in the world instead.
    other->GetTransform().SetParent(&canvas->GetTransform(), false);
    EXPECT_EQ(other->GetTransform().LocalPosition(), (Vec3{5, 5, 0}));
    EXPECT_EQ(other->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

    // A mirrored parent shows in the world scale sign.
    Object* mirror = Object::Create("Mirror");
    mirror->GetTransform().SetLocalScale({-1, 1, 1});
    Object* child = Object::Create("Child", &mirror->GetTransform());
    EXPECT_LT(child->GetTransform().LossyScale().x, 0);
}

TEST_F(InstantiateTest, ComponentsAreFoundInChildrenParentsAndScene) {
    Object* root = Object::Create("Root");
    Object* a = Object::Create("A", &root->GetTransform());
    Object* b = Object::Create("B", &root->GetTransform());
    auto* la = a->AddComponent<Linked>();
    auto* lb = b->AddComponent<Linked>();
    b->SetActive(false);
    // The flag says whether components on inactive objects count; b is inactive, so lb turns up
    // only with true.
    EXPECT_EQ(root->GetComponentsInChildren<Linked>(false), (std::vector<Linked*>{la}));
    EXPECT_EQ(root->GetComponentsInChildren<Linked>(true), (std::vector<Linked*>{la, lb}));
    // The search begins at the object itself, so a component on the object is found before one on
    // a parent.
    EXPECT_EQ(a->GetComponentInParent<Linked>(), la);
    EXPECT_EQ(runtime->FindObjectsOfType<Linked>(false), (std::vector<Linked*>{la}));
    EXPECT_EQ(runtime->FindObjectsOfType<Linked>(true), (std::vector<Linked*>{la, lb}));
    // Templates belong to no scene, so no search finds them.
    runtime->CreateTemplateObject("Template")->AddComponent<Linked>();
    EXPECT_EQ(runtime->FindObjectsOfType<Linked>(true), (std::vector<Linked*>{la, lb}));
}

TEST_F(InstantiateTest, BuildWakesEverythingOnlyWhenTheWholeTreeExists) {
    // Without the build, AddComponent would wake the component at once, before its target exists.
    runtime->BeginBuild();
    Object* first = Object::Create("First");
    auto* link = first->AddComponent<Linked>();
    Object* second = Object::Create("Second");  // created after the component that points at it
    link->target = second;
    EXPECT_TRUE(link->targetNameAtAwake.empty());
    runtime->EndBuild();
    EXPECT_EQ(link->targetNameAtAwake, "Second");
}

}  // namespace
}  // namespace vorn::test
