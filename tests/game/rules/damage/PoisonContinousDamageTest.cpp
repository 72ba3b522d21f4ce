/*
 * Checks how a poison effect keeps its rate and remaining length, when a new dose replaces a
 * running one, and how frame time becomes damage ticks. Poisoned builds its dose through
 * ReplaceIfStronger on an empty effect, so the tick test relies on that rule too.
 */
#include <vector>

#include "game/rules/damage/PoisonContinousDamage.h"

namespace vorn::game {
namespace {

PoisonContinousDamage Poisoned(float rate, float length) {
    PoisonContinousDamage p;
    p.ReplaceIfStronger(rate, length);
    return p;
}

TEST(PoisonContinousDamageTest, SettersClampAndAZeroLengthEndsTheRate) {
    PoisonContinousDamage p;
    p.rate(-3);
    EXPECT_EQ(p.rate(), 0);
    p.rate(4);
    p.length(-1);
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.rate(), 0);
}

TEST(PoisonContinousDamageTest, ReplaceIfStronger) {
    struct Case {
        float rate, length, expectRate, expectLength;
    } cases[] = {
        {4, 5, 4, 5},  // same rate restarts
        {4, 2, 4, 2},  // same rate restarts even shorter
        {2, 3, 4, 3},  // weaker and not longer: nothing
        {2, 6, 2, 6},  // weaker but longer
        {-1, 6, 0, 6}, {5, 0, 0, 0},
    };
    for (auto& c : cases) {
        // Rebuilt for each row, so one replacement can't influence the next.
        PoisonContinousDamage p = Poisoned(4, 3);
        p.ReplaceIfStronger(c.rate, c.length);
        EXPECT_EQ(p.rate(), c.expectRate) << c.rate << "," << c.length;
        EXPECT_EQ(p.length(), c.expectLength) << c.rate << "," << c.length;
    }
}

TEST(PoisonContinousDamageTest, TicksAreContinuousPhysicalAndNeverFlash) {
    PoisonContinousDamage p = Poisoned(4, 0.5f);
    float shine = 0.2f;
    std::vector<Damage> ticks;
    auto intake = [&](const Damage& d) {
        ticks.push_back(d);
        shine = 1;  // what a real hit would do
    };
    p.Effect(0.25f, shine, intake);
    // The intake ran and set shine to 1, so 0.2 here means Effect put the earlier value back
    // afterwards.
    EXPECT_EQ(shine, 0.2f);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0], (Damage::ContinousOne));
    EXPECT_EQ(p.length(), 0.25f);

    p.Effect(0, shine, intake);
    EXPECT_EQ(ticks.back()[Element::Physical], 0) << "a frame of length 0 deals nothing";
    EXPECT_EQ(p.length(), 0.25f) << "and shortens nothing";

    // A frame of 1 is longer than the 0.25 left: the length stops at 0 instead of -0.75, and the
    // rate ends with it.
    p.Effect(1, shine, intake);
    EXPECT_EQ(p.length(), 0);
    EXPECT_EQ(p.rate(), 0);
    size_t count = ticks.size();
    p.Effect(1, shine, intake);
    EXPECT_EQ(ticks.size(), count) << "over once the length is 0";
}

}  // namespace
}  // namespace vorn::game
