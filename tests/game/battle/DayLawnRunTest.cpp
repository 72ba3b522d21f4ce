// Scripted headless runs of the day lawn levels (shipped ones and the test lawns of five rows), as
// `vorn --headless --level` runs them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ScriptedRun.h"

namespace vorn::test {
namespace {

// One run-log line, split at its first three spaces; `args` keeps the rest unsplit and is empty
// when the event has none.
struct Line {
    int64_t frame;
    double time;
    std::string name, args;
};

class DayLawnRunTest : public ::testing::Test {
protected:
    // Returns the run's exit code, which the tests expect to be 0. Lines are added to `log`
    // without clearing it, so a test that runs twice must clear it in between.
    int Run(const std::string& level, int frames, const std::string& script = "") {
        ScriptedRunOptions options;
        options.level = level;
        options.frames = frames;
        if (!script.empty())
            options.scriptFile = std::string(VORN_TEST_DIR) + "/game/battle/scripts/" + script;
        BootstrapOptions start;
        start.installers.push_back([](Runtime&) { Log::SetQuiet(true); });
        return ScriptedRun::Run(options, start, [this](const std::string& text) {
            Line line;
            // "311 5.183 battle.pan_left" has no third space, so `c` is npos and the name reaches
            // to the end of the line.
            size_t a = text.find(' '), b = text.find(' ', a + 1), c = text.find(' ', b + 1);
            line.frame = std::stoll(text.substr(0, a));
            line.time = std::stod(text.substr(a + 1, b - a - 1));
            line.name = text.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
            if (c != std::string::npos) line.args = text.substr(c + 1);
            log.push_back(line);
        });
    }
    // The name must match exactly but `args` may be any part of the arguments, and an empty one
    // matches every line. The pointer leads into `log`, so it is lost at the next run or clear.
    const Line* Find(const std::string& name, const std::string& args = "") const {
        for (const Line& l : log)
            if (l.name == name && l.args.find(args) != std::string::npos) return &l;
        return nullptr;
    }
    // Gives -1 for an event that never came, which is far enough from the expected times to fail
    // the comparison.
    double TimeOf(const std::string& name) const {
        const Line* l = Find(name);
        return l ? l->time : -1;
    }
    long Count(const std::string& name) const {
        return std::count_if(log.begin(), log.end(), [&](const Line& l) { return l.name == name; });
    }

    std::vector<Line> log;
};

TEST_F(DayLawnRunTest, LevelWithoutSeedBankRunsItsWholeCourseAlone) {
    ASSERT_EQ(Run("levels/test/MowerRun.json", 600), 0);
    // The scene starts in the first frame (0.017 s); the pan right covers 9.3 units at 8 a second.
    const double start = 1.0 / 60, pan = 9.3 / 8, frame = 1.0 / 60;
    // Expected times are about 1.017, 2.179, 4.179 and 5.429 s. From the second on two frames are
    // allowed, as the pan and the timers can only end on a whole frame.
    EXPECT_NEAR(TimeOf("battle.pan_right"), start + 1, frame);
    EXPECT_NEAR(TimeOf("battle.choose"), start + 1 + pan, 2 * frame);
    EXPECT_NEAR(TimeOf("battle.pan_left"), start + 1 + pan + 2, 2 * frame);
    EXPECT_NEAR(TimeOf("battle.get_set"), start + 1 + pan + 2 + 1.25, 2 * frame);
    ASSERT_TRUE(Find("camera.stop", "preview x=9.300"));
    ASSERT_TRUE(Find("camera.stop", "default x=0.000"));
    EXPECT_TRUE(Find("battle.load", "preview=4"));
    // The start toast's animation ends the get-set step and starts the spawner clock at -20 s.
    const Line* battle = Find("battle.start");
    // Must stop the test here when missing, since the pointer is used below.
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->args, "spawner_clock=-20.000");
    EXPECT_GT(battle->time, TimeOf("battle.get_set") + 2);
    EXPECT_TRUE(Find("hud.flag", "OnStart"));
    EXPECT_TRUE(Find("sound.pause", "day_theme"));
}

TEST_F(DayLawnRunTest, LevelWithSeedBankWaitsInTheChooserUntilTheStartButton) {
    ASSERT_EQ(Run("levels/day/FrontYard1.json", 1500), 0);
    EXPECT_TRUE(Find("battle.choose"));
    EXPECT_FALSE(Find("battle.pan_left")) << "25 s without input: still choosing";
    // Without this the second run's counts and searches would also see the first run's lines.
    log.clear();

    ASSERT_EQ(Run("levels/day/FrontYard1.json", 600, "choose_and_start.txt"), 0);
    // The script clicks twice, but only the choice made before the start button is logged as a
    // move.
    EXPECT_EQ(Count("battle.packet"), 1) << "the packet clicked during the closing pan stays";
    EXPECT_TRUE(Find("battle.packet", "BeanSprout to_bank"));
    EXPECT_TRUE(Find("sound.start", "packet_move"));
    EXPECT_EQ(Count("chooser.ask"), 1) << "no plant in the bank makes sun";
    const Line* left = Find("battle.pan_left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->frame, 311) << "the frame after the scripted yes to the question";
    EXPECT_NEAR(TimeOf("battle.get_set"), left->time + 1.25, 2.0 / 60);
    EXPECT_TRUE(Find("battle.start", "spawner_clock=-20.000"));
}

TEST_F(DayLawnRunTest, LevelThatSpawnsAtOnceStartsTheClockAtZero) {
    ASSERT_EQ(Run("levels/day/FrontYard3.json", 600, "choose_and_start.txt"), 0);
    EXPECT_TRUE(Find("battle.start", "spawner_clock=0.000"));
    // No clock event is expected here, since the level skips the 20 s lead that the other levels
    // begin with.
    EXPECT_FALSE(Find("spawner.clock"));
}

TEST_F(DayLawnRunTest, WithNothingInTheWayTheMowersRunOnceEachAndTheNextZombieLosesTheLevel) {
    // 12700 frames are about 212 s, long enough for both huge waves, all five mowers and the
    // zombie that follows them.
    ASSERT_EQ(Run("levels/test/MowerRun.json", 12700), 0);
    EXPECT_EQ(Count("spawner.siren"), 1);
    EXPECT_EQ(Count("hud.huge_wave"), 2);
    EXPECT_EQ(Count("mower.run"), 5) << "one run per row";
    // Five runs in total and one found for each of the five names together prove that no mower ran
    // twice.
    for (const char* mower : {"LawnMower0", "LawnMower1", "LawnMower2", "LawnMower3", "LawnMower4"})
        EXPECT_TRUE(Find("mower.run", mower)) << mower;
    const Line* defeat = Find("battle.defeat");
    ASSERT_TRUE(defeat);
    EXPECT_TRUE(Find("house.enter"));
    EXPECT_TRUE(Find("battle.lost")) << "the game-over toast";
    // A lost level must neither count as won nor save progress.
    EXPECT_FALSE(Find("battle.win"));
    EXPECT_FALSE(Find("battle.saved"));
}

TEST_F(DayLawnRunTest, WhenTheMowersClearTheScheduleTheWinIsCollectedAndTheGameMovesOn) {
    // 8400 frames are 140 s; the script collects the win, without which the game would not leave
    // the level.
    ASSERT_EQ(Run("levels/test/MowerSweep.json", 8400, "mowers_win_and_collect.txt"), 0);
    ASSERT_TRUE(Find("battle.win"));
    EXPECT_TRUE(Find("battle.win_clicked"));
    EXPECT_TRUE(Find("battle.leave")) << "a test lawn has no row of cards to go back to";
    // No zombie may reach the house, so the win can't come after a defeat.
    EXPECT_FALSE(Find("battle.defeat"));
    EXPECT_FALSE(Find("house.enter"));
}

}  // namespace
}  // namespace vorn::test
