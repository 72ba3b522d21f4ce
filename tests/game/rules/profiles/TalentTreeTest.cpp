/*
 * Checks how pointed nodes turn into the bonuses of a TalentTree and how the tree keeps its node
 * dictionary. NonZeroBonuses flattens a tree into a map from name to number, so one comparison
 * covers every bonus and also catches a change in a field the test did not mean to touch. kSteps
 * holds the expected effect of each talent, and the bonus table is checked against the steps that
 * use it. The remaining tests cover repeated, special, disabled and unknown nodes, and the recount
 * after a text load.
 */
#include <algorithm>
#include <map>
#include <set>

#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {
namespace {

// Every number of a tree's bonuses by a flat name such as "damageBonus.fire".
std::map<std::string, float> NonZeroBonuses(const TalentTree& tree) {
    std::map<std::string, float> out;
    // The visitor gets each bonus in its own type: a Damage, a DamageMultiple or a plain number.
    TalentTree::VisitBonuses(tree, [&](const char* name, const auto& value) {
        using V = std::decay_t<decltype(value)>;
        auto put = [&](const std::string& n, float v) {
            // Zeros are left out, so a test lists just the bonuses it expects, and an untouched
            // tree gives an empty map.
            if (v != 0) out[n] = v;
        };
        // The choice has to be made at compile time. The lambda is compiled once for each bonus
        // type, and indexing by element would not compile for a plain number.
        if constexpr (std::is_same_v<V, Damage>) {
            for (Element e : kElements) put(std::string(name) + "." + ElementName(e), value[e]);
            // kTimes pairs a name with a pointer to a member, so the times of a Damage are read
            // without naming them here.
            for (auto& [field, member] : Damage::kTimes) put(std::string(name) + "." + field, value.*member);
            // A flag has no amount, so it goes in as 1 when set and is left out otherwise.
            if (value.isContinous) out[std::string(name) + ".isContinous"] = 1;
        } else if constexpr (std::is_same_v<V, DamageMultiple>) {
            for (Element e : kElements) put(std::string(name) + "." + ElementName(e), value[e]);
        } else {
            // The cast lets the integer extraSun share the map with the float bonuses; a step of
            // 25 is exact as a float.
            put(name, static_cast<float>(value));
        }
    });
    return out;
}

using Bonuses = std::map<std::string, float>;
Bonuses All(const std::string& field, float v) {
    Bonuses b;
    for (const char* e : {"physical", "fire", "cold", "lightning", "poison", "magic"}) b[field + "." + e] = v;
    return b;
}
// The three elements that the element_ talents cover. Physical, poison and magic are left out on
// purpose, so a step that reached them would fail.
Bonuses FireColdLightning(const std::string& field, float v) {
    return {{field + ".fire", v}, {field + ".cold", v}, {field + ".lightning", v}};
}

// One talent and the complete set of bonuses that pointing it once gives an empty tree. The key
// has no level suffix; the test adds it.
struct StepCase {
    const char* key;
    Bonuses step;
};

// The rows of the talent table, written out independently of the code under test.
const StepCase kSteps[] = {
    {"damage_bonus", All("damageBonus", 0.08f)},
    {"damage_bonus_L", All("damageBonus", 0.2f)},
    {"physical_damage_bonus", {{"damageBonus.physical", 0.1f}}},
    {"physical_damage_bonus_L", {{"damageBonus.physical", 0.25f}}},
    {"element_damage_bonus", FireColdLightning("damageBonus", 0.1f)},
    {"fire_damage_bonus", {{"damageBonus.fire", 0.12f}}},
    {"fire_damage_bonus_L", {{"damageBonus.fire", 0.25f}}},
    {"cold_damage_bonus", {{"damageBonus.cold", 0.12f}}},
    {"cold_damage_bonus_L", {{"damageBonus.cold", 0.25f}}},
    {"lightning_damage_bonus", {{"damageBonus.lightning", 0.12f}}},
    {"lightning_damage_bonus_L", {{"damageBonus.lightning", 0.25f}}},
    {"poison_damage_bonus", {{"damageBonus.poison", 0.12f}}},
    {"poison_damage_bonus_L", {{"damageBonus.poison", 0.25f}}},
    {"physical_damage_addition", {{"damageAddition.physical", 1}}},
    {"projectile_damage_bonus", {{"projectileDamageBonus", 0.1f}}},
    {"projectile_damage_bonus_L", {{"projectileDamageBonus", 0.25f}}},
    {"projectile_damage_addition", {{"projectileDamageAddition.physical", 1}}},
    {"close_damage_bonus", {{"closeDamageBonus", 0.1f}}},
    {"close_damage_bonus_L", {{"closeDamageBonus", 0.25f}}},
    {"close_damage_addition", {{"closeDamageAddition.physical", 1}}},
    {"shooter_damage_bonus", {{"shooterDamageBonus", 0.12f}}},
    {"shooter_damage_bonus_L", {{"shooterDamageBonus", 0.25f}}},
    {"pitcher_damage_bonus", {{"pitcherDamageBonus", 0.12f}}},
    {"pitcher_damage_bonus_L", {{"pitcherDamageBonus", 0.12f}}},
    {"explode_damage_bonus", {{"explodeDamageBonus", 0.12f}}},
    {"explode_damage_bonus_L", {{"explodeDamageBonus", 0.25f}}},
    {"pea_damage_bonus", {{"peaDamageBonus", 0.12f}}},
    {"pea_damage_bonus_L", {{"peaDamageBonus", 0.12f}}},
    {"mushroom_damage_bonus", {{"mushroomDamageBonus", 0.12f}}},
    {"mushroom_damage_bonus_L", {{"mushroomDamageBonus", 0.25f}}},
    {"lawnmower_damage_bonus", {{"lawnmowerDamageBonus", 0.12f}}},
    {"lawnmower_damage_bonus_L", {{"lawnmowerDamageBonus", 0.25f}}},
    {"friend_zombie_damage_bonus", {{"friendZombieDamageBonus", 0.12f}}},
    {"friend_zombie_damage_bonus_L", {{"friendZombieDamageBonus", 0.25f}}},
    {"friend_zombie_damage_addition", {{"friendZombieDamageAddition.physical", 10}}},
    {"health_bonus", {{"healthBonus", 0.08f}}},
    {"health_bonus_L", {{"healthBonus", 0.2f}}},
    {"health_addition", {{"healthAddition", 25}}},
    {"nut_health_bonus", {{"nutHealthBonus", 0.12f}}},
    {"nut_health_bonus_L", {{"nutHealthBonus", 0.25f}}},
    {"nut_health_addition", {{"nutHealthAddition", 250}}},
    {"close_health_bonus", {{"closeHealthBonus", 0.12f}}},
    {"close_health_bonus_L", {{"closeHealthBonus", 0.25f}}},
    {"close_health_addition", {{"closeHealthAddition", 50}}},
    {"friend_zombie_health_bonus", {{"friendZombieHealthBonus", 0.12f}}},
    {"friend_zombie_health_bonus_L", {{"friendZombieHealthBonus", 0.25f}}},
    {"friend_zombie_health_addition", {{"friendZombieHealthAddition", 25}}},
    {"physical_resistance_bonus", {{"resistanceBonus.physical", 0.03f}}},
    {"physical_resistance_bonus_L", {{"resistanceBonus.physical", 0.07f}}},
    {"element_resistance_bonus", FireColdLightning("resistanceBonus", 0.02f)},
    {"element_resistance_bonus_L", FireColdLightning("resistanceBonus", 0.05f)},
    {"fire_resistance_bonus", {{"resistanceBonus.fire", 0.05f}}},
    {"cold_resistance_bonus", {{"resistanceBonus.cold", 0.05f}}},
    {"lightning_resistance_bonus", {{"resistanceBonus.lightning", 0.05f}}},
    {"poison_resistance_bonus", {{"resistanceBonus.poison", 0.05f}}},
    {"healing_speed_absolute", {{"healingSpeedAbsolute", 2}}},
    {"healing_speed_absolute_L", {{"healingSpeedAbsolute", 5}}},
    {"healing_speed_relative", {{"healingSpeedRelative", 0.01f}}},
    {"cooldown_reduction", {{"cooldownReduction", 0.05f}}},
    {"cooldown_reduction_L", {{"cooldownReduction", 0.1f}}},
    {"initial_cooldown_reduction", {{"initialCooldownReduction", 0.1f}}},
    {"initial_cooldown_reduction_L", {{"initialCooldownReduction", 0.2f}}},
    {"double_attack_probability", {{"doubleAttackProbability", 0.03f}}},
    {"double_attack_probability_L", {{"doubleAttackProbability", 0.08f}}},
    {"slow_time_bonus", {{"slowTimeBonus", 0.1f}}},
    {"poisoning_time_bonus", {{"poisoningTimeBonus", 0.1f}}},
    {"sun_produce_speed_bonus", {{"sunProduceSpeedBonus", 0.08f}}},
    {"sun_produce_speed_bonus_L", {{"sunProduceSpeedBonus", 0.2f}}},
    {"extra_sun", {{"extraSun", 25}}},
    {"sun_recovery_rate", {{"sunRecoveryRate", 0.2f}}},
    {"ballistics", {{"projectileDamageAddition.physical", 2}, {"projectileSpeedBonus", 0.1f}}},
    {"necormancer", {{"friendZombieHealthAddition", 50}, {"friendZombieDamageAddition.magic", 10}}},
};

TEST(TalentTreeTest, EveryTalentKeyAddsItsStep) {
    // The sizes match and the loop finds every key of kSteps in the map, so neither table can have
    // a talent the other lacks. A new talent needs a row here and a higher count below.
    EXPECT_EQ(TalentTree::TalantMap().size(), std::size(kSteps));
    EXPECT_EQ(std::size(kSteps), 72u);
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(TalentTree::HaveKey(c.key));
        TalentTree tree;
        // A node key is the talent key with a level after the dot, so "extra_sun" becomes
        // "extra_sun.1".
        tree.PointNode(std::string(c.key) + ".1");
        // Exact equality of floats works because a single step is added to zero. The whole map is
        // compared, so ballistics has to change both of its fields and nothing else.
        EXPECT_EQ(NonZeroBonuses(tree), c.step);
    }
    EXPECT_FALSE(TalentTree::HaveKey("element_damage_bonus_L"));
    EXPECT_FALSE(TalentTree::HaveKey("damage_bonus.1")) << "takes a talent key, not a node key";
}

// A step whose field the bonus table lacks would never be saved or shown; an element set on a
// number, or none on a per-element field, would step nothing.
TEST(TalentTreeTest, EveryStepChangesABonusOfTheBonusTable) {
    std::set<std::string> fields;
    std::vector<BonusMember> members;
    for (const TalentBonus& bonus : TalentBonuses()) {
        EXPECT_TRUE(fields.insert(bonus.field).second) << bonus.field << " is listed twice";
        // This has to come before the push_back below; afterwards the member would find itself and
        // the count would never be 0.
        EXPECT_EQ(std::count(members.begin(), members.end(), bonus.member), 0) << bonus.field;
        members.push_back(bonus.member);
        // A float or int member is a single number. The other kinds hold one value for each
        // element.
        bool perElement = !std::holds_alternative<float TalentTree::*>(bonus.member) &&
                          !std::holds_alternative<int TalentTree::*>(bonus.member);
        // A single number is labelled by the first entry alone. The loop starts after it and does
        // not run at all for per-element bonuses.
        for (size_t i = 1; i < kElementCount && !perElement; ++i)
            EXPECT_EQ(bonus.labels[i], nullptr) << bonus.field << " has one line";
        EXPECT_NE(bonus.labels[0], nullptr) << bonus.field;
    }
    EXPECT_EQ(fields.size(), 34u);
    for (const auto& [key, step] : TalentTree::TalantMap()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(step.parts.empty());
        for (const BonusStep& part : step.parts) {
            // Exactly one match is wanted: 0 would be a step on a field outside the table.
            EXPECT_EQ(std::count(members.begin(), members.end(), part.member), 1);
            bool perElement = !std::holds_alternative<float TalentTree::*>(part.member) &&
                              !std::holds_alternative<int TalentTree::*>(part.member);
            // Works in both directions: a step on damageBonus must name its elements, and a step
            // on extraSun must name none.
            EXPECT_EQ(perElement, !part.elements.Empty());
        }
    }
}

TEST(TalentTreeTest, PointingTwiceAppliesTwice) {
    TalentTree tree;
    tree.PointNode("extra_sun.1");
    tree.PointNode("extra_sun.2");
    // Pointing the same node again is not refused. Its 25 is added a third time, which makes 75,
    // but the dictionary still holds two keys. A caller that wants a node to count once has to
    // check NodePointed first.
    tree.PointNode("extra_sun.2");
    EXPECT_EQ(tree.extraSun, 75);
    EXPECT_EQ(tree.pointedNodeCount(), 2);
}

TEST(TalentTreeTest, SpecialNodesAddNothingAndCanBeDisabled) {
    TalentTree tree;
    tree.PointNode("burning_sun.S");
    EXPECT_TRUE(NonZeroBonuses(tree).empty());
    // The name is accepted with or without its ".S" ending.
    EXPECT_TRUE(tree.SpecialNodeEnabled("burning_sun"));
    EXPECT_TRUE(tree.SpecialNodeEnabled("burning_sun.S"));
    EXPECT_FALSE(tree.SpecialNodeEnabled("spore"));

    tree.SetNodeEnabled("burning_sun.S", false);
    EXPECT_TRUE(tree.NodePointed("burning_sun.S")) << "a disabled node still cost its point";
    EXPECT_EQ(tree.pointedNodeCount(), 1);
    EXPECT_FALSE(tree.SpecialNodeEnabled("burning_sun"));
    // The dictionary marks a disabled node with 2 instead of removing it, which is why it still
    // counts as pointed.
    EXPECT_EQ(tree.PointedNodes().at("burning_sun.S"), 2);

    // This node was never pointed, so the call must not create an entry for it.
    tree.SetNodeEnabled("spore.S", true);
    EXPECT_FALSE(tree.NodePointed("spore.S")) << "enabling never points";
}

TEST(TalentTreeTest, AttributeAllSkipsDisabledAndSpecialNodes) {
    TalentTree tree;
    tree.PointNode("health_addition.1");
    tree.PointNode("health_addition.2");
    tree.PointNode("steady_pea.S");
    tree.SetNodeEnabled("health_addition.2", false);
    // Clears what PointNode had already added, so the 25 expected below can only come from the
    // recount: one enabled node gives 25, the disabled one nothing.
    tree.healthAddition = 0;  // as a text load leaves it
    tree.AttributeAllPointedNode();
    EXPECT_EQ(NonZeroBonuses(tree), (Bonuses{{"healthAddition", 25}}));
}

TEST(TalentTreeTest, TheVersionCheckOfATextLoadClearsForeignVersions) {
    // One value older and one newer than nothing in common with the current version: both 0 and 2
    // are treated as foreign.
    for (int version : {TalentTree::Version, 0, 2}) {
        TalentTree tree;
        tree.PointNode("cooldown_reduction.1");
        tree.version = version;
        // Only the bonus is cleared. The node stays in the dictionary, and AfterTextLoad has to
        // rebuild the 0.05 from it.
        tree.cooldownReduction = 0;  // as a text load leaves it
        tree.AfterTextLoad();
        bool current = version == TalentTree::Version;
        // For a foreign version the nodes themselves are dropped, so there is nothing left to
        // recount and the bonus stays 0.
        EXPECT_EQ(tree.pointedNodeCount(), current ? 1 : 0) << version;
        EXPECT_EQ(tree.cooldownReduction, current ? 0.05f : 0) << version;
    }
}

TEST(TalentTreeTest, UnknownTalentKeysStayPointedAndAddNothing) {
    TalentTree tree;
    // Besides a talent that no longer exists, these include a key without a level and one without
    // a talent name. Each is kept as its own entry, so loading a file with such keys does not lose
    // them.
    for (const char* key : {"retired_talent.1", "x", "", ".1"}) tree.PointNode(key);
    EXPECT_EQ(tree.pointedNodeCount(), 4);
    EXPECT_TRUE(NonZeroBonuses(tree).empty());
}

}  // namespace
}  // namespace vorn::game
