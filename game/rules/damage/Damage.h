#pragma once
// One hit: an amount per element and the times of the abnormal states it brings. Every hit in a
// battle (projectile, blast, bite, poison tick) is one of these.
#include <array>
#include <utility>

#include "engine/core/Fields.h"
#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

struct Damage {
    // A killing blow that is at least half fire turns the target to ash; any cold slows; any
    // positive lightning stuns briefly; poison is not taken at once but starts poisoning.
    ElementArray amounts{};
    float freezeTime = 0;  // also lengthens the slow of the same hit from 5 to 10 seconds
    float superSlowTime = 0;
    float extraSlowTime = 0;       // negative: the hit does not slow
    float extraPoisoningTime = 0;  // negative: the hit does not poison
    bool isContinous = false;      // one frame's share of a continuous damage: skips resistances

    static const Damage ONE;
    static const Damage ContinousOne;

    // The four times by name, in declaration order, after the six elements.
    static constexpr std::array<std::pair<const char*, float Damage::*>, 4> kTimes{{
        {"freezeTime", &Damage::freezeTime},
        {"superSlowTime", &Damage::superSlowTime},
        {"extraSlowTime", &Damage::extraSlowTime},
        {"extraPoisoningTime", &Damage::extraPoisoningTime},
    }};

    // A hit of one element.
    static constexpr Damage Of(Element e, float amount) {
        Damage d;
        d[e] = amount;
        return d;
    }

    constexpr float& operator[](Element e) { return amounts[Index(e)]; }
    constexpr float operator[](Element e) const { return amounts[Index(e)]; }

    // What the hit takes from hit points at once (poison is left out).
    float immediately() const;
    float slowTime() const;
    float poisoningTime() const;
    bool noSlow() const { return extraSlowTime < 0; }
    // Writing false changes nothing: a hit that does not slow cannot be made to slow this way.
    void noSlow(bool value) {
        if (value) extraSlowTime = -1;
    }
    bool noPoisoning() const { return extraPoisoningTime < 0; }
    void noPoisoning(bool value) {
        if (value) extraPoisoningTime = -1;
    }

    void VisitFields(FieldVisitor& v) {
        for (Element e : kElements) v.Field(ElementName(e), (*this)[e]);
        for (auto& [name, member] : kTimes) v.Field(name, this->*member);
        v.Field("isContinous", isContinous);
    }
    bool operator==(const Damage&) const = default;
};

inline const Damage Damage::ONE = Damage::Of(Element::Physical, 1);
inline const Damage Damage::ContinousOne = [] {
    Damage d = Damage::Of(Element::Physical, 1);
    d.isContinous = true;
    return d;
}();

// Sum and difference cover all ten numbers; the result is never continuous.
Damage operator+(const Damage& a, const Damage& b);
Damage operator-(const Damage& a, const Damage& b);
// Scaling touches the six elements only; the times and isContinous are kept.
Damage operator*(const Damage& a, float number);
Damage operator*(const Damage& a, const DamageMultiple& m);
Damage operator/(const Damage& a, float number);

}  // namespace vorn::game
