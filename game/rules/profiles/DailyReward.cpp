/*
 * Keeps the last diamond reward's time in the stored settings and pays into the current profile;
 * Grant does not consult Due, so the caller has to check first.
 */
#include "game/rules/profiles/DailyReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/StoredSettings.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/StoredSettingKeys.h"
#include "game/rules/profiles/TimeUtil.h"

namespace vorn::game::DailyReward {

int64_t LastRewardDiamondTime() {
    return StoredSettings::GetInt64(StoredSettingKeys::kLastRewardDiamondTime,
                                    StoredSettingKeys::kLastRewardDiamondTimeDefault);
}

void SetLastRewardDiamondTime(int64_t seconds) {
    StoredSettings::SetInt64(StoredSettingKeys::kLastRewardDiamondTime, seconds);
    StoredSettings::Flush();
}

// The comparison is strict: 86399 seconds after the last reward is still too early, 86400 is due.
bool Due() {
    return TimeUtil::CurrentTimeSeconds() - LastRewardDiamondTime() > kWaitSeconds;
}

bool Grant() {
    Player* player = PlayerManager::CurrentPlayer();
    if (!player) return false;
    player->diamondCount += kDiamonds;
    if (!PlayerManager::SaveCurrentPlayer()) {
        // Not saved: the diamonds stay in memory and the reward stays on offer.
        Log::Warn("daily reward: the profile was not saved");
        return false;
    }
    // Stored last, because the new time is what withdraws the offer; a failed save returns above
    // with the old time still in place.
    SetLastRewardDiamondTime(TimeUtil::CurrentTimeSeconds());
    Log::Event("reward.diamonds",
               "+" + std::to_string(kDiamonds) + " total=" + std::to_string(player->diamondCount));
    return true;
}

}  // namespace vorn::game::DailyReward
