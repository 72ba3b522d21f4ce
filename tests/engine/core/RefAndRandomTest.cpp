/*
 * Checks three small engine pieces on the core fixture: a Ref reads as null once its target is
 * destroyed, Random keeps to its bounds and repeats for equal seeds, and Event calls listeners in
 * the order they were added.
 */
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

class RefAndRandomTest : public CoreTest {};

TEST_F(RefAndRandomTest, RefOutlivesTargetWithoutTouchingIt) {
    Ref<Object> copy;
    {
        Ref<Object> ref(Object::Create("A"));
        copy = ref;
        Destroy(ref.Get());
        Frames(1);
        EXPECT_FALSE(ref);
    }
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST_F(RefAndRandomTest, RangesFollowTheirContracts) {
    Random r(42);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Reversed bounds give back the first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        sawHigh |= v == 2;
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST_F(RefAndRandomTest, SameSeedSameSequenceAndScriptedDrawsComeFirst) {
    Random a(7), b(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    // Scripted values are used up first without advancing the generator, so a still matches b,
    // which drew nothing meanwhile.
    a.Script({1, 0.25});
    EXPECT_EQ(a.Range(0, 2), 1);
    EXPECT_FLOAT_EQ(a.Value(), 0.25f);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));  // back on the generator, in step
}

TEST_F(RefAndRandomTest, EventsCallListenersInOrderAndTolerateRemovalWhileRaising) {
    Event<int> onDeath;
    std::vector<int> calls;
    Event<int>::Handle second = 0;
    onDeath.Add([&](int v) {
        calls.push_back(v);
        // Captured by reference because the handle is assigned later; the first Invoke drops the
        // second listener before its turn, so 10 never appears.
        onDeath.Remove(second);
    });
    second = onDeath.Add([&](int v) { calls.push_back(v * 10); });
    onDeath.Add([&](int v) { calls.push_back(v * 100); });
    onDeath.Invoke(1);
    onDeath.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 100, 2, 200}));
}

}  // namespace
}  // namespace vorn::test
