#pragma once
// One hit: an amount per element and the times of the abnormal states it brings. Every hit in a
// battle (projectile, blast, bite, poison tick) is one of these.
#include <array>
#include <utility>

#include "engine/core/Fields.h"
#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

struct Damage {
    float physical = 0;
    float fire = 0;       // a killing blow that is at least half fire turns the target to ash
    float cold = 0;       // any cold slows
    float lightning = 0;  // any positive amount stuns briefly
    float poison = 0;     // not taken at once: it starts poisoning
    float magic = 0;
    float freezeTime = 0;  // also lengthens the slow of the same hit from 5 to 10 seconds
    float superSlowTime = 0;
    float extraSlowTime = 0;       // negative: the hit does not slow
    float extraPoisoningTime = 0;  // negative: the hit does not poison
    bool isContinous = false;      // one frame's share of a continuous damage: skips resistances

    static const Damage ONE;
    static const Damage ContinousOne;

    // The six element amounts, in the order of DamageMultiple's elements.
    static constexpr std::array<std::pair<const char*, float Damage::*>, 6> kElements{{
        {"physical", &Damage::physical},
        {"fire", &Damage::fire},
        {"cold", &Damage::cold},
        {"lightning", &Damage::lightning},
        {"poison", &Damage::poison},
        {"magic", &Damage::magic},
    }};
    // All ten numbers by name, in declaration order.
    static constexpr std::array<std::pair<const char*, float Damage::*>, 10> kNumbers{{
        {"physical", &Damage::physical},
        {"fire", &Damage::fire},
        {"cold", &Damage::cold},
        {"lightning", &Damage::lightning},
        {"poison", &Damage::poison},
        {"magic", &Damage::magic},
        {"freezeTime", &Damage::freezeTime},
        {"superSlowTime", &Damage::superSlowTime},
        {"extraSlowTime", &Damage::extraSlowTime},
        {"extraPoisoningTime", &Damage::extraPoisoningTime},
    }};

    // What the hit takes from hit points at once (poison is left out).
    float immediately() const { return physical + fire + cold + lightning + magic; }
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
        for (auto& [name, member] : kNumbers) v.Field(name, this->*member);
        v.Field("isContinous", isContinous);
    }
    bool operator==(const Damage&) const = default;
};

inline const Damage Damage::ONE = {.physical = 1};
inline const Damage Damage::ContinousOne = {.physical = 1, .isContinous = true};

// Sum and difference cover all ten numbers; the result is never continuous.
Damage operator+(const Damage& a, const Damage& b);
Damage operator-(const Damage& a, const Damage& b);
// Scaling touches the six elements only; the times and isContinous are kept.
Damage operator*(const Damage& a, float number);
Damage operator*(const Damage& a, const DamageMultiple& m);
Damage operator/(const Damage& a, float number);

}  // namespace vorn::game
