// Drawing without vsync: at most one draw per refresh of the screen, whatever the loop asks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/DrawCap.h"

namespace vorn::test {
namespace {

TEST(DrawCapTest, DrawsAtMostOncePerRefresh) {
    struct Case {
        const char* name;
        double refreshHz;
        std::vector<double> elapsed;  // real seconds before each draw asked for
        std::vector<bool> drawn;
    };
    // At 50 Hz a refresh lasts 0.02 s: two passes of 0.001 s after the first draw are refused, and
    // the next 0.02 s brings the sum to 0.022 s and allows one. A pass 1e-7 s short of a refresh
    // still draws, or timer jitter would cost whole refreshes.
    const Case cases[] = {
        {"60 Hz asked every 1/60 s", 60, {0, 1.0 / 60, 1.0 / 60 - 1e-7, 1.0 / 60}, {true, true, true, true}},
        {"30 Hz asked every 1/60 s draws every other time",
         30,
         {0, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60},
         {true, false, true, false, true}},
        {"a loop spinning fast draws once a refresh",
         50,
         {0, 0.001, 0.001, 0.02, 0.001},
         {true, false, false, true, false}},
        {"a late draw does not earn an early one", 60, {0, 0.1, 0.001}, {true, true, false}},
        {"no known rate, no cap", 0, {0, 0, 0}, {true, true, true}},
        {"a clock that steps back", 60, {0, -1, 1.0 / 60}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCap cap(c.refreshHz);
        std::vector<bool> drawn;
        for (double e : c.elapsed) {
            // Time is added before the question is asked, and a granted Allow starts the next
            // wait, so it must be called once per pass.
            cap.Pass(e);
            drawn.push_back(cap.Allow());
        }
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST(DrawCapTest, TellsHowLongUntilTheNextDraw) {
    DrawCap cap(50);
    EXPECT_TRUE(cap.Allow());
    EXPECT_NEAR(cap.UntilNextDraw(), 0.02, 1e-12);
    cap.Pass(0.015);
    EXPECT_FALSE(cap.Allow());
    // The refused Allow leaves the wait alone: 0.02 - 0.015 = 0.005 s.
    EXPECT_NEAR(cap.UntilNextDraw(), 0.005, 1e-12);
    EXPECT_EQ(DrawCap(0).UntilNextDraw(), 0);
}

}  // namespace
}  // namespace vorn::test
