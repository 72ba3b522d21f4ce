#pragma once
// A gust carrying its object off the lawn to the right; the component lets go once the object
// is well past the right edge (a fog cloud then rolls back in by itself).
#include "engine/core/Core.h"

namespace vorn::game {

class BlowForce : public Component {
    VORN_COMPONENT(BlowForce, Component)
public:
    static constexpr float kSpeed = 10;          // units per second
    static constexpr float kReleaseBeyond = 10;  // units right of the lawn's right edge

    void Update() override;
};

}  // namespace vorn::game
