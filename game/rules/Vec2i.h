#pragma once
// A pair of ints: a cell index (column, row) or a count of columns and rows. In content it is
// written {"x": 9, "y": 5}.
#include "engine/core/Fields.h"

namespace vorn::game {

struct Vec2i {
    int x = 0, y = 0;

    constexpr Vec2i() = default;
    constexpr Vec2i(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vec2i&) const = default;
    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }

    void VisitFields(FieldVisitor& v) {
        v.Field("x", x);
        v.Field("y", y);
    }
};

}  // namespace vorn::game
