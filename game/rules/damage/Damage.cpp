#include "game/rules/damage/Damage.h"

namespace vorn::game {

float Damage::slowTime() const {
    if (cold == 0) return 0;
    return extraSlowTime + (freezeTime > 0 ? 10.0f : 5.0f);
}

float Damage::poisoningTime() const {
    if (poison == 0) return 0;
    return extraPoisoningTime + 5.0f;
}

namespace {
template <class Op>
Damage AllNumbers(const Damage& a, const Damage& b, Op op) {
    Damage out;
    for (auto& [name, member] : Damage::kNumbers) out.*member = op(a.*member, b.*member);
    out.isContinous = false;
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
    Damage out = a;
    for (auto& [name, member] : Damage::kElements) out.*member *= number;
    return out;
}

Damage operator*(const Damage& a, const DamageMultiple& m) {
    Damage out = a;
    for (size_t i = 0; i < Damage::kElements.size(); ++i)
        out.*Damage::kElements[i].second *= m.*DamageMultiple::kElements[i].second;
    return out;
}

Damage operator/(const Damage& a, float number) {
    Damage out = a;
    for (auto& [name, member] : Damage::kElements) out.*member /= number;
    return out;
}

}  // namespace vorn::game
