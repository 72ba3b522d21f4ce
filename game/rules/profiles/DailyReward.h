#pragma once
// The daily diamonds: once a full day of seconds has passed since the last reward, the main
// screen's help button gives five. They are credited and the profile saved before the reward
// time is stored, so quitting in between loses nothing (the reward is simply offered again).
#include <cstdint>

namespace vorn::game::DailyReward {

inline constexpr int64_t kWaitSeconds = 86399;  // more than this must have passed
inline constexpr int kDiamonds = 5;

// The stored "last_reward_diamond_time" (0 when never given); older 32-bit values read as they are.
int64_t LastRewardDiamondTime();
// Stores it and flushes the stored settings.
void SetLastRewardDiamondTime(int64_t seconds);
// Whether the reward is offered now.
bool Due();
// Credits the diamonds to the current profile, saves it, then stores the time. False, with
// nothing stored, when there is no profile or the save fails.
bool Grant();

}  // namespace vorn::game::DailyReward
