/*
 * Applies the bonuses of a talent tree to one plant, changing the caller's health, attributes and
 * spawn interval in place. General bonuses come first, then those chosen by the plant's tags, and
 * last the healing that depends on the final health. Bonuses are added to what is there, so a
 * second call on the same plant would add them again.
 */
#include <algorithm>

#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

bool TalentTree::ChangePlantAttribute(const TalentPlantTarget& plant) const {
    if (m_PointedNodeDictionary.empty()) return false;
    auto has = [&](PlantTag tag) {
        return std::find(plant.tags.begin(), plant.tags.end(), tag) != plant.tags.end();
    };
    CreatureAttribute& attribute = plant.attribute;
    auto addToAll = [&](float bonus) { attribute.damageMultiple = attribute.damageMultiple + bonus; };
    // Health before any talent, so the health shares do not compound: 1000 with a healthBonus of
    // 0.2 gains 200.
    float base = plant.maxHp;

    if (!has(PlantTag::FriendZombie)) {
        attribute.damageMultiple = attribute.damageMultiple + damageBonus;
        attribute.damageAddition = attribute.damageAddition + damageAddition;
    }
    plant.maxHp += base * healthBonus + healthAddition;
    attribute.resistance = attribute.resistance + resistanceBonus;
    attribute.healingSpeed += healingSpeedAbsolute;
    attribute.extraSlowTime += slowTimeBonus * 5;
    attribute.extraPoisoningTime += poisoningTimeBonus * 5;
    if (has(PlantTag::Projectile)) {
        addToAll(projectileDamageBonus);
        attribute.damageAddition = attribute.damageAddition + projectileDamageAddition;
    }
    if (has(PlantTag::CloseBat)) {
        addToAll(closeDamageBonus);
        attribute.damageAddition = attribute.damageAddition + closeDamageAddition;
        // The base itself shrinks to the bonus share, and the nut step below reads that share.
        base *= closeHealthBonus;
        plant.maxHp += base + closeHealthAddition;
    }
    if (has(PlantTag::Shooter)) addToAll(shooterDamageBonus);
    if (has(PlantTag::Pitcher)) addToAll(pitcherDamageBonus);
    // A higher speed divides the interval: a bonus of 0.25 turns 10 into 8. Plants without an
    // interval pass null.
    if (has(PlantTag::Sun) && plant.spawnInterval) *plant.spawnInterval /= 1 + sunProduceSpeedBonus;
    if (has(PlantTag::Explode)) addToAll(explodeDamageBonus);
    if (has(PlantTag::Pea)) addToAll(peaDamageBonus);
    if (has(PlantTag::Mushroom)) addToAll(mushroomDamageBonus);
    // For a plain nut of 1000 health, a bonus of 0.12 adds 120. With the CloseBat tag as well and
    // a closeHealthBonus of 0.12, base is already 120 and the same bonus adds 14.4.
    if (has(PlantTag::Nut)) plant.maxHp += base * nutHealthBonus + nutHealthAddition;
    if (has(PlantTag::FriendZombie)) {
        addToAll(friendZombieDamageBonus);
        attribute.damageAddition = attribute.damageAddition + friendZombieDamageAddition;
    }
    // Must stay after all the health steps, because it takes its share of the raised maximum.
    attribute.healingSpeed += plant.maxHp * healingSpeedRelative;
    return true;
}

}  // namespace vorn::game
