#pragma once
// The wall clock in whole seconds since 1970-01-01 00:00 UTC, 64 bits wide so it runs past 2038.
// Tests put a clock of their own in its place for the current runtime.
#include <cstdint>
#include <functional>

namespace vorn::game::TimeUtil {

// Rounded to the nearest second, halves to even.
int64_t CurrentTimeSeconds();
// Seconds (fractions allowed) the current runtime reads instead of the system clock; none puts
// the system clock back.
void SetClock(std::function<double()> clock);

}  // namespace vorn::game::TimeUtil
