#pragma once
// The mower of a water row: the same machine with a water look. Its clip has the sequences
// "Land" and "Water"; it waits and drives in "Land". Switching to "Water" (and hiding the
// shadow) while it crosses a pool waits for the pools.
#include "game/battle/LawnMower.h"

namespace vorn::game {

class PoolCleaner : public LawnMower {
    VORN_COMPONENT(PoolCleaner, LawnMower)
public:
    static constexpr const char* kLandSequence = "Land";
    static constexpr const char* kWaterSequence = "Water";

    void Start() override;

protected:
    const char* RunSequence() const override { return kLandSequence; }
};

}  // namespace vorn::game
