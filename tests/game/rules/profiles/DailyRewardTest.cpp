// The daily diamonds against a clock of the test's own: the full day, the time past 2038 and
// the order of credit, save and stored time.
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "game/rules/profiles/DailyReward.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/TimeUtil.h"
#include "support/TempDataFolder.h"

namespace vorn::game {
namespace {

// Runs each test in a temporary data folder with the game clock tied to a field, so a test moves
// time by assigning to now.
class DailyRewardTest : public vorn::testing::TempDataFolder {
protected:
    void SetUp() override {
        TempDataFolder::SetUp();
        Start();
    }
    void Start() {
        Log::SetQuiet(true);
        Application::SetDevRun(false);
        PlayerManager::Init();
        // The lambda reads now at each call, so a new value counts at once without setting the
        // clock again.
        TimeUtil::SetClock([this] { return now; });
    }
    // The base class restarts first, then the log, run mode, profiles and clock are set up again.
    // The value of now is kept, so a restart takes no time.
    void Restart() {
        TempDataFolder::Restart();
        Start();
    }
    double now = 1'700'000'000;
};

TEST_F(DailyRewardTest, TheRewardWaitsAFullDayOfSeconds) {
    const int64_t given = 1'700'000'000;
    DailyReward::SetLastRewardDiamondTime(given);
    struct Case {
        double at;
        bool due;
    };
    // The time is rounded to whole seconds before the comparison: 86399.4 becomes 86399 and is too
    // early, 86399.5 becomes 86400 and is due.
    for (Case c : {Case{given + 86399.0, false},
                   {given + 86399.4, false},
                   {given + 86399.5, true},
                   {given + 86400.0, true},
                   {given + 10.0, false}}) {
        now = c.at;
        EXPECT_EQ(DailyReward::Due(), c.due) << int64_t(c.at - given);
    }
    // Halves round to even: 86398.5 is 86398, 86399.5 is 86400.
    now = given + 86398.5;
    EXPECT_EQ(TimeUtil::CurrentTimeSeconds(), given + 86398);
}

TEST_F(DailyRewardTest, NeverGivenIsDueAndAStoredTimePast2038ReadsBack) {
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 0);
    EXPECT_TRUE(DailyReward::Due());
    ASSERT_TRUE(PlayerManager::CreatePlayer("甲"));
    // Above 2147483647, the largest signed 32-bit value, so the time must be stored in a wider
    // form to read back.
    now = 2'200'000'000.0;  // 2039
    ASSERT_TRUE(DailyReward::Grant());
    Restart();
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 2'200'000'000);
    EXPECT_FALSE(DailyReward::Due());
    now += 86400;
    EXPECT_TRUE(DailyReward::Due());
    // A time an older version stored as a 32-bit int reads as it was.
    StoredSettings::SetInt("last_reward_diamond_time", 1'600'000'000);
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 1'600'000'000);
}

TEST_F(DailyRewardTest, TheDiamondsAreSavedBeforeTheTimeIsStored) {
    EXPECT_FALSE(DailyReward::Grant()) << "no profile";
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 0) << "nothing stored without a profile";
    ASSERT_TRUE(PlayerManager::CreatePlayer("乙"));
    PlayerManager::CurrentPlayer()->diamondCount = 3;
    ASSERT_TRUE(DailyReward::Grant());
    // The 3 diamonds held plus 5 from the reward.
    EXPECT_EQ(PlayerManager::CurrentPlayer()->diamondCount, 8);
    // The test saves nothing itself, so the 8 diamonds found after the restart can come only from
    // what Grant wrote.
    Restart();
    ASSERT_NE(PlayerManager::CurrentPlayer(), nullptr);
    EXPECT_EQ(PlayerManager::CurrentPlayer()->diamondCount, 8) << "saved with the reward";
    EXPECT_EQ(DailyReward::LastRewardDiamondTime(), 1'700'000'000);
}

}  // namespace
}  // namespace vorn::game
