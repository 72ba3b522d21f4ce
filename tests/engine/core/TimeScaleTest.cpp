/*
 * Feeds the clock a NaN, an infinite and a negative time scale and expects each to read back as 0
 * while the time stays finite.
 */
#include <limits>

#include "engine/core/Time.h"
#include "support/CoreFixture.h"

namespace vorn {
namespace {

class TimeScaleTest : public test::CoreTest {};

TEST_F(TimeScaleTest, ANonNumberScalePausesInsteadOfPoisoningTheClock) {
    for (float scale :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -2.0f}) {
        Time::SetTimeScale(scale);
        Frames(3);
        EXPECT_EQ(Time::TimeScale(), 0.0f) << scale;
        EXPECT_TRUE(std::isfinite(Time::Now())) << scale;
    }
    // A valid scale still takes effect afterwards.
    Time::SetTimeScale(2);
    EXPECT_EQ(Time::TimeScale(), 2.0f);
}

}  // namespace
}  // namespace vorn
