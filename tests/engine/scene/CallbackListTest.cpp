/*
 * Invokes callback lists, one loaded from a scene and one built in code, and reads the effects
 * from the shared Journal. The journal outlives a single call, so it is cleared before each
 * invocation whose entries are compared.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

class CallbackListTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        Journal().clear();
    }
};

TEST_F(CallbackListTest, CallsTargetsInOrderWithFixedOrControlArguments) {
    ASSERT_TRUE(runtime->LoadSceneNow("Fields", false));
    auto* fields = runtime->ActiveScene()->FindRoot("Subject")->GetComponent<AllFields>();
    auto* marker = runtime->ActiveScene()->FindRoot("Friend")->GetComponent<Marker>();
    Journal().clear();
    fields->onPoke.Invoke(0.5f);
    // Slide receives the 0.5 given to Invoke, while Add uses the 4 stored with its call.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Add 4", "Slide 0.500000", "Say 锁定"}));
    EXPECT_EQ(marker->value, 9);
}

TEST_F(CallbackListTest, CallsOnDestroyedTargetsAreSkipped) {
    Object* a = Object::Create("A");
    a->AddComponent<Marker>();
    CallbackList list;
    list.calls.push_back({Ref<Object>(a), "", "Action_Add", CallbackArgument::Int, false, 2});
    list.calls.push_back({Ref<Object>(a), "", "SetActive", CallbackArgument::Bool, false});
    list.Invoke();
    EXPECT_FALSE(a->ActiveSelf()) << "objects answer SetActive themselves";
    Destroy(a);
    Frames(1);
    // Drops the entry left by the first Invoke, so an empty journal proves that the destroyed
    // target was not called.
    Journal().clear();
    list.Invoke();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace vorn::test
