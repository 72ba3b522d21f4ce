#pragma once
// Clips the drawing and the hits of everything under its object to its box (scroll views).
#include "engine/core/Component.h"

namespace vorn {

class RectMask : public Component {
    VORN_COMPONENT(RectMask, Component)
};

}  // namespace vorn
