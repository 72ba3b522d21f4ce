#pragma once
// A sun-shroom whose products are spawn glows (SummonGlow): each grows where it lands and then
// makes a zombie that fights for the plants with the mushroom's attributes.
#include "game/actors/plants/SunShroom.h"

namespace vorn::game {

class ZombieShroom : public SunShroom {
    VORN_COMPONENT(ZombieShroom, SunShroom)
public:
    Object* ProduceSun() override;
};

}  // namespace vorn::game
