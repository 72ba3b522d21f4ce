/*
 * Logs one line of figures per target creature each time the interval has passed. Update keeps the
 * time and Report formats a single creature without changing it.
 */
#include "game/bench/BenchProbe.h"

#include <cstdio>

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(BenchProbe, "Bench::BenchProbe");

void BenchProbe::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("targets", targets);
    v.Field("interval", interval);
}

void BenchProbe::Update() {
    Super::Update();
    m_Time += Time::DeltaTime();
    // m_Reported lets the first update through whatever the interval.
    if (m_Reported && m_Time < interval) return;
    m_Reported = true;
    // The remainder is dropped, so reports fall on frame ends: with interval 1 and frames of 0.4,
    // they come every 1.2.
    m_Time = 0;
    for (const Ref<Creature>& target : targets)
        if (const Creature* creature = target.Get()) Report(*creature);
}

void BenchProbe::Report(const Creature& creature) const {
    const CreatureAttribute& a = creature.attribute;
    char line[256];
    // A long name can't overrun the buffer: the line is cut at 255 characters, losing the last
    // figures first. Format and arguments must stay in step.
    std::snprintf(line, sizeof line,
                  "%s hp=%.1f x=%.2f speed=%.2f damageScale=%.2f healing=%.1f reduction=%.2f "
                  "addition=%.1f lockHp=%d auras=%zu",
                  creature.Owner().Name().c_str(), static_cast<double>(creature.hp()),
                  static_cast<double>(creature.GetTransform().Position().x),
                  static_cast<double>(creature.speed()), static_cast<double>(a.damageScale),
                  static_cast<double>(a.healingSpeed), static_cast<double>(a.damageReduction),
                  static_cast<double>(a.damageAddition.immediately()), creature.lockHp ? 1 : 0,
                  creature.auraCount());
    Log::Event("bench.probe", line);
}

}  // namespace vorn::game
