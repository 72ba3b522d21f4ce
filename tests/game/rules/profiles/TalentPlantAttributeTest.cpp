// The talent bonuses a plant takes when it comes into play, by its tags.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {
namespace {

using enum PlantTag;

// Holds the values a plant starts with. Take passes them to ChangePlantAttribute, which changes
// them in place, so the tests read the outcome from the same object afterwards.
struct NewPlant {
    CreatureAttribute attribute;
    float maxHp;
    std::vector<PlantTag> tags;
    float spawnInterval = 24;

    bool Take(const TalentTree& tree) {
        return tree.ChangePlantAttribute({attribute, maxHp, tags, &spawnInterval});
    }
};

// A tree with a node pointed that adds nothing, so the bonuses are what the test sets.
TalentTree Tree() {
    // ChangePlantAttribute returns false and leaves the plant alone for a tree without pointed
    // nodes, so a test that only set bonuses would see no change.
    TalentTree tree;
    tree.PointNode("steady_pea.S");
    return tree;
}

TEST(TalentPlantAttributeTest, HealthFollowsTheTagsInTheirOrder) {
    struct Case {
        const char* what;
        float maxHp;
        std::vector<PlantTag> tags;
        void (*bonuses)(TalentTree&);
        float expected;
    };
    // In the first row both multipliers work on the starting 300: 300 * 0.08 = 24 and 300 * 0.12 =
    // 36, with 25 and 250 added flat, 635 in all. In the second row the close-combat step gives
    // 100 * 0.12 = 12, and the nut step then takes 0.12 of that 12, which is 1.44.
    const Case cases[] = {
        {"a nut",
         300,
         {Nut},
         [](TalentTree& t) {
             t.healthBonus = 0.08f, t.healthAddition = 25, t.nutHealthBonus = 0.12f,
             t.nutHealthAddition = 250;
         },
         300 + 24 + 25 + 36 + 250},
        // The close-combat step shrinks the base the nut step reads.
        {"a close-combat nut",
         100,
         {CloseBat, Nut},
         [](TalentTree& t) { t.closeHealthBonus = 0.12f, t.nutHealthBonus = 0.12f; },
         100 + 12 + 1.44f},
        {"a close-combat plant",
         100,
         {CloseBat},
         [](TalentTree& t) {
             // The 99 is for nuts and must not reach a plant without that tag, so the result is
             // 160.
             t.closeHealthBonus = 0.5f, t.closeHealthAddition = 10, t.nutHealthAddition = 99;
         },
         100 + 50 + 10},
        {"an untagged plant",
         100,
         {},
         [](TalentTree& t) { t.nutHealthBonus = 1, t.healthAddition = 5; },
         105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each row keeps the bonuses of one row out of the next.
        TalentTree tree = Tree();
        c.bonuses(tree);
        NewPlant plant{{}, c.maxHp, c.tags};
        EXPECT_TRUE(plant.Take(tree));
        EXPECT_FLOAT_EQ(plant.maxHp, c.expected);
    }
}

TEST(TalentPlantAttributeTest, DamageResistanceHealingAndSunReachTheirPlants) {
    TalentTree tree = Tree();
    tree.damageBonus = DamageMultiple::Uniform(0.1f);
    tree.friendZombieDamageBonus = 0.3f;
    tree.peaDamageBonus = 0.2f;
    tree.resistanceBonus = DamageMultiple::Uniform(0.05f);
    tree.healingSpeedAbsolute = 1;
    tree.healingSpeedRelative = 0.01f;
    tree.slowTimeBonus = 0.2f;
    tree.sunProduceSpeedBonus = 0.5f;

    NewPlant friendZombie{{}, 100, {FriendZombie}};
    friendZombie.Take(tree);
    // Only its own 0.3 is added to the starting 1. With the general 0.1 as well it would be 1.4.
    EXPECT_FLOAT_EQ(friendZombie.attribute.damageMultiple[Element::Fire], 1.3f)
        << "not the plants' own bonus";

    NewPlant pea{{}, 200, {Pea, Sun}};
    pea.Take(tree);
    // The general and the pea bonus are summed before they apply: 1 + 0.1 + 0.2 = 1.3, where
    // multiplying them would give 1.32.
    EXPECT_FLOAT_EQ(pea.attribute.damageMultiple[Element::Physical], 1.3f);
    EXPECT_FLOAT_EQ(pea.attribute.resistance[Element::Cold], 0.05f);
    // The absolute part gives 1 and the relative part 0.01 of the 200 health, which is 2.
    EXPECT_FLOAT_EQ(pea.attribute.healingSpeed, 1 + 2);
    EXPECT_FLOAT_EQ(pea.attribute.extraSlowTime, 1);
    // A speed bonus divides the interval: 24 / (1 + 0.5) = 16. The plant without the Sun tag below
    // keeps its 24.
    EXPECT_FLOAT_EQ(pea.spawnInterval, 16);

    NewPlant notSun{{}, 200, {Pea}};
    notSun.Take(tree);
    EXPECT_FLOAT_EQ(notSun.spawnInterval, 24);
}

TEST(TalentPlantAttributeTest, AnEmptyTreeChangesNothing) {
    TalentTree tree;
    tree.healthAddition = 50;  // stored bonuses without nodes
    NewPlant plant{{}, 100, {Nut}};
    EXPECT_FALSE(plant.Take(tree));
    EXPECT_EQ(plant.maxHp, 100);
    EXPECT_EQ(plant.attribute, CreatureAttribute{});
}

}  // namespace
}  // namespace vorn::game
