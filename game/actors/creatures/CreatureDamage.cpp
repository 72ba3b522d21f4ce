// The creature's side of the damage model: what it deals (its attribute on a base hit) and what
// a hit does to it (resistances, armour, hit points, then the abnormal states).
#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/Fx.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

namespace {
constexpr float kBaseSlowTime = 5;
constexpr float kFrozenSlowTime = 10;
constexpr float kStunTime = 0.5f;
constexpr float kPoisonSpread = 5;  // a poison amount is dealt over this many seconds
const Vec2 kSparkOffset{0.3f, 0.3f};
}  // namespace

float Creature::Talant_GetDoubleDamageScale() {
    if (camp == Camp::ZOMBIE) return 1;
    float draw = Random::Game().Value();
    const Player* player = PlayerManager::CurrentPlayer();
    float probability = player ? player->talantTree.doubleAttackProbability : 0;
    return draw < probability ? 2 : 1;
}

Damage Creature::GetAttributedDamage(const Damage& base) {
    const float d = Talant_GetDoubleDamageScale();
    const Damage& add = attribute.damageAddition;
    Damage result;
    for (Element e : kElements)
        result[e] = (base[e] * attribute.damageMultiple[e] + add[e]) * attribute.damageScale * d;
    result.freezeTime = base.freezeTime + add.freezeTime;
    result.superSlowTime = base.superSlowTime + add.superSlowTime;
    result.extraSlowTime = base.extraSlowTime + add.extraSlowTime + attribute.extraSlowTime;
    result.extraPoisoningTime =
        base.extraPoisoningTime + add.extraPoisoningTime + attribute.extraPoisoningTime;
    result.isContinous = false;
    return result;
}

void Creature::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    const Damage raw = damage;

    // Continuous hits (poison ticks, one frame of a beam) have been shaped already.
    // Shares above 1 (an immunity aura on a creature with a reduction of its own) stop the hit;
    // they never turn it into healing.
    if (!damage.isContinous) {
        for (Element e : kElements) damage[e] *= std::max(1 - attribute.resistance[e], 0.0f);
        for (Element e : kElements) damage[e] *= std::max(1 - attribute.damageReduction, 0.0f);
    }

    if (damage.immediately() > 0) {
        shineTime = kShineTime;
    } else if (!IsPoisoned() && damage[Element::Poison] != 0 && damage.poisoningTime() > 0) {
        shineTime = kShineTime;
    }

    // Every standing armour sees the hit in turn, outermost first. An inner armour may be spent
    // while an outer one stands (a door let hits through to it, a magnet took it); it filters
    // nothing and stays silent. The index then names the outermost armour still standing.
    for (size_t i = static_cast<size_t>(std::max(m_OutermostArmorIndex, 0)); i < armors.size(); ++i) {
        Armor* armor = armors[i].Get();
        if (armor && !armor->spent()) armor->DefenseDamage(damage, damageHolder);
    }
    while (m_OutermostArmorIndex < static_cast<int>(armors.size())) {
        Armor* outer = armors[m_OutermostArmorIndex].Get();
        if (outer && !outer->spent()) break;
        ++m_OutermostArmorIndex;
    }

    if (lockHp) return;

    if (raw[Element::Fire] > 0) {
        if (FxProvider* fx = FxProvider::Current()) {
            if (Object* spark = fx->CreateFx("Spark", centerTop() - kSparkOffset)) {
                if (Fx* effect = spark->GetComponent<Fx>()) effect->fixedRow = row();
            }
        }
        if (damage.immediately() >= m_Hp && damage[Element::Fire] >= damage.immediately() * 0.5f)
            ashed = true;
    }

    hp(m_Hp - damage.immediately());
    // A killing blow brings no abnormal state.
    if (m_Hp == 0) return;
    ApplyAbnormalStates(damage, raw);
}

void Creature::ApplyAbnormalStates(const Damage& hit, const Damage& raw) {
    if (!abnormalStateAmmunity.slow && hit.extraSlowTime >= 0) {
        float slow = 0;
        if (raw[Element::Cold] != 0)
            slow = raw.extraSlowTime + (raw.freezeTime > 0 ? kFrozenSlowTime : kBaseSlowTime);
        abnormalTimes.slow = std::max(abnormalTimes.slow, slow);
    }

    // Airborne zombies (jumping, flying) cannot be frozen in place.
    bool airborne = IsZombie() && altitude() > 0;
    if (!abnormalStateAmmunity.freeze && !airborne && hit.freezeTime > abnormalTimes.freeze) {
        abnormalTimes.freeze = hit.freezeTime;
        if (movieClip()) {
            if (FxProvider* fx = FxProvider::Current())
                if (Object* trap = fx->CreateIceTrap(*this, abnormalTimes.freeze)) AddOn(trap);
        }
    }

    if (raw[Element::Lightning] > 0 && !abnormalStateAmmunity.stun) {
        abnormalTimes.stun = std::max(abnormalTimes.stun, kStunTime);
        if (FxProvider* fx = FxProvider::Current()) fx->CreateFx("ElectricSpark", centerPoint());
    }

    if (hit[Element::Poison] > 0 && hit.extraPoisoningTime >= 0)
        poisonContinousDamage.ReplaceIfStronger(raw[Element::Poison] / kPoisonSpread,
                                                raw.extraPoisoningTime + kPoisonSpread);

    if (!abnormalStateAmmunity.superSlow)
        abnormalTimes.superSlow = std::max(abnormalTimes.superSlow, raw.superSlowTime);
}

}  // namespace vorn::game
