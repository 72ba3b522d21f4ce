#pragma once
// Engine demo: a coloured square that drifts and bounces inside the view.
#include "engine/core/Core.h"

namespace vorn::demo {

class Drifter : public Component {
    VORN_COMPONENT(Drifter, Component)
public:
    Vec2 velocity{1, 0.5f};
    Color color{0.36f, 0.68f, 0.23f, 1};
    float size = 0.6f;
    void VisitFields(FieldVisitor& v) override;
    void Update() override;
};

}  // namespace vorn::demo
