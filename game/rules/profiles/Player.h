#pragma once
// One player's profile: money, adventure and mode progress, experience, purchases and the
// talent tree. PlayerManager loads and saves it; everything else changes the current one.
#include <array>
#include <string>

#include "game/rules/profiles/MoneyType.h"
#include "game/rules/profiles/SerializableDictionary.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

class Player {
public:
    // Total experience needed for player level index + 1.
    static constexpr std::array<int, 50> LevelExps = {
        225,    515,    879,    1330,   1881,   2545,   3339,   4280,   5386,   6677,
        8177,   9909,   11901,  14181,  16782,  19738,  23087,  26871,  31134,  35925,
        41296,  47306,  54017,  61497,  69819,  79063,  89315,  100670, 113228, 127099,
        142402, 159264, 177826, 198236, 220657, 245264, 272245, 301804, 334162, 369555,
        408240, 450491, 496608, 546909, 601740, 661473, 726508, 797275, 874239, 957898};
    static constexpr int kMaxLevel = 50;
    // The adventure is finished when adventureLevel reaches this.
    static constexpr int kAdventureLevels = 50;
    // The saved record: its kind and the format of its files.
    static constexpr const char* kRecordKind = "Player";
    static constexpr int kFormatVersion = 2;
    // From this format on a binary file carries a check of its bytes.
    static constexpr int kCheckedSinceVersion = 2;

    std::string name;
    int coinCount = 0;
    int diamondCount = 0;
    int adventureLevel = 0;  // adventure levels won in order
    float exp = 0;
    SerializableDictionary<std::string, bool> purchasedItemDict;  // a key present counts as bought
    SerializableDictionary<int, bool> completedMinigameDict;      // a key present counts as won
    SerializableDictionary<int, int> challengeLevelDict;          // group -> levels won in order
    SerializableDictionary<int, int> survivalLevelDict;           // level id -> highest floor reached
    // Saved in its own file; loading a profile always takes the tree from there.
    TalentTree talantTree;

    // 0 below 225 experience, up to 50.
    int level() const;
    int talentPoint() const { return level() + (adventureLevel + 1) / 10; }
    // Share of the way from this level to the next; 1 at the top level.
    float levelUpProgress() const;
    int completedMinigameCount() const { return static_cast<int>(completedMinigameDict.size()); }
    int maxSurvivalFloor() const;

    int& operator[](MoneyType type) { return type == MoneyType::Gold ? coinCount : diamondCount; }
    int operator[](MoneyType type) const { return type == MoneyType::Gold ? coinCount : diamondCount; }

    void AddPurchasedItem(const std::string& item) { purchasedItemDict[item] = true; }
    bool ItemPurchased(const std::string& item) const { return purchasedItemDict.ContainsKey(item); }
    void AddCompletedMinigame(int id) { completedMinigameDict[id] = true; }
    bool MinigameCompleted(int id) const { return completedMinigameDict.ContainsKey(id); }
    void SetChallengeLevel(int group, int level) { challengeLevelDict[group] = level; }
    int GetChallengeLevel(int group) const;
    void SetSurvivalLevel(int id, int level) { survivalLevelDict[id] = level; }
    int GetSurvivalLevel(int id) const;

    void VisitFields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("coinCount", coinCount, {.nonNegative = true});
        v.Field("diamondCount", diamondCount, {.nonNegative = true});
        v.Field("adventureLevel", adventureLevel, {.nonNegative = true, .atMost = kAdventureLevels});
        v.Field("exp", exp, {.nonNegative = true});
        v.Field("purchasedItemDict", purchasedItemDict);
        v.Field("completedMinigameDict", completedMinigameDict);
        v.Field("challengeLevelDict", challengeLevelDict);
        v.Field("survivalLevelDict", survivalLevelDict);
        v.Field("talantTree", talantTree, {.textOmits = true});
    }
    bool operator==(const Player&) const = default;
};

}  // namespace vorn::game
