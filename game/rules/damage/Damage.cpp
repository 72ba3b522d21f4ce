/*
 * Does the arithmetic on hits and derives what a hit takes at once and how long it slows or
 * poisons. Sums and differences run through AllNumbers, scaling through EachElement.
 */
#include "game/rules/damage/Damage.h"

namespace vorn::game {

float Damage::immediately() const {
    // Summed in element order, as the hit points have always been taken.
    return (*this)[Element::Physical] + (*this)[Element::Fire] + (*this)[Element::Cold] +
           (*this)[Element::Lightning] + (*this)[Element::Magic];
}

float Damage::slowTime() const {
    if ((*this)[Element::Cold] == 0) return 0;
    // A cold hit with 1.5 extra seconds slows for 6.5, or for 11.5 if it also freezes.
    return extraSlowTime + (freezeTime > 0 ? 10.0f : 5.0f);
}

float Damage::poisoningTime() const {
    if ((*this)[Element::Poison] == 0) return 0;
    return extraPoisoningTime + 5.0f;
}

namespace {
template <class Op>
Damage AllNumbers(const Damage& a, const Damage& b, Op op) {
    Damage out;
    for (Element e : kElements) out[e] = op(a[e], b[e]);
    // A time field left out of kTimes would stay 0 in every sum and difference.
    for (auto& [name, member] : Damage::kTimes) out.*member = op(a.*member, b.*member);
    return out;
}
template <class Op>
Damage EachElement(const Damage& a, Op op) {
    // Starting from a copy carries the times and isContinous through; the poison tick relies on
    // this when it scales ContinousOne.
    Damage out = a;
    for (Element e : kElements) out[e] = op(a[e], e);
    return out;
}
}  // namespace

Damage operator+(const Damage& a, const Damage& b) {
    return AllNumbers(a, b, [](float x, float y) { return x + y; });
}

Damage operator-(const Damage& a, const Damage& b) {
    return AllNumbers(a, b, [](float x, float y) { return x - y; });
}

Damage operator*(const Damage& a, float number) {
    return EachElement(a, [&](float x, Element) { return x * number; });
}

Damage operator*(const Damage& a, const DamageMultiple& m) {
    return EachElement(a, [&](float x, Element e) { return x * m[e]; });
}

Damage operator/(const Damage& a, float number) {
    return EachElement(a, [&](float x, Element) { return x / number; });
}

}  // namespace vorn::game
