// The window's pacing: whole frames of 1/60 s for the real time that passed, a few at most in a
// row, a longer stall dropped rather than caught up.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Time.h"

namespace vorn::test {
namespace {

constexpr double kFrame = Time::kFixedStep;

TEST(FramePacerTest, RunsWholeFramesForTheTimeThatPassed) {
    struct Case {
        const char* name;
        std::vector<double> elapsed;  // real seconds between loop passes
        std::vector<int> frames;      // frames run at each pass
    };
    // At 144 Hz a frame takes 2.4 passes. The third pass reaches 1.25 frames and runs one, the
    // fourth stands at 0.67, the fifth reaches 1.08 and runs one, and the sixth stands at 0.5.
    // With parts of 0.3, the fourth pass reaches 1.2 and keeps 0.2.
    const Case cases[] = {
        {"a display at 60 Hz", {kFrame, kFrame, kFrame}, {1, 1, 1}},
        {"measured a hair short of a frame", {kFrame - 1e-7, kFrame - 1e-7}, {1, 1}},
        {"a display at 144 Hz owes a frame every second or third pass",
         {1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144, 1.0 / 144},
         {0, 0, 1, 0, 1, 0}},
        {"a display at 30 Hz runs two frames a pass", {2 * kFrame, 2 * kFrame}, {2, 2}},
        {"parts of a frame add up",
         {0.3 * kFrame, 0.3 * kFrame, 0.3 * kFrame, 0.3 * kFrame, 0.3 * kFrame},
         {0, 0, 0, 1, 0}},
        {"a clock that steps back owes nothing", {-1, kFrame}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        std::vector<int> frames;
        for (double e : c.elapsed) frames.push_back(pacer.Advance(e));
        EXPECT_EQ(frames, c.frames);
        EXPECT_LT(pacer.Owed(), kFrame);
        EXPECT_EQ(pacer.DroppedFrames(), 0);
    }
}

TEST(FramePacerTest, ASteadyDisplayRunsSixtyFramesASecondWhateverItsRate) {
    for (int hz : {30, 50, 60, 75, 144, 240}) {
        SCOPED_TRACE(hz);
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of passes should give 600 frames. Summing a rounded 1.0 / hz can leave the
        // last frame on either side of the limit, hence the tolerance of one.
        for (int pass = 0; pass < hz * 10; ++pass) frames += pacer.Advance(1.0 / hz);
        EXPECT_NEAR(frames, 600, 1);
        EXPECT_EQ(pacer.DroppedFrames(), 0);
    }
}

TEST(FramePacerTest, CapsTheFramesInARowAndDropsTheBacklog) {
    struct Case {
        const char* name;
        double stall;
        int dropped;
    };
    // Half a second is 30 frames and an hour is 216000; what exceeds the cap must be counted as
    // dropped.
    const Case cases[] = {
        {"just the cap", FramePacer::kMaxFramesInARow * kFrame, 0},
        {"a frame over the cap", (FramePacer::kMaxFramesInARow + 1) * kFrame, 1},
        {"half a second", 0.5, 30 - FramePacer::kMaxFramesInARow},
        {"a suspended laptop", 3600, 216000 - FramePacer::kMaxFramesInARow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        // A quarter of a frame is owed before the stall, so the test can tell dropping the whole
        // frames from clearing everything.
        EXPECT_EQ(pacer.Advance(0.25 * kFrame), 0);
        EXPECT_EQ(pacer.Advance(c.stall), FramePacer::kMaxFramesInARow);
        EXPECT_EQ(pacer.DroppedFrames(), c.dropped);
        EXPECT_NEAR(pacer.Owed(), 0.25 * kFrame, 1e-6) << "the frame already begun is kept";
        EXPECT_EQ(pacer.Advance(kFrame), 1) << "the stall is not caught up afterwards";
        // The quarter is still owed after one more full frame, which leaves three quarters to
        // wait.
        EXPECT_NEAR(pacer.UntilNextFrame(), 0.75 * kFrame, 1e-6);
    }
}

}  // namespace
}  // namespace vorn::test
