// The bonus fields of the talent tree, each once, in panel order, with the lines that show it.
#include "game/rules/profiles/TalentTables.h"
#include "game/rules/profiles/TalentTree.h"
#include "game/rules/text/TextKeys.h"

namespace vorn::game {

namespace {
using T = TalentTree;
using namespace texts;
// Percent rows hold a share of one: a stored 0.08 is shown as 8%.
constexpr PanelFormat P = PanelFormat::Percent;
// Number rows show the stored value unscaled, so 25 stays 25.
constexpr PanelFormat N = PanelFormat::Number;

// The panel walks these rows in order, so moving a row moves its line. A field with a single value
// uses the first label. A per-element field uses the label at Index(element), so the labels must
// keep the element order, and nullptr holds the place of an element without a line. In
// projectileDamageAddition a fire value would therefore not be shown, while a physical or magic
// value gets its line. Two rows may share a label: healthBonus at 0.08 and healthAddition at 25
// give two lines, 8% and 25, in front of the same text.
const TalentBonus kBonuses[] = {
    {"damageBonus",
     &T::damageBonus,
     P,
     {&kTalentDamagePhysical, &kTalentDamageFire, &kTalentDamageCold, &kTalentDamageLightning,
      &kTalentDamagePoison}},
    {"damageAddition",
     &T::damageAddition,
     N,
     {&kTalentDamagePhysical, &kTalentDamageFire, &kTalentDamageCold, &kTalentDamageLightning,
      &kTalentDamagePoison, &kTalentDamageMagic}},
    {"projectileDamageBonus", &T::projectileDamageBonus, P, {&kTalentProjectileDamage}},
    {"projectileDamageAddition",
     &T::projectileDamageAddition,
     N,
     {&kTalentProjectileDamagePhysical, nullptr, nullptr, nullptr, nullptr, &kTalentProjectileDamageMagic}},
    {"closeDamageBonus", &T::closeDamageBonus, P, {&kTalentCloseDamage}},
    {"closeDamageAddition",
     &T::closeDamageAddition,
     N,
     {&kTalentCloseDamagePhysical, nullptr, nullptr, nullptr, nullptr, &kTalentCloseDamageMagic}},
    {"explodeDamageBonus", &T::explodeDamageBonus, P, {&kTalentExplodeDamage}},
    {"shooterDamageBonus", &T::shooterDamageBonus, P, {&kTalentShooterDamage}},
    {"pitcherDamageBonus", &T::pitcherDamageBonus, P, {&kTalentPitcherDamage}},
    {"peaDamageBonus", &T::peaDamageBonus, P, {&kTalentPeaDamage}},
    {"mushroomDamageBonus", &T::mushroomDamageBonus, P, {&kTalentMushroomDamage}},
    {"lawnmowerDamageBonus", &T::lawnmowerDamageBonus, P, {&kTalentLawnmowerDamage}},
    {"friendZombieDamageBonus", &T::friendZombieDamageBonus, P, {&kTalentFriendZombieDamage}},
    {"friendZombieDamageAddition",
     &T::friendZombieDamageAddition,
     N,
     {&kTalentFriendZombieDamagePhysical, &kTalentFriendZombieDamageFire, &kTalentFriendZombieDamageCold,
      &kTalentFriendZombieDamageLightning, &kTalentFriendZombieDamagePoison,
      &kTalentFriendZombieDamageMagic}},
    {"healthBonus", &T::healthBonus, P, {&kTalentHealth}},
    {"healthAddition", &T::healthAddition, N, {&kTalentHealth}},
    {"nutHealthBonus", &T::nutHealthBonus, P, {&kTalentNutHealth}},
    {"nutHealthAddition", &T::nutHealthAddition, N, {&kTalentNutHealth}},
    {"closeHealthBonus", &T::closeHealthBonus, P, {&kTalentCloseHealth}},
    {"closeHealthAddition", &T::closeHealthAddition, N, {&kTalentCloseHealth}},
    {"friendZombieHealthBonus", &T::friendZombieHealthBonus, P, {&kTalentFriendZombieHealth}},
    {"friendZombieHealthAddition", &T::friendZombieHealthAddition, N, {&kTalentFriendZombieHealth}},
    {"resistanceBonus",
     &T::resistanceBonus,
     P,
     {&kTalentResistancePhysical, &kTalentResistanceFire, &kTalentResistanceCold, &kTalentResistanceLightning,
      &kTalentResistancePoison}},
    {"healingSpeedAbsolute", &T::healingSpeedAbsolute, N, {&kTalentHealingSpeed}},
    {"healingSpeedRelative", &T::healingSpeedRelative, P, {&kTalentHealingSpeed}},
    {"sunProduceSpeedBonus", &T::sunProduceSpeedBonus, P, {&kTalentSunProduceSpeed}},
    {"cooldownReduction", &T::cooldownReduction, P, {&kTalentCooldown}, "-"},
    {"initialCooldownReduction", &T::initialCooldownReduction, P, {&kTalentInitialCooldown}, "-"},
    {"doubleAttackProbability", &T::doubleAttackProbability, P, {&kTalentDoubleAttack}},
    {"slowTimeBonus", &T::slowTimeBonus, P, {&kTalentSlowTime}},
    {"poisoningTimeBonus", &T::poisoningTimeBonus, P, {&kTalentPoisoningTime}},
    {"extraSun", &T::extraSun, N, {&kTalentExtraSun}},
    {"sunRecoveryRate", &T::sunRecoveryRate, P, {&kTalentSunRecovery}},
    {"projectileSpeedBonus", &T::projectileSpeedBonus, P, {&kTalentProjectileSpeed}},
};

}  // namespace

// The table has static storage, so the view stays valid after the call and the caller frees
// nothing. A row holds a pointer to a field, not a value; the reader joins it with a tree, as
// GetTalantPanelText does, so one table serves any tree. A new field of the tree gets no panel
// line until it has a row here.
std::span<const TalentBonus> TalentBonuses() {
    return kBonuses;
}

}  // namespace vorn::game
