#pragma once
#include "engine/core/Fields.h"

namespace vorn {

// Static bodies never move by themselves; kinematic ones move by code (velocity, move-to) and
// push nothing; dynamic ones fall with gravity and land on solid colliders.
enum class BodyType { Dynamic, Kinematic, Static };
VORN_ENUM_NAMES(BodyType, "Dynamic", "Kinematic", "Static")

}  // namespace vorn
