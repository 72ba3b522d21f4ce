#include "game/rules/damage/CreatureAttribute.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {
namespace {

Damage Full(float base, bool continuous) {
    Damage d;
    float n = base;
    for (auto& [name, member] : Damage::kNumbers) d.*member = n++;
    d.isContinous = continuous;
    return d;
}

TEST(DamageTest, ConstantsScaleToPlainAndContinuousHits) {
    Damage hit = Damage::ONE * 20;
    EXPECT_EQ(hit, (Damage{.physical = 20}));
    Damage tick = Damage::ContinousOne * 0.5f;
    EXPECT_EQ(tick, (Damage{.physical = 0.5f, .isContinous = true}));
}

TEST(DamageTest, SumAndDifferenceCoverAllTenNumbersAndAreNeverContinuous) {
    Damage a = Full(1, true), b = Full(10, true);
    Damage sum = a + b, difference = b - a;
    for (auto& [name, member] : Damage::kNumbers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sum.*member, a.*member + b.*member);
        EXPECT_EQ(difference.*member, 9);
    }
    EXPECT_FALSE(sum.isContinous);
    EXPECT_FALSE(difference.isContinous);
}

TEST(DamageTest, ScalingTouchesTheElementsOnlyAndKeepsContinuity) {
    Damage a = Full(1, true);
    DamageMultiple m{2, 3, 4, 5, 6, 7};
    Damage doubled = a * 2.0f, multiplied = a * m, halved = a / 2.0f;
    for (size_t i = 0; i < 6; ++i) {
        float Damage::*member = Damage::kElements[i].second;
        EXPECT_EQ(doubled.*member, a.*member * 2);
        EXPECT_EQ(multiplied.*member, a.*member * (i + 2));
        EXPECT_EQ(halved.*member, a.*member / 2);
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

TEST(DamageTest, DerivedTimesAndAmounts) {
    struct Case {
        Damage hit;
        float slowTime, poisoningTime, immediately;
    } cases[] = {
        {{.cold = 0, .extraSlowTime = 3}, 0, 0, 0},
        {{.cold = 1, .freezeTime = 2}, 10, 0, 1},
        {{.cold = 1, .extraSlowTime = 2}, 7, 0, 1},
        {{.poison = 4, .extraPoisoningTime = 1}, 0, 6, 0},
        {{.physical = 1, .fire = 2, .cold = 3, .lightning = 4, .poison = 100, .magic = 5}, 5, 5, 15},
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
    d.noSlow(false);
    d.noPoisoning(false);
    EXPECT_EQ(d.extraSlowTime, -1);
    EXPECT_TRUE(d.noPoisoning());
}

TEST(DamageMultipleTest, ArithmeticIsElementByElement) {
    DamageMultiple a{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(a + DamageMultiple::ONE, (DamageMultiple{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(a + 0.5f, (DamageMultiple{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f})) << "poison included";
    EXPECT_EQ((1.0f - DamageMultiple{0, 0.25f, 0.5f, 1, 0, 2}), (DamageMultiple{1, 0.75f, 0.5f, 0, 1, -1}));
    EXPECT_EQ(a * 2.0f, (DamageMultiple{2, 4, 6, 8, 10, 12}));
}

TEST(CreatureAttributeTest, ConstructionDefaults) {
    CreatureAttribute a;
    EXPECT_EQ(a.damageAddition, Damage{});
    EXPECT_EQ(a.damageMultiple, DamageMultiple::ONE);
    EXPECT_EQ(a.resistance, DamageMultiple{});
    EXPECT_EQ(a.damageScale, 1);
    EXPECT_EQ(a.speedScale, 1);
    EXPECT_EQ(a.damageReduction, 0);
}

}  // namespace
}  // namespace vorn::game
