/*
 * Derives level, progress and best floor from the saved fields on each call, so nothing has to be
 * kept in step when those fields change.
 */
#include "game/rules/profiles/Player.h"

#include <algorithm>

namespace vorn::game {

// Searches from the top, so the first threshold reached is the highest: 600 experience passes 515
// but not 879, which is level 2.
int Player::level() const {
    for (int i = kMaxLevel - 1; i >= 0; --i)
        if (exp >= static_cast<float>(LevelExps[i])) return i + 1;
    return 0;
}

float Player::levelUpProgress() const {
    int current = level();
    if (current == kMaxLevel) return 1;
    if (current == 0) return exp / static_cast<float>(LevelExps[0]);
    float from = static_cast<float>(LevelExps[current - 1]);
    float to = static_cast<float>(LevelExps[current]);
    // At 600 experience: (600 - 515) / (879 - 515), about 0.23.
    return (exp - from) / (to - from);
}

int Player::maxSurvivalFloor() const {
    int best = 0;
    bool any = false;
    for (auto& [id, floor] : survivalLevelDict) {
        best = any ? std::max(best, floor) : floor;
        any = true;
    }
    return best;
}

int Player::GetChallengeLevel(int group) const {
    auto it = challengeLevelDict.find(group);
    return it == challengeLevelDict.end() ? 0 : it->second;
}

int Player::GetSurvivalLevel(int id) const {
    auto it = survivalLevelDict.find(id);
    return it == survivalLevelDict.end() ? 0 : it->second;
}

}  // namespace vorn::game
