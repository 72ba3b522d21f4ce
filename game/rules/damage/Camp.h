#pragma once
#include "engine/core/Fields.h"

namespace vorn::game {

// The side a creature fights for. Zombies of camp PLANT (hypnotised or summoned) face and walk
// right; hits and targets always look for the other camp.
enum class Camp { PLANT = 0, ZOMBIE = 1 };
VORN_ENUM_NAMES(Camp, "PLANT", "ZOMBIE")

inline Camp OtherCamp(Camp camp) {
    return camp == Camp::PLANT ? Camp::ZOMBIE : Camp::PLANT;
}

}  // namespace vorn::game
