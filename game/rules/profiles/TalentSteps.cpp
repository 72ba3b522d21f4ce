// The step every talent key adds when one of its level nodes is pointed.
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

namespace {
using T = TalentTree;
using DM = DamageMultiple;

template <float T::*Field>
void Add(T& t, float v) {
    t.*Field += v;
}
// "All" adds to each of the six element multipliers.
template <DM T::*Field>
void AddAll(T& t, float v) {
    t.*Field = t.*Field + v;
}
template <DM T::*Field, float DM::*Element>
void AddElement(T& t, float v) {
    (t.*Field).*Element += v;
}
// The three "element" talents cover fire, cold and lightning, not poison or magic.
template <DM T::*Field>
void AddFireColdLightning(T& t, float v) {
    (t.*Field).fire += v;
    (t.*Field).cold += v;
    (t.*Field).lightning += v;
}
template <Damage T::*Field, float Damage::*Element>
void AddDamage(T& t, float v) {
    (t.*Field).*Element += v;
}
void AddExtraSun(T& t, float v) {
    t.extraSun += static_cast<int>(v);
}

constexpr float kNoLarge = 0;  // the talent has no "_L" key

struct Row {
    const char* key;
    TalentStep::Apply apply;
    float step;
    float largeStep;
    TalentStep::Apply secondApply = nullptr;
    float secondStep = 0;
};

const Row kRows[] = {
    {"damage_bonus", AddAll<&T::damageBonus>, 0.08f, 0.2f},
    {"physical_damage_bonus", AddElement<&T::damageBonus, &DM::physical>, 0.1f, 0.25f},
    {"element_damage_bonus", AddFireColdLightning<&T::damageBonus>, 0.1f, kNoLarge},
    {"fire_damage_bonus", AddElement<&T::damageBonus, &DM::fire>, 0.12f, 0.25f},
    {"cold_damage_bonus", AddElement<&T::damageBonus, &DM::cold>, 0.12f, 0.25f},
    {"lightning_damage_bonus", AddElement<&T::damageBonus, &DM::lightning>, 0.12f, 0.25f},
    {"poison_damage_bonus", AddElement<&T::damageBonus, &DM::poison>, 0.12f, 0.25f},
    {"physical_damage_addition", AddDamage<&T::damageAddition, &Damage::physical>, 1, kNoLarge},
    {"projectile_damage_bonus", Add<&T::projectileDamageBonus>, 0.1f, 0.25f},
    {"projectile_damage_addition", AddDamage<&T::projectileDamageAddition, &Damage::physical>, 1, kNoLarge},
    {"close_damage_bonus", Add<&T::closeDamageBonus>, 0.1f, 0.25f},
    {"close_damage_addition", AddDamage<&T::closeDamageAddition, &Damage::physical>, 1, kNoLarge},
    {"shooter_damage_bonus", Add<&T::shooterDamageBonus>, 0.12f, 0.25f},
    {"pitcher_damage_bonus", Add<&T::pitcherDamageBonus>, 0.12f, 0.12f},
    {"explode_damage_bonus", Add<&T::explodeDamageBonus>, 0.12f, 0.25f},
    {"pea_damage_bonus", Add<&T::peaDamageBonus>, 0.12f, 0.12f},
    {"mushroom_damage_bonus", Add<&T::mushroomDamageBonus>, 0.12f, 0.25f},
    {"lawnmower_damage_bonus", Add<&T::lawnmowerDamageBonus>, 0.12f, 0.25f},
    {"friend_zombie_damage_bonus", Add<&T::friendZombieDamageBonus>, 0.12f, 0.25f},
    {"friend_zombie_damage_addition", AddDamage<&T::friendZombieDamageAddition, &Damage::physical>, 10,
     kNoLarge},
    {"health_bonus", Add<&T::healthBonus>, 0.08f, 0.2f},
    {"health_addition", Add<&T::healthAddition>, 25, kNoLarge},
    {"nut_health_bonus", Add<&T::nutHealthBonus>, 0.12f, 0.25f},
    {"nut_health_addition", Add<&T::nutHealthAddition>, 250, kNoLarge},
    {"close_health_bonus", Add<&T::closeHealthBonus>, 0.12f, 0.25f},
    {"close_health_addition", Add<&T::closeHealthAddition>, 50, kNoLarge},
    {"friend_zombie_health_bonus", Add<&T::friendZombieHealthBonus>, 0.12f, 0.25f},
    {"friend_zombie_health_addition", Add<&T::friendZombieHealthAddition>, 25, kNoLarge},
    {"physical_resistance_bonus", AddElement<&T::resistanceBonus, &DM::physical>, 0.03f, 0.07f},
    {"element_resistance_bonus", AddFireColdLightning<&T::resistanceBonus>, 0.02f, 0.05f},
    {"fire_resistance_bonus", AddElement<&T::resistanceBonus, &DM::fire>, 0.05f, kNoLarge},
    {"cold_resistance_bonus", AddElement<&T::resistanceBonus, &DM::cold>, 0.05f, kNoLarge},
    {"lightning_resistance_bonus", AddElement<&T::resistanceBonus, &DM::lightning>, 0.05f, kNoLarge},
    {"poison_resistance_bonus", AddElement<&T::resistanceBonus, &DM::poison>, 0.05f, kNoLarge},
    {"healing_speed_absolute", Add<&T::healingSpeedAbsolute>, 2, 5},
    {"healing_speed_relative", Add<&T::healingSpeedRelative>, 0.01f, kNoLarge},
    {"cooldown_reduction", Add<&T::cooldownReduction>, 0.05f, 0.1f},
    {"initial_cooldown_reduction", Add<&T::initialCooldownReduction>, 0.1f, 0.2f},
    {"double_attack_probability", Add<&T::doubleAttackProbability>, 0.03f, 0.08f},
    {"slow_time_bonus", Add<&T::slowTimeBonus>, 0.1f, kNoLarge},
    {"poisoning_time_bonus", Add<&T::poisoningTimeBonus>, 0.1f, kNoLarge},
    {"sun_produce_speed_bonus", Add<&T::sunProduceSpeedBonus>, 0.08f, 0.2f},
    {"extra_sun", AddExtraSun, 25, kNoLarge},
    {"sun_recovery_rate", Add<&T::sunRecoveryRate>, 0.2f, kNoLarge},
    {"ballistics", AddDamage<&T::projectileDamageAddition, &Damage::physical>, 2, kNoLarge,
     Add<&T::projectileSpeedBonus>, 0.1f},
    {"necormancer", Add<&T::friendZombieHealthAddition>, 50, kNoLarge,
     AddDamage<&T::friendZombieDamageAddition, &Damage::magic>, 10},
};

std::map<std::string, TalentStep, std::less<>> BuildMap() {
    std::map<std::string, TalentStep, std::less<>> map;
    for (const Row& row : kRows) {
        map[row.key] = {row.apply, row.step, row.secondApply, row.secondStep};
        if (row.largeStep != kNoLarge) map[std::string(row.key) + "_L"] = {row.apply, row.largeStep};
    }
    return map;
}
}  // namespace

void TalentStep::ApplyTo(TalentTree& tree) const {
    if (apply) apply(tree, amount);
    if (secondApply) secondApply(tree, secondAmount);
}

const std::map<std::string, TalentStep, std::less<>>& TalentTree::TalantMap() {
    static const auto map = BuildMap();
    return map;
}

bool TalentTree::HaveKey(std::string_view talentKey) {
    return TalantMap().count(talentKey) > 0;
}

}  // namespace vorn::game
