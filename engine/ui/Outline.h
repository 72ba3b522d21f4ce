#pragma once
// An outline beneath the text on the same object: the text drawn in the outline's colour at
// four offsets. Several outlines stack, the first one lowest.
#include "engine/core/Component.h"

namespace vorn {

class Outline : public Component {
    VORN_COMPONENT(Outline, Component)
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // canvas pixels
    // The outline's opacity follows the text's, so a fading text takes its outline along.
    bool useGraphicAlpha = true;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn
