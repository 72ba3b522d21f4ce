#pragma once
// Lays the active children of a box out in a row, a column or a grid of equal cells, from the
// top-left corner, so a screen that lists buttons need not place each one.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace vorn {

enum class LayoutDirection { Row, Column, Grid };
VORN_ENUM_NAMES(LayoutDirection, "Row", "Column", "Grid")

class LayoutGroup : public Component {
    VORN_COMPONENT(LayoutGroup, Component)
public:
    LayoutDirection direction = LayoutDirection::Row;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};            // left, top
    int columns = 0;               // grid: cells per row; 0 fills the box's width
    bool resizeToContent = false;  // the box takes the size of its children, around its pivot

    void VisitFields(FieldVisitor& v) override;
    // Places the children; the UI layout pass calls it before laying the children out.
    void Arrange();
};

}  // namespace vorn
