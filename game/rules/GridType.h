#pragma once
#include "engine/core/Fields.h"

namespace vorn::game {

// Terrain of a lawn row or cell. Water cells need a floating pad and hard ground a pot before
// other plants go there.
enum class GridType { Soil = 0, Water = 1, HardGround = 2 };
VORN_ENUM_NAMES(GridType, "Soil", "Water", "HardGround")

}  // namespace vorn::game
