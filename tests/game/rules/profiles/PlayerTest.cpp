/*
 * Checks what a player record works out from its stored fields: level and progress from
 * experience, talent points, and the lookups for levels, minigames, purchases and money. The last
 * test merges parallel key and value arrays into the dictionary type.
 */
#include "game/rules/profiles/Player.h"

namespace vorn::game {
namespace {

TEST(PlayerTest, LevelTableEdges) {
    // Progress is the share of the current level already covered: level 2 starts at 515 and spans
    // 364, so 600 gives 85 / 364. Level 50 is the top, where progress stays 1.
    struct Case {
        float exp;
        int level;
        float progress;
    } cases[] = {
        {0, 0, 0},       {224, 0, 224.0f / 225.0f},
        {225, 1, 0},     {600, 2, 85.0f / 364.0f},
        {874239, 49, 0}, {957897, 49, (957897.0f - 874239.0f) / (957898.0f - 874239.0f)},
        {957898, 50, 1}, {5e6f, 50, 1},
    };
    for (auto& c : cases) {
        Player p;
        p.exp = c.exp;
        EXPECT_EQ(p.level(), c.level) << c.exp;
        EXPECT_FLOAT_EQ(p.levelUpProgress(), c.progress) << c.exp;
    }
}

TEST(PlayerTest, TalentPointsCountLevelsAndEveryTenthAdventureLevel) {
    struct Case {
        float exp;
        // The rows fit level + (adventureLevel + 1) / 10, rounded down: 600 experience is level 2,
        // so 19 gives 2 + 2, 8 gives 2 + 0 and 9 gives 2 + 1.
        int adventureLevel, points;
    } cases[] = {{600, 19, 4}, {600, 8, 2}, {600, 9, 3}, {0, 0, 0}, {957898, 50, 55}};
    for (auto& c : cases) {
        Player p;
        p.exp = c.exp;
        p.adventureLevel = c.adventureLevel;
        EXPECT_EQ(p.talentPoint(), c.points) << c.exp << " " << c.adventureLevel;
    }
}

TEST(PlayerTest, ProgressRecordsAndMoney) {
    Player p;
    EXPECT_EQ(p.maxSurvivalFloor(), 0);
    EXPECT_EQ(p.GetSurvivalLevel(3), 0);
    p.SetSurvivalLevel(3, 7);
    p.SetSurvivalLevel(1, 12);
    p.SetSurvivalLevel(3, 9);
    // The maximum runs over all survival entries: 12 from entry 1 beats the 9 that replaced 7 in
    // entry 3.
    EXPECT_EQ(p.maxSurvivalFloor(), 12);
    EXPECT_EQ(p.GetSurvivalLevel(3), 9);
    EXPECT_EQ(p.GetChallengeLevel(2), 0);
    p.SetChallengeLevel(2, 4);
    EXPECT_EQ(p.GetChallengeLevel(2), 4);

    p.AddCompletedMinigame(5);
    p.AddCompletedMinigame(5);
    p.AddCompletedMinigame(8);
    // Minigame 5 was added twice but counts once.
    EXPECT_EQ(p.completedMinigameCount(), 2);
    EXPECT_TRUE(p.MinigameCompleted(8));
    EXPECT_FALSE(p.ItemPurchased("gold_shovel"));
    p.AddPurchasedItem("gold_shovel");
    EXPECT_TRUE(p.ItemPurchased("gold_shovel"));

    p[MoneyType::Gold] += 30;
    p[MoneyType::Diamond] = 2;
    EXPECT_EQ(p.coinCount, 30);
    EXPECT_EQ(p.diamondCount, 2);
    // The cast selects the const overload, which must read the same field.
    EXPECT_EQ(static_cast<const Player&>(p)[MoneyType::Gold], 30);
}

TEST(SerializableDictionaryTest, TextArraysMergeInOrder) {
    SerializableDictionary<std::string, int> d;
    d["kept"] = 1;
    d["over"] = 1;
    // A key repeated within the arrays keeps its last value, so new ends as 4.
    EXPECT_TRUE(d.AddFromArrays({"over", "new", "new"}, {2, 3, 4}));
    EXPECT_EQ(d, (SerializableDictionary<std::string, int>{{"kept", 1}, {"over", 2}, {"new", 4}}));
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"kept", "new", "over"}));
    EXPECT_EQ(d.values(), (std::vector<int>{1, 4, 2}));
    // Two keys but one value: the lengths are compared before anything is stored.
    EXPECT_FALSE(d.AddFromArrays({"a", "b"}, {1}));
    EXPECT_FALSE(d.ContainsKey("a")) << "a refused merge changes nothing";
}

}  // namespace
}  // namespace vorn::game
