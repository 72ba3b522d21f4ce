/*
 * Checks the arithmetic of hits and multipliers: sums and differences, scaling by a number or per
 * element, the times and totals derived from a hit, and the defaults of a creature's attributes.
 * Two helpers expose the numbers of a hit as a list and fill them with rising values, so that a
 * field skipped or mixed up by an operator shows in the result.
 */
#include "game/rules/damage/CreatureAttribute.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {
namespace {

// The ten numbers of a hit, in declaration order.
std::vector<float*> Numbers(Damage& d) {
    // The pointers refer into the hit that was passed in, so it must outlive the list. The
    // elements come first, then the four times.
    std::vector<float*> out;
    for (float& amount : d.amounts) out.push_back(&amount);
    for (float* time : {&d.freezeTime, &d.superSlowTime, &d.extraSlowTime, &d.extraPoisoningTime})
        out.push_back(time);
    return out;
}

// Gives consecutive values: Full(1, ...) holds 1 to 10 and Full(10, ...) holds 10 to 19, so each
// pair of matching fields differs by 9.
Damage Full(float base, bool continuous) {
    Damage d;
    float n = base;
    for (float* number : Numbers(d)) *number = n++;
    d.isContinous = continuous;
    return d;
}

TEST(DamageTest, ConstantsScaleToPlainAndContinuousHits) {
    Damage hit = Damage::ONE * 20;
    EXPECT_EQ(hit, (Damage::Of(Element::Physical, 20)));
    Damage tick = Damage::ContinousOne * 0.5f;
    EXPECT_EQ(tick, (Damage{.amounts = {0.5f}, .isContinous = true}));
}

TEST(DamageTest, SumAndDifferenceCoverAllTenNumbersAndAreNeverContinuous) {
    Damage a = Full(1, true), b = Full(10, true);
    Damage sum = a + b, difference = b - a;
    std::vector<float*> as = Numbers(a), bs = Numbers(b), sums = Numbers(sum),
                        differences = Numbers(difference);
    ASSERT_EQ(as.size(), 10u);
    for (size_t i = 0; i < as.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(*sums[i], *as[i] + *bs[i]);
        EXPECT_EQ(*differences[i], 9);
    }
    // Both operands are continuous, so the flag is dropped by the operators and not merely missing
    // from the inputs.
    EXPECT_FALSE(sum.isContinous);
    EXPECT_FALSE(difference.isContinous);
}

TEST(DamageTest, ScalingTouchesTheElementsOnlyAndKeepsContinuity) {
    Damage a = Full(1, true);
    // The factors 2 to 7 equal each element's index plus 2, which lets the loop tell whether a
    // factor reached the wrong element.
    DamageMultiple m{2, 3, 4, 5, 6, 7};
    Damage doubled = a * 2.0f, multiplied = a * m, halved = a / 2.0f;
    for (Element e : kElements) {
        EXPECT_EQ(doubled[e], a[e] * 2);
        EXPECT_EQ(multiplied[e], a[e] * static_cast<float>(Index(e) + 2));
        EXPECT_EQ(halved[e], a[e] / 2);
    }
    for (const Damage& scaled : {doubled, multiplied, halved}) {
        EXPECT_EQ(scaled.freezeTime, a.freezeTime) << "doubling a freezing hit freezes as long";
        EXPECT_EQ(scaled.superSlowTime, a.superSlowTime);
        EXPECT_EQ(scaled.extraSlowTime, a.extraSlowTime);
        EXPECT_EQ(scaled.extraPoisoningTime, a.extraPoisoningTime);
        EXPECT_TRUE(scaled.isContinous);
    }
    EXPECT_EQ(a, Full(1, true)) << "operands are left unchanged";
}

// Slowing needs the third element: extraSlowTime alone gives 0, while with that element present an
// extra of 2 gives 5 + 2 = 7. Poisoning works alike with the fifth, 5 + 1 = 6. The base of 5 does
// not grow with the amount. The immediate total leaves the fifth element out: 1 + 2 + 3 + 4 + 5 =
// 15, without the 100.
TEST(DamageTest, DerivedTimesAndAmounts) {
    struct Case {
        Damage hit;
        float slowTime, poisoningTime, immediately;
    } cases[] = {
        {{.extraSlowTime = 3}, 0, 0, 0},
        {{.amounts = {0, 0, 1}, .freezeTime = 2}, 10, 0, 1},
        {{.amounts = {0, 0, 1}, .extraSlowTime = 2}, 7, 0, 1},
        {{.amounts = {0, 0, 0, 0, 4}, .extraPoisoningTime = 1}, 0, 6, 0},
        {{.amounts = {1, 2, 3, 4, 100, 5}}, 5, 5, 15},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.hit.slowTime(), c.slowTime);
        EXPECT_EQ(c.hit.poisoningTime(), c.poisoningTime);
        EXPECT_EQ(c.hit.immediately(), c.immediately);
    }
}

TEST(DamageTest, NoSlowAndNoPoisoningCanOnlyBeSwitchedOn) {
    Damage d;
    EXPECT_FALSE(d.noSlow());
    d.noSlow(true);
    d.noPoisoning(true);
    EXPECT_EQ(d.extraSlowTime, -1);
    EXPECT_EQ(d.extraPoisoningTime, -1);
    // The switches are stored as -1 in the extra times themselves. Writing false changes nothing,
    // so it cannot bring back an extra time that was there before.
    d.noSlow(false);
    d.noPoisoning(false);
    EXPECT_EQ(d.extraSlowTime, -1);
    EXPECT_TRUE(d.noPoisoning());
}

TEST(DamageMultipleTest, ArithmeticIsElementByElement) {
    DamageMultiple a{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(a + DamageMultiple::ONE, (DamageMultiple{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(a + 0.5f, (DamageMultiple{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f})) << "poison included";
    // Results are not clamped: 1 - 2 stays -1.
    EXPECT_EQ((1.0f - DamageMultiple{0, 0.25f, 0.5f, 1, 0, 2}), (DamageMultiple{1, 0.75f, 0.5f, 0, 1, -1}));
    EXPECT_EQ(a * 2.0f, (DamageMultiple{2, 4, 6, 8, 10, 12}));
}

TEST(CreatureAttributeTest, ConstructionDefaults) {
    CreatureAttribute a;
    // Zero for what is added and one for what multiplies are the neutral values of the two
    // operations.
    EXPECT_EQ(a.damageAddition, Damage{});
    EXPECT_EQ(a.damageMultiple, DamageMultiple::ONE);
    EXPECT_EQ(a.resistance, DamageMultiple{});
    EXPECT_EQ(a.damageScale, 1);
    EXPECT_EQ(a.speedScale, 1);
    EXPECT_EQ(a.damageReduction, 0);
}

}  // namespace
}  // namespace vorn::game
