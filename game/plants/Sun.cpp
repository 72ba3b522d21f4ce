/*
 * Keeps one value shared by all callers, starting at kInitialValue; a negative write such as
 * SetValue(-20) is stored as 0.
 */
#include "game/plants/Sun.h"

#include <algorithm>

namespace vorn::game {

namespace {
StaticSlot<int> s_Value(Sun::kInitialValue);
}

int Sun::Value() {
    return *s_Value;
}

void Sun::SetValue(int value) {
    s_Value = std::max(value, 0);
}

void Sun::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("price", price);
}

VORN_REGISTER_COMPONENT_PLAIN(Sun, "Sun");

}  // namespace vorn::game
