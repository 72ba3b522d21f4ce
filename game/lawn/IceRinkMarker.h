#pragma once
// Marks a collider as an ice track across the lawn: planting is refused in any cell whose
// middle it overlaps. The ice track itself (the zamboni's trail) puts it on its collider.
#include "engine/core/Core.h"

namespace vorn::game {

class IceRinkMarker : public Component {
    VORN_COMPONENT(IceRinkMarker, Component)
};

}  // namespace vorn::game
