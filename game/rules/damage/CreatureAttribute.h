#pragma once
// A creature's own modifiers of the damage it deals and takes. Each creature owns one, set on its
// template; auras and talents change it while the creature lives.
#include "engine/core/Fields.h"
#include "game/rules/damage/Damage.h"
#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

struct CreatureAttribute {
    Damage damageAddition;  // added after the multipliers, before the scales
    DamageMultiple damageMultiple = DamageMultiple::ONE;
    DamageMultiple resistance;     // share of each incoming element removed (1 = immune)
    float healingSpeed = 0;        // hit points per second
    float extraSlowTime = 0;       // added to every outgoing hit
    float extraPoisoningTime = 0;  // added to every outgoing hit
    float damageScale = 1;
    float damageReduction = 0;  // share of every incoming amount removed after resistances
    float speedScale = 1;       // movement and animation

    void VisitFields(FieldVisitor& v) {
        v.Field("damageAddition", damageAddition);
        v.Field("damageMultiple", damageMultiple);
        v.Field("resistance", resistance);
        v.Field("healingSpeed", healingSpeed);
        v.Field("extraSlowTime", extraSlowTime);
        v.Field("extraPoisoningTime", extraPoisoningTime);
        v.Field("damageScale", damageScale);
        v.Field("damageReduction", damageReduction);
        v.Field("speedScale", speedScale);
    }
    bool operator==(const CreatureAttribute&) const = default;
};

}  // namespace vorn::game
