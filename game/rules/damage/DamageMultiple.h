#pragma once
// One number per element: a multiplier of outgoing damage or a resistance to incoming damage.
#include <array>
#include <utility>

#include "engine/core/Fields.h"

namespace vorn::game {

struct DamageMultiple {
    float physical = 0;
    float fire = 0;
    float cold = 0;
    float lightning = 0;
    float poison = 0;
    float magic = 0;

    static const DamageMultiple ONE;

    // The six elements by name, in declaration order.
    static constexpr std::array<std::pair<const char*, float DamageMultiple::*>, 6> kElements{{
        {"physical", &DamageMultiple::physical},
        {"fire", &DamageMultiple::fire},
        {"cold", &DamageMultiple::cold},
        {"lightning", &DamageMultiple::lightning},
        {"poison", &DamageMultiple::poison},
        {"magic", &DamageMultiple::magic},
    }};

    void VisitFields(FieldVisitor& v) {
        for (auto& [name, member] : kElements) v.Field(name, this->*member);
    }
    bool operator==(const DamageMultiple&) const = default;
};

inline constexpr DamageMultiple MakeUniformMultiple(float value) {
    return {value, value, value, value, value, value};
}
inline const DamageMultiple DamageMultiple::ONE = MakeUniformMultiple(1);

DamageMultiple operator+(const DamageMultiple& a, const DamageMultiple& b);
DamageMultiple operator+(const DamageMultiple& a, float number);
// One minus a resistance.
DamageMultiple operator-(float number, const DamageMultiple& a);
DamageMultiple operator*(const DamageMultiple& a, float number);

}  // namespace vorn::game
