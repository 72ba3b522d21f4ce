#pragma once
// First slice of the lawn mower: what marks a mower object, so a level without mowers can
// remove them. The spawner issue makes it run down its row.
#include "engine/core/Core.h"

namespace vorn::game {

class LawnMower : public Component {
    VORN_COMPONENT(LawnMower, Component)
};

}  // namespace vorn::game
