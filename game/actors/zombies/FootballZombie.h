#pragma once
// A heavy runner in a helmet (its armour): it walks as the base does, but its clip strides out
// faster, which is what moves it.
#include "game/actors/zombies/HumanoidZombie.h"

namespace vorn::game {

class FootballZombie : public HumanoidZombie {
    VORN_COMPONENT(FootballZombie, HumanoidZombie)
public:
    static constexpr float kSpeedFactor = 1.75f;

    float GetMoveSpeed() const override { return Super::GetMoveSpeed() * kSpeedFactor; }
};

}  // namespace vorn::game
