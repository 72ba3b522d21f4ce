#pragma once
// The rows the spawner may place a zombie in.
#include "engine/core/Fields.h"

namespace vorn::game {

enum class ZombieSpawnRow { All = 0, Land = 1, Water = 2 };
VORN_ENUM_NAMES(ZombieSpawnRow, "All", "Land", "Water")

}  // namespace vorn::game
