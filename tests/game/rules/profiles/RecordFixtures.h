/*
 * Builds one talent tree and one player holding that tree, shared by the record tests. They
 * include disabled nodes, names outside ASCII and a negative dictionary key, so that a round trip
 * meets more than plain values.
 */
#pragma once
// Fully filled records for round trips.
#include "game/rules/profiles/Player.h"

namespace vorn::game::testing {

inline TalentTree FullTree() {
    TalentTree t;
    for (const char* key :
         {"damage_bonus.1", "damage_bonus_L.1", "ballistics.1", "necormancer.1", "extra_sun.1",
          "element_resistance_bonus.1", "cooldown_reduction.2", "health_addition.1"})
        t.PointNode(key);
    t.PointNode("burning_sun.S");
    t.PointNode("spore.S");
    t.SetNodeEnabled("spore.S", false);
    t.PointNode("health_addition.2");
    t.SetNodeEnabled("health_addition.2", false);  // its step stays in the bonuses until a rebuild
    return t;
}

inline Player FullPlayer() {
    Player p;
    p.name = "小明 Ming";
    p.coinCount = 12345;
    p.diamondCount = 67;
    p.adventureLevel = 23;
    // A float holds this value exactly, so it comes back equal from text and from binary.
    p.exp = 4321.75f;
    p.AddPurchasedItem("gold_shovel");
    p.AddPurchasedItem("第二个");
    p.AddCompletedMinigame(3);
    p.AddCompletedMinigame(-1);
    p.SetChallengeLevel(1, 4);
    p.SetSurvivalLevel(2, 31);
    p.SetSurvivalLevel(7, 2);
    p.talantTree = FullTree();
    return p;
}

}  // namespace vorn::game::testing
