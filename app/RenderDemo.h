#pragma once
// The drawing part of the engine demo: a lawn, creatures on several rows and sorting layers,
// and one of each look the renderer offers (tint, hit flash, mirroring, wave, hue rotation,
// mask, particles).
#include "engine/core/Core.h"

namespace vorn::demo {

// Adds the camera, lawn and creatures to the scene being built.
void BuildRenderDemo();
// Gives a drifter a sun to show, `size` units across.
void AttachSunLook(Object& drifter, float size);

}  // namespace vorn::demo
