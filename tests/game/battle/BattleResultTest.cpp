/*
 * Plays out the end of a level in a freshly built battle scene and checks the award on the win
 * toast, the progress in the saved profile and the scene the game leaves for; a second test checks
 * the sun a level starts with. Both are tables whose rows each get their own runtime and data
 * folder. In each row the level and the profile are filled in first, then the scene is built and
 * stepped one frame, since the controller works from them when it starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/BattleSceneFixture.h"
#include "game/actors/pickups/Sun.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {
namespace {

using test::BattleSceneTest;

class BattleResultTest : public BattleSceneTest {
protected:
    // Creating a player must also make it the current one, as the reference returned here is the
    // current player. Changes made through it before the scene is built are what the controller
    // finds.
    Player& MakePlayer() {
        EXPECT_TRUE(PlayerManager::CreatePlayer("小明"));
        return *PlayerManager::CurrentPlayer();
    }
    // Returns the rest of the first leave line: the searched text is 19 characters long, so
    // "battle.leave scene=Award" gives "Award". Empty when the level was never left.
    std::string LeftFor() const {
        for (const std::string& line : events)
            if (size_t at = line.find("battle.leave scene="); at != std::string::npos)
                return line.substr(at + 19);
        return "";
    }
};

// One row: the level's settings, the player's progress before the win, then the expected toast,
// saved progress and next scene.
struct AwardCase {
    const char* what;
    const char* type;
    int id, group, sceneLevel;
    bool winPlant, awardSprite;
    // Runs on the live profile before the scene is built; `after` runs on the copy loaded back
    // once it was saved.
    std::function<void(Player&)> before;
    int awardType;
    bool showsPlant, showsSprite;
    std::function<void(const Player&)> after;
    const char* nextScene;
};

TEST_F(BattleResultTest, AwardSavedProgressAndNextSceneByModeAndProgress) {
    // Progress moves only on a first completion. With level id 3, a stored adventure level of 3
    // becomes 4, while 4 and 6 stay. Survival keeps the higher number: scene level 6 replaces a
    // stored 4 but not a stored 9.
    const AwardCase cases[] = {
        {"adventure frontier, first completion with a plant", "Adventure", 3, 0, 1, true, false,
         [](Player& p) { p.adventureLevel = 3; }, 0, true, false,
         [](const Player& p) { EXPECT_EQ(p.adventureLevel, 4); }, "Award"},
        {"adventure, replay of the latest won level", "Adventure", 3, 0, 1, true, false,
         [](Player& p) { p.adventureLevel = 4; }, 0, false, false,
         [](const Player& p) { EXPECT_EQ(p.adventureLevel, 4); }, "Award"},
        {"adventure, replay of an older level", "Adventure", 3, 0, 1, true, false,
         [](Player& p) { p.adventureLevel = 6; }, 0, false, false,
         [](const Player& p) { EXPECT_EQ(p.adventureLevel, 6); }, "Adventure"},
        {"adventure, first completion without plant or picture", "Adventure", 3, 0, 1, false, false,
         [](Player& p) { p.adventureLevel = 3; }, 1, false, false,
         [](const Player& p) { EXPECT_EQ(p.adventureLevel, 4); }, "Adventure"},
        {"adventure, first completion with a picture", "Adventure", 0, 0, 1, false, true, [](Player&) {}, 0,
         false, true, [](const Player& p) { EXPECT_EQ(p.adventureLevel, 1); }, "Adventure"},
        {"minigame, first win", "Minigame", 7, 0, 1, false, false, [](Player&) {}, 1, false, false,
         [](const Player& p) { EXPECT_TRUE(p.MinigameCompleted(7)); }, "Minigame"},
        {"minigame, won before", "Minigame", 7, 0, 1, false, false,
         [](Player& p) { p.AddCompletedMinigame(7); }, 0, false, false,
         [](const Player& p) { EXPECT_EQ(p.completedMinigameCount(), 1); }, "Minigame"},
        {"challenge, first win", "Challenge", 1, 2, 1, false, true,
         [](Player& p) { p.SetChallengeLevel(2, 1); }, 1, false, true,
         [](const Player& p) { EXPECT_EQ(p.GetChallengeLevel(2), 2); }, "Challenge"},
        {"challenge, won before", "Challenge", 1, 2, 1, false, true,
         [](Player& p) { p.SetChallengeLevel(2, 3); }, 0, false, false,
         [](const Player& p) { EXPECT_EQ(p.GetChallengeLevel(2), 3); }, "Challenge"},
        {"survival, above the stored floor", "Survival", 1, 0, 6, false, false,
         [](Player& p) { p.SetSurvivalLevel(1, 4); }, 1, false, false,
         [](const Player& p) { EXPECT_EQ(p.GetSurvivalLevel(1), 6); }, "Survival"},
        {"survival, below the stored floor", "Survival", 1, 0, 6, false, false,
         [](Player& p) { p.SetSurvivalLevel(1, 9); }, 0, false, false,
         [](const Player& p) { EXPECT_EQ(p.GetSurvivalLevel(1), 9); }, "Survival"},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already set up once, so each row tears that down first and starts
        // with an empty event list and a new level; the last row's setup is torn down by the
        // framework.
        TearDown();
        SetUp();
        level->type = c.type;
        level->id = c.id;
        level->group = c.group;
        level->sceneLevel = c.sceneLevel;
        if (c.winPlant) level->winPlant.SetPath("templates/Rock.json");
        if (c.awardSprite) level->awardSprite.SetPath("pictures/award.svg");
        Player& player = MakePlayer();
        c.before(player);
        BuildScene();
        runtime->StepFrames(1);  // the controller's start prepares the award
        EXPECT_EQ(winToast->awardType, c.awardType);
        EXPECT_EQ(winToast->awardPlant() != nullptr, c.showsPlant);
        EXPECT_EQ(!winToast->awardSprite().Empty(), c.showsSprite);

        // Saving comes before leaving, and the check reads the profile loaded by name, not
        // `player`, so progress that was only changed in memory would fail.
        controller->SavePlayer();
        std::shared_ptr<Player> saved = PlayerManager::LoadPlayer("小明");
        ASSERT_TRUE(saved) << "the profile is saved";
        c.after(*saved);
        // Writes the leave event that LeftFor searches for; the events were cleared in SetUp, so
        // it can't find an earlier row's.
        controller->FinishLevel();
        EXPECT_EQ(LeftFor(), c.nextScene);
    }
}

TEST_F(BattleResultTest, StartingSunIsTheLevelsOrTheTalentBonusPlusAHundred) {
    struct Case {
        int initialSun, extraSun, expected;
    };
    // A negative initial sun means the level sets none: talent sun 50 gives 50 + 100 = 150. Zero
    // is a real setting and stays 0, and 75 ignores the talent.
    for (Case c : {Case{-1, 50, 150}, Case{-1, 0, 100}, Case{0, 50, 0}, Case{75, 50, 75}}) {
        SCOPED_TRACE(::testing::Message() << "initialSun " << c.initialSun << ", talent sun " << c.extraSun);
        TearDown();
        SetUp();
        level->initialSun = c.initialSun;
        // Set before the scene is built, because the starting sun is worked out by the time the
        // first frame has run.
        MakePlayer().talantTree.extraSun = c.extraSun;
        BuildScene();
        runtime->StepFrames(1);
        EXPECT_EQ(Sun::Value(), c.expected);
    }
}

}  // namespace
}  // namespace vorn::game
