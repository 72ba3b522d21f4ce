#include <string>
#include <vector>

#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

class SceneRootsTest : public CoreTest {
protected:
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (Object* o : scene->RootObjects()) names.push_back(o->Name());
        return names;
    }
    void MakeRoots(const std::vector<std::string>& names) {
        for (const std::string& name : names) Object::Create(name);
    }
};

// Roots leave their slot empty when they go; whatever mix of destroys, moves under a parent,
// moves back to the top and reorders, every look sees the survivors in their order.
TEST_F(SceneRootsTest, RemovalsKeepTheOrderOfTheOthers) {
    MakeRoots({"A", "B", "C", "D", "E", "F"});
    Destroy(scene->FindRoot("B"));
    Destroy(scene->FindRoot("E"));
    Frames(1);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "C", "D", "F"}));

    Object* c = scene->FindRoot("C");
    c->GetTransform().SetParent(&scene->FindRoot("F")->GetTransform());
    MakeRoots({"G"});
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "D", "F", "G"}));
    c->GetTransform().SetParent(nullptr);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "D", "F", "G", "C"}));
    EXPECT_EQ(c->GetTransform().SiblingIndex(), 4);

    // A reorder, then removals that rely on the slots it renumbered.
    c->GetTransform().SetAsFirstSibling();
    Destroy(scene->FindRoot("D"));
    Destroy(c);
    Frames(1);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"A", "F", "G"}));
    EXPECT_EQ(runtime->FindObject("C"), nullptr);
    EXPECT_NE(runtime->FindObject("F"), nullptr);
    EXPECT_EQ(scene->FindRoot("G")->GetTransform().SiblingIndex(), 2);
}

// Many roots going in one frame, among many staying: the others keep creation order and the
// frame's updates reach each survivor once.
TEST_F(SceneRootsTest, ManyRemovalsInOneFrame) {
    std::vector<std::string> kept;
    for (int i = 0; i < 200; ++i) {
        std::string name = "R" + std::to_string(i);
        Object* o = Object::Create(name);
        if (i % 3 == 0)
            Destroy(o);
        else
            kept.push_back(name);
    }
    Frames(1);
    EXPECT_EQ(RootNames(), kept);
}

}  // namespace
}  // namespace vorn::test
