/*
 * Applies one operation to all six elements through a shared helper and returns a new set, leaving
 * the operands as they were.
 */
#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

namespace {
template <class Op>
DamageMultiple EachElement(const DamageMultiple& a, Op op) {
    DamageMultiple out;
    for (Element e : kElements) out[e] = op(a[e], e);
    return out;
}
}  // namespace

DamageMultiple operator+(const DamageMultiple& a, const DamageMultiple& b) {
    return EachElement(a, [&](float x, Element e) { return x + b[e]; });
}

DamageMultiple operator+(const DamageMultiple& a, float number) {
    return EachElement(a, [&](float x, Element) { return x + number; });
}

DamageMultiple operator-(float number, const DamageMultiple& a) {
    // With number 1, a resistance of 0.25 leaves a factor of 0.75, and full resistance leaves 0.
    return EachElement(a, [&](float x, Element) { return number - x; });
}

DamageMultiple operator*(const DamageMultiple& a, float number) {
    return EachElement(a, [&](float x, Element) { return x * number; });
}

}  // namespace vorn::game
