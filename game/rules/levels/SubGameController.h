#pragma once
// A level's rules extension (the minigames). The asset is never run itself: the battle
// controller drives a private copy, so an extension may keep per-battle state in its fields.
#include "engine/scene/DataAsset.h"

namespace vorn::game {

class SubGameController : public DataAsset {
    VORN_DATA_ASSET(SubGameController, DataAsset)
public:
    // Once, when the battle scene starts.
    virtual void Start() {}
    // Every frame while the scene runs: before, during and after the battle.
    virtual void Update() {}
    // Asked when the battle controller decides whether the level is won.
    virtual bool ExtraConditionsAchieved() { return true; }
};

}  // namespace vorn::game
