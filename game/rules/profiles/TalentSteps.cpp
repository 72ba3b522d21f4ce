// The talent keys, each once, with the bonus fields its step changes and by how much.
#include <optional>

#include "game/rules/profiles/TalentTables.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

namespace {
using T = TalentTree;
using enum Element;

// Zero doubles as the mark for "none", so a large step of 0 cannot be expressed.
constexpr float kNoLarge = 0;  // the talent has no "_L" key
constexpr ElementSet kAll = ElementSet::All();
// The "element" talents cover fire, cold and lightning, not poison or magic.
constexpr ElementSet kFireColdLightning{Fire, Cold, Lightning};

// One row yields one or two keys. The second step belongs to the plain key alone; the "_L" key
// does not get it. As the fields are filled by position, a row with a second step but no large
// amount must write kNoLarge in between, as "ballistics" does.
struct TalentKeyRow {
    const char* key;
    BonusStep step;
    float largeAmount = kNoLarge;  // the "_L" key steps the same field by this
    std::optional<BonusStep> second = std::nullopt;
};

// Amounts are in the unit of the field: 0.08 on a bonus is 8%, while 25 on healthAddition is 25
// points. The element set matters for per-element fields only, so rows for single-value fields
// leave it out.
const TalentKeyRow kTalentKeys[] = {
    {"damage_bonus", {&T::damageBonus, 0.08f, kAll}, 0.2f},
    {"physical_damage_bonus", {&T::damageBonus, 0.1f, {Physical}}, 0.25f},
    {"element_damage_bonus", {&T::damageBonus, 0.1f, kFireColdLightning}},
    {"fire_damage_bonus", {&T::damageBonus, 0.12f, {Fire}}, 0.25f},
    {"cold_damage_bonus", {&T::damageBonus, 0.12f, {Cold}}, 0.25f},
    {"lightning_damage_bonus", {&T::damageBonus, 0.12f, {Lightning}}, 0.25f},
    {"poison_damage_bonus", {&T::damageBonus, 0.12f, {Poison}}, 0.25f},
    {"physical_damage_addition", {&T::damageAddition, 1, {Physical}}},
    {"projectile_damage_bonus", {&T::projectileDamageBonus, 0.1f}, 0.25f},
    {"projectile_damage_addition", {&T::projectileDamageAddition, 1, {Physical}}},
    {"close_damage_bonus", {&T::closeDamageBonus, 0.1f}, 0.25f},
    {"close_damage_addition", {&T::closeDamageAddition, 1, {Physical}}},
    {"shooter_damage_bonus", {&T::shooterDamageBonus, 0.12f}, 0.25f},
    {"pitcher_damage_bonus", {&T::pitcherDamageBonus, 0.12f}, 0.12f},
    {"explode_damage_bonus", {&T::explodeDamageBonus, 0.12f}, 0.25f},
    {"pea_damage_bonus", {&T::peaDamageBonus, 0.12f}, 0.12f},
    {"mushroom_damage_bonus", {&T::mushroomDamageBonus, 0.12f}, 0.25f},
    {"lawnmower_damage_bonus", {&T::lawnmowerDamageBonus, 0.12f}, 0.25f},
    {"friend_zombie_damage_bonus", {&T::friendZombieDamageBonus, 0.12f}, 0.25f},
    {"friend_zombie_damage_addition", {&T::friendZombieDamageAddition, 10, {Physical}}},
    {"health_bonus", {&T::healthBonus, 0.08f}, 0.2f},
    {"health_addition", {&T::healthAddition, 25}},
    {"nut_health_bonus", {&T::nutHealthBonus, 0.12f}, 0.25f},
    {"nut_health_addition", {&T::nutHealthAddition, 250}},
    {"close_health_bonus", {&T::closeHealthBonus, 0.12f}, 0.25f},
    {"close_health_addition", {&T::closeHealthAddition, 50}},
    {"friend_zombie_health_bonus", {&T::friendZombieHealthBonus, 0.12f}, 0.25f},
    {"friend_zombie_health_addition", {&T::friendZombieHealthAddition, 25}},
    {"physical_resistance_bonus", {&T::resistanceBonus, 0.03f, {Physical}}, 0.07f},
    {"element_resistance_bonus", {&T::resistanceBonus, 0.02f, kFireColdLightning}, 0.05f},
    {"fire_resistance_bonus", {&T::resistanceBonus, 0.05f, {Fire}}},
    {"cold_resistance_bonus", {&T::resistanceBonus, 0.05f, {Cold}}},
    {"lightning_resistance_bonus", {&T::resistanceBonus, 0.05f, {Lightning}}},
    {"poison_resistance_bonus", {&T::resistanceBonus, 0.05f, {Poison}}},
    {"healing_speed_absolute", {&T::healingSpeedAbsolute, 2}, 5},
    {"healing_speed_relative", {&T::healingSpeedRelative, 0.01f}},
    {"cooldown_reduction", {&T::cooldownReduction, 0.05f}, 0.1f},
    {"initial_cooldown_reduction", {&T::initialCooldownReduction, 0.1f}, 0.2f},
    {"double_attack_probability", {&T::doubleAttackProbability, 0.03f}, 0.08f},
    {"slow_time_bonus", {&T::slowTimeBonus, 0.1f}},
    {"poisoning_time_bonus", {&T::poisoningTimeBonus, 0.1f}},
    {"sun_produce_speed_bonus", {&T::sunProduceSpeedBonus, 0.08f}, 0.2f},
    {"extra_sun", {&T::extraSun, 25}},
    {"sun_recovery_rate", {&T::sunRecoveryRate, 0.2f}},
    {"ballistics",
     {&T::projectileDamageAddition, 2, {Physical}},
     kNoLarge,
     BonusStep{&T::projectileSpeedBonus, 0.1f}},
    {"necormancer",
     {&T::friendZombieHealthAddition, 50},
     kNoLarge,
     BonusStep{&T::friendZombieDamageAddition, 10, {Magic}}},
};

// Expands the rows into a map by full key. "damage_bonus" becomes two entries, 0.08 under its own
// name and 0.2 under "damage_bonus_L", whereas "ballistics" becomes one entry with two parts: 2
// physical projectile damage and 0.1 projectile speed.
std::map<std::string, TalentStep, std::less<>> BuildSteps() {
    std::map<std::string, TalentStep, std::less<>> steps;
    for (const TalentKeyRow& row : kTalentKeys) {
        // Creates the entry on first use. Keys must be unique in the table: a repeated key would
        // not replace the earlier step but add its part to it, and both would apply.
        TalentStep& step = steps[row.key];
        step.parts.push_back(row.step);
        if (row.second) step.parts.push_back(*row.second);
        if (row.largeAmount != kNoLarge) {
            // The copy keeps the field and the element set and changes the amount alone, so
            // "fire_damage_bonus_L" adds 0.25 to damageBonus for fire and leaves the other
            // elements as they are.
            BonusStep large = row.step;
            large.amount = row.largeAmount;
            steps[std::string(row.key) + "_L"].parts.push_back(large);
        }
    }
    return steps;
}

// Visitor that adds one step to the field it points at. It adds and does not assign, so applying a
// talent several times accumulates: three steps of 0.08 come to 0.24.
struct AddTo {
    TalentTree& tree;
    const BonusStep& step;
    void operator()(float T::*m) const { tree.*m += step.amount; }
    // The amount is a float and the cast drops any fraction, so steps for whole-number fields need
    // whole amounts; 0.5 would add nothing.
    void operator()(int T::*m) const { tree.*m += static_cast<int>(step.amount); }
    template <class PerElement>
    void operator()(PerElement T::*m) const {
        // Elements outside the set keep their value, and an empty set changes nothing. The second
        // part of "necormancer" adds its 10 to magic alone.
        for (Element e : kElements)
            if (step.elements.Contains(e)) (tree.*m)[e] += step.amount;
    }
};
}  // namespace

// The type of the field pointer picks the overload of AddTo, so the table needs no separate mark
// for float, int or per-element fields.
void BonusStep::ApplyTo(TalentTree& tree) const {
    std::visit(AddTo{tree, *this}, member);
}

void TalentStep::ApplyTo(TalentTree& tree) const {
    for (const BonusStep& part : parts) part.ApplyTo(tree);
}

// Built on the first call and shared by all later ones; the reference stays valid for later use.
// The transparent comparison lets a caller look up a string_view without making a std::string
// first. Use find for a key that may be unknown, since the map is const and has no operator[].
const std::map<std::string, TalentStep, std::less<>>& TalentKeySteps() {
    static const auto steps = BuildSteps();
    return steps;
}

}  // namespace vorn::game
