#pragma once
// The cloud of the biggest mushroom blast: before its first frame it leaves a crater in its cell
// (none on water) and destroys every plant of that cell.
#include "engine/core/Core.h"

namespace vorn::game {

class MushroomCloud : public Component {
    VORN_COMPONENT(MushroomCloud, Component)
public:
    void Start() override;
};

}  // namespace vorn::game
