/*
 * Checks how a roster finds zombies by strength and what the content check reports about rosters
 * and spawn schedules. Lookup tests load small rosters from the test content and ask for strengths
 * on, between and outside the ones present. The content check tests run the check over the content
 * as a whole, then keep the faults of one component or file, so faults from other test data do not
 * disturb them.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentCheck.h"
#include "game/actors/zombies/ZombieList.h"
#include "game/battle/BattleFixture.h"

namespace vorn::game {
namespace {

using test::BattleContentTest;

class ZombieListTest : public BattleContentTest {};

TEST_F(ZombieListTest, StrengthLookUpStepsDownTheHalfUnitGrid) {
    ZombieList* roster = Data<ZombieList>("data/rosters/Tower.json");
    ASSERT_NE(roster, nullptr);
    // Strengths 1, 1.5, 2.2 (off the grid, never answered) and 3.
    struct Case {
        float asked, answer;
    };
    // Asked for 2.9, the roster has nothing at 2.5 or 2 and answers 1.5, passing over 2.2; 2.4
    // ends at 1.5 in the same way. Above the strongest, 9 gets 3.
    for (Case c : {Case{2.9f, 1.5f}, {3.2f, 3}, {1.74f, 1.5f}, {1.0f, 1}, {2.4f, 1.5f}, {9, 3}})
        EXPECT_FLOAT_EQ(roster->GetMaxExistingStrengthBelow(c.asked), c.answer) << "asked " << c.asked;
}

TEST_F(ZombieListTest, BelowTheWeakestZombieTheWeakestAnswers) {
    ZombieList* roster = Data<ZombieList>("data/rosters/NoWeak.json");
    ASSERT_NE(roster, nullptr);
    // The answer may be higher than the strength asked for: this roster starts at 1.5, so a caller
    // cannot treat the result as an upper bound.
    EXPECT_FLOAT_EQ(roster->GetMaxExistingStrengthBelow(1.0f), 1.5f);
    EXPECT_FLOAT_EQ(roster->GetMaxExistingStrengthBelow(-4.0f), 1.5f);
}

TEST_F(ZombieListTest, EmptyRosterReportsInsteadOfLooping) {
    ZombieList* roster = Data<ZombieList>("data/rosters/Empty.json");
    ASSERT_NE(roster, nullptr);
    // With no zombie to answer with, the result is 0 together with a log line, so 0 marks an empty
    // roster here.
    EXPECT_FLOAT_EQ(roster->GetMaxExistingStrengthBelow(2), 0);
    EXPECT_TRUE(Logged("holds no zombie"));
}

TEST_F(ZombieListTest, EqualStrengthsShareOneListInRosterOrder) {
    ZombieList* roster = Data<ZombieList>("data/rosters/Tower.json");
    ASSERT_NE(roster, nullptr);
    const ZombieList::StrengthMap& map = roster->GetStrengthZombieDictionary();
    // The four keys are 1, 1.5, 2.2 and 3. The map keeps 2.2 even though the lookup does not
    // answer it, and the two zombies of strength 1 share a key.
    ASSERT_EQ(map.size(), 4u);
    const std::vector<Ref<Object>>& weak = map.at(1.0f);
    ASSERT_EQ(weak.size(), 2u);
    // Compares object identity: the roster must refer to the cached templates themselves, in the
    // order the roster lists them.
    EXPECT_EQ(weak[0].Get(), Cache().Template("templates/Weak.json"));
    EXPECT_EQ(weak[1].Get(), Cache().Template("templates/WeakTwin.json"));
    EXPECT_EQ(&roster->GetStrengthZombieDictionary(), &map) << "built once and kept";
}

TEST_F(ZombieListTest, ContentCheckReportsRostersTheSurvivalFloorsCannotUse) {
    ContentCheckReport report = ContentCheck::Run();
    std::vector<std::string> faults;
    for (const ContentFault& f : report.faults.All())
        if (f.component == "ZombieList") faults.push_back(f.file + " " + f.field + ": " + f.message);
    // The filter is by component and not by file, so another faulty roster in the test content
    // would change this count and possibly the positions below.
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find("data/rosters/Empty.json zombies: the roster is empty"), std::string::npos);
    EXPECT_NE(faults[1].find("data/rosters/NoWeak.json zombies[2]: 'templates/Rock.json' has no Zombie"),
              std::string::npos);
    EXPECT_NE(faults[2].find("data/rosters/NoWeak.json zombies: no zombie of strength 1 or less"),
              std::string::npos);
}

TEST_F(ZombieListTest, ContentCheckReportsScheduleEntriesWithoutARowOfTheirKind) {
    ContentCheckReport report = ContentCheck::Run();
    std::vector<std::string> faults;
    for (const ContentFault& f : report.faults.All())
        if (f.file == "levels/DryLawnSwim.json") faults.push_back(f.field + ": " + f.message);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    // Entry 1 wants a water row, which this level's lawn lacks. Matching part of the text leaves
    // the rest of the message free to change.
    EXPECT_NE(faults[0].find("zombieSpawnCommands[1]: 'templates/WaterZombie.json' comes up Water rows"),
              std::string::npos)
        << faults[0];
}

TEST_F(ZombieListTest, ContentCheckReportsAScheduleOutOfTimeOrder) {
    ContentCheckReport report = ContentCheck::Run();
    std::vector<std::string> faults;
    for (const ContentFault& f : report.faults.All())
        if (f.file == "levels/UnsortedSchedule.json") faults.push_back(f.field + ": " + f.message);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    // The fault is placed on the later entry: number 2 is set for 20 s although 108 s came before
    // it.
    EXPECT_NE(faults[0].find("zombieSpawnCommands[2].spawnTime: 20 s comes before the 108 s"),
              std::string::npos)
        << faults[0];
}

}  // namespace
}  // namespace vorn::game
