#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/rules/levels/PesudoRandomGenerator.h"

namespace vorn::game {
namespace {

TEST(PesudoRandomGenerator, ReturnsEveryElementOncePerCycle) {
    Random random(11);
    PesudoRandomGenerator<std::string> picker({"A", "B", "C", "D"}, random);
    for (int cycle = 0; cycle < 5; ++cycle) {
        std::vector<std::string> drawn;
        for (int i = 0; i < 4; ++i) drawn.push_back(picker.Get());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "C", "D"})) << "cycle " << cycle;
    }
}

TEST(PesudoRandomGenerator, AddedElementJoinsTheCurrentCycleAndThePool) {
    Random random(3);
    PesudoRandomGenerator<std::string> picker({"A", "B"}, random);
    random.Script({0});
    std::string first = picker.Get();
    picker.Add("C");
    EXPECT_EQ(picker.count(), 3);
    // What remains of the cycle: the other of A and B, then C (scripted to the last index).
    random.Script({1});
    EXPECT_EQ(picker.Get(), "C");
    std::string second = picker.Get();
    EXPECT_NE(first, second);
    // The cycle is used up: the next three draws are the whole grown pool.
    std::vector<std::string> next{picker.Get(), picker.Get(), picker.Get()};
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(PesudoRandomGenerator, CountIsThePoolNotTheRestOfTheCycle) {
    Random random(5);
    PesudoRandomGenerator<int> picker({1, 2}, random);
    picker.Get();
    picker.Get();
    picker.Add(3);
    EXPECT_EQ(picker.count(), 3);
}

TEST(PesudoRandomGenerator, SingleElementEveryTime) {
    Random random(7);
    PesudoRandomGenerator<int> picker({42}, random);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(picker.Get(), 42);
}

}  // namespace
}  // namespace vorn::game
