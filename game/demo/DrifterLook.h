#pragma once
// Engine demo: draws its object's drifter as a flat square of the drifter's colour and size
// with a dark outline.
#include "engine/render/Renderer.h"

namespace vorn::demo {

class DrifterLook : public Renderer {
    VORN_COMPONENT(DrifterLook, Renderer)
public:
    void Draw(DrawContext& context) override;
};

}  // namespace vorn::demo
