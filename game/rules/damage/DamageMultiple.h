#pragma once
// One number per element: a multiplier of outgoing damage or a resistance to incoming damage.
#include "engine/core/Fields.h"
#include "game/rules/damage/Element.h"

namespace vorn::game {

struct DamageMultiple {
    ElementArray values{};

    static const DamageMultiple ONE;

    static constexpr DamageMultiple Uniform(float value) {
        DamageMultiple m;
        m.values.fill(value);
        return m;
    }

    constexpr float& operator[](Element e) { return values[Index(e)]; }
    constexpr float operator[](Element e) const { return values[Index(e)]; }

    void VisitFields(FieldVisitor& v) {
        for (Element e : kElements) v.Field(ElementName(e), (*this)[e]);
    }
    bool operator==(const DamageMultiple&) const = default;
};

inline const DamageMultiple DamageMultiple::ONE = DamageMultiple::Uniform(1);

DamageMultiple operator+(const DamageMultiple& a, const DamageMultiple& b);
DamageMultiple operator+(const DamageMultiple& a, float number);
// One minus a resistance.
DamageMultiple operator-(float number, const DamageMultiple& a);
DamageMultiple operator*(const DamageMultiple& a, float number);

}  // namespace vorn::game
