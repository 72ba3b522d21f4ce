#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

namespace {
template <class Op>
DamageMultiple EachElement(const DamageMultiple& a, Op op) {
    DamageMultiple out;
    for (auto& [name, member] : DamageMultiple::kElements) out.*member = op(a.*member, member);
    return out;
}
}  // namespace

DamageMultiple operator+(const DamageMultiple& a, const DamageMultiple& b) {
    return EachElement(a, [&](float x, float DamageMultiple::*member) { return x + b.*member; });
}

DamageMultiple operator+(const DamageMultiple& a, float number) {
    return EachElement(a, [&](float x, auto) { return x + number; });
}

DamageMultiple operator-(float number, const DamageMultiple& a) {
    return EachElement(a, [&](float x, auto) { return number - x; });
}

DamageMultiple operator*(const DamageMultiple& a, float number) {
    return EachElement(a, [&](float x, auto) { return x * number; });
}

}  // namespace vorn::game
