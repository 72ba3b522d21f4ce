#pragma once
// The project's layer matrix in content, and the content check of it.
#include "engine/physics/PhysicsLayers.h"

namespace vorn {

inline constexpr const char* kPhysicsLayersPath = "project/physics_layers.json";

// Loads the project's matrix from the content roots. Without the file every layer meets every
// layer; a broken file is reported and leaves the matrix as it was. Returns whether it loaded.
bool LoadProjectLayers(PhysicsLayers& layers);

}  // namespace vorn
