// The bonus fields of the talent tree, each once, in panel order, with the lines that show it.
#include "game/rules/profiles/TalentTables.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

namespace {
using T = TalentTree;
constexpr PanelFormat P = PanelFormat::Percent;
constexpr PanelFormat N = PanelFormat::Number;

const TalentBonus kBonuses[] = {
    {"damageBonus",
     &T::damageBonus,
     P,
     {"植物物理伤害", "植物火焰伤害", "植物冰冷伤害", "植物闪电伤害", "植物毒素伤害"}},
    {"damageAddition",
     &T::damageAddition,
     N,
     {"植物物理伤害", "植物火焰伤害", "植物冰冷伤害", "植物闪电伤害", "植物毒素伤害", "植物魔法伤害"}},
    {"projectileDamageBonus", &T::projectileDamageBonus, P, {"投射物伤害"}},
    {"projectileDamageAddition",
     &T::projectileDamageAddition,
     N,
     {"投射物物理伤害", nullptr, nullptr, nullptr, nullptr, "投射物魔法伤害"}},
    {"closeDamageBonus", &T::closeDamageBonus, P, {"近战植物伤害"}},
    {"closeDamageAddition",
     &T::closeDamageAddition,
     N,
     {"近战植物物理伤害", nullptr, nullptr, nullptr, nullptr, "近战植物魔法伤害"}},
    {"explodeDamageBonus", &T::explodeDamageBonus, P, {"灰烬植物伤害"}},
    {"shooterDamageBonus", &T::shooterDamageBonus, P, {"射手伤害"}},
    {"pitcherDamageBonus", &T::pitcherDamageBonus, P, {"投手伤害"}},
    {"peaDamageBonus", &T::peaDamageBonus, P, {"豌豆伤害"}},
    {"mushroomDamageBonus", &T::mushroomDamageBonus, P, {"蘑菇伤害"}},
    {"lawnmowerDamageBonus", &T::lawnmowerDamageBonus, P, {"小推车伤害"}},
    {"friendZombieDamageBonus", &T::friendZombieDamageBonus, P, {"友方僵尸伤害"}},
    {"friendZombieDamageAddition",
     &T::friendZombieDamageAddition,
     N,
     {"友方僵尸物理伤害", "友方僵尸火焰伤害", "友方僵尸冰冷伤害", "友方僵尸闪电伤害", "友方僵尸毒素伤害",
      "友方僵尸魔法伤害"}},
    {"healthBonus", &T::healthBonus, P, {"植物生命"}},
    {"healthAddition", &T::healthAddition, N, {"植物生命"}},
    {"nutHealthBonus", &T::nutHealthBonus, P, {"坚果生命"}},
    {"nutHealthAddition", &T::nutHealthAddition, N, {"坚果生命"}},
    {"closeHealthBonus", &T::closeHealthBonus, P, {"近战植物生命"}},
    {"closeHealthAddition", &T::closeHealthAddition, N, {"近战植物生命"}},
    {"friendZombieHealthBonus", &T::friendZombieHealthBonus, P, {"友方僵尸生命"}},
    {"friendZombieHealthAddition", &T::friendZombieHealthAddition, N, {"友方僵尸生命"}},
    {"resistanceBonus",
     &T::resistanceBonus,
     P,
     {"植物物理抗性", "植物火焰抗性", "植物冰冷抗性", "植物闪电抗性", "植物毒素抗性"}},
    {"healingSpeedAbsolute", &T::healingSpeedAbsolute, N, {"植物每秒生命回复"}},
    {"healingSpeedRelative", &T::healingSpeedRelative, P, {"植物每秒生命回复"}},
    {"sunProduceSpeedBonus", &T::sunProduceSpeedBonus, P, {"植物阳光生产速度"}},
    {"cooldownReduction", &T::cooldownReduction, P, {"种植冷却时间"}, "-"},
    {"initialCooldownReduction", &T::initialCooldownReduction, P, {"初始冷却时间"}, "-"},
    {"doubleAttackProbability", &T::doubleAttackProbability, P, {"双倍打击概率"}},
    {"slowTimeBonus", &T::slowTimeBonus, P, {"植物造成的冰缓时间"}},
    {"poisoningTimeBonus", &T::poisoningTimeBonus, P, {"植物造成的中毒时间"}},
    {"extraSun", &T::extraSun, N, {"初始阳光"}},
    {"sunRecoveryRate", &T::sunRecoveryRate, P, {"铲除植物阳光回收"}},
    {"projectileSpeedBonus", &T::projectileSpeedBonus, P, {"发射物速度"}},
};

}  // namespace

std::span<const TalentBonus> TalentBonuses() {
    return kBonuses;
}

}  // namespace vorn::game
