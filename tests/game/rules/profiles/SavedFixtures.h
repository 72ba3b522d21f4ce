#pragma once
// The records behind the files in fixtures/: format 1 files as the game wrote them before its
// records were saved from their field declarations. Every value differs from its default and from
// its neighbours, so a field read into the wrong place shows.
#include <string>

#include "game/rules/profiles/Player.h"

namespace vorn::game::testing {

inline std::string FixturePath(const char* name) {
    return std::string(VORN_TEST_DIR) + "/game/rules/profiles/fixtures/" + name;
}

// The node dictionary of both stored trees: enabled and disabled level nodes, a large node,
// the two-field and three-element keys, specials on and off, and a key no talent has.
inline const char* const kFixtureEnabledNodes[] = {"damage_bonus.1",
                                                   "damage_bonus_L.1",
                                                   "element_damage_bonus.1",
                                                   "ballistics.1",
                                                   "necormancer.1",
                                                   "necormancer.2",
                                                   "extra_sun.1",
                                                   "element_resistance_bonus_L.1",
                                                   "pitcher_damage_bonus_L.1",
                                                   "cooldown_reduction.2",
                                                   "health_addition.1",
                                                   "poisoning_time_bonus.1",
                                                   "retired_talent.1",
                                                   "burning_sun.S",
                                                   "steady_pea.S"};
inline const char* const kFixtureDisabledNodes[] = {"health_addition.2", "spore.S"};

inline TalentTree FixtureNodes() {
    TalentTree t;
    for (const char* key : kFixtureEnabledNodes) t.PointNode(key);
    for (const char* key : kFixtureDisabledNodes) {
        t.PointNode(key);
        t.SetNodeEnabled(key, false);
    }
    return t;
}

// The binary tree keeps its bonuses as stored, so they need not be what the nodes give.
inline TalentTree FixtureStoredTree() {
    TalentTree t = FixtureNodes();
    t.damageBonus = {0.5f, 0.25f, 1.5f, 2.5f, 0.125f, 3.25f};
    // Element amounts in element order: physical, fire, cold, lightning, poison, magic.
    t.damageAddition = {.amounts = {1, 2, 3, 4, 5, 6},
                        .freezeTime = 7,
                        .superSlowTime = 8,
                        .extraSlowTime = 9,
                        .extraPoisoningTime = 10,
                        .isContinous = true};
    t.projectileDamageBonus = 11.5f;
    t.projectileDamageAddition = {.amounts = {12, 0, 0, 0, 0, 13}, .freezeTime = 0.5f};
    t.closeDamageBonus = 14.5f;
    t.closeDamageAddition = {.amounts = {15, 0.75f, 0, 0, 0, 16}};
    t.shooterDamageBonus = 17.5f;
    t.pitcherDamageBonus = 18.5f;
    t.explodeDamageBonus = 19.5f;
    t.peaDamageBonus = 20.5f;
    t.mushroomDamageBonus = 21.5f;
    t.lawnmowerDamageBonus = 22.5f;
    t.friendZombieDamageBonus = 23.5f;
    t.friendZombieDamageAddition = {.amounts = {24, 0, 25, 0, 26, 27}, .extraPoisoningTime = 28};
    t.healthBonus = 29.5f;
    t.healthAddition = 30.5f;
    t.nutHealthBonus = 31.5f;
    t.nutHealthAddition = 32.5f;
    t.closeHealthBonus = 33.5f;
    t.closeHealthAddition = 34.5f;
    t.friendZombieHealthBonus = 35.5f;
    t.friendZombieHealthAddition = 36.5f;
    t.resistanceBonus = {0.0625f, 0.1875f, 0.3125f, 0.4375f, 0.5625f, 0.6875f};
    t.healingSpeedAbsolute = 37.5f;
    t.healingSpeedRelative = 38.5f;
    t.sunProduceSpeedBonus = 39.5f;
    t.slowTimeBonus = 40.5f;
    t.poisoningTimeBonus = 41.5f;
    t.cooldownReduction = 42.5f;
    t.initialCooldownReduction = 43.5f;
    t.doubleAttackProbability = 44.5f;
    t.extraSun = 45;
    t.sunRecoveryRate = 46.5f;
    t.projectileSpeedBonus = 47.5f;
    return t;
}

inline Player FixturePlayer() {
    Player p;
    p.name = "小明 Ming";
    p.coinCount = 12345;
    p.diamondCount = 67;
    p.adventureLevel = 23;
    p.exp = 4321.75f;
    p.AddPurchasedItem("gold_shovel");
    p.AddPurchasedItem("第二个");
    p.AddCompletedMinigame(3);
    p.AddCompletedMinigame(-1);
    p.SetChallengeLevel(1, 4);
    p.SetChallengeLevel(5, 2);
    p.SetSurvivalLevel(2, 31);
    p.SetSurvivalLevel(7, 2);
    p.talantTree = FixtureStoredTree();
    return p;
}

}  // namespace vorn::game::testing
