/*
 * Counts a timer up from minus the delay and damages the target whenever it reaches zero.
 */
#include "game/bench/BenchHitter.h"

#include "engine/core/Core.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(BenchHitter, "Bench::BenchHitter");

void BenchHitter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("target", target);
    v.Field("damage", damage);
    v.Field("delay", delay);
    v.Field("interval", interval);
    v.Field("count", count);
    v.Field("side", side);
    v.Field("fume", fume);
}

void BenchHitter::Start() {
    Super::Start();
    if (!target) target = GetComponent<Creature>();
    m_Time = -delay;
}

void BenchHitter::Update() {
    Super::Update();
    Creature* creature = target.Get();
    // A count of 0 gives no hits and a negative one no end. Time stands still without a target, so
    // the delay waits for one.
    if (!creature || (count >= 0 && m_Hits >= count)) return;
    m_Time += Time::DeltaTime();
    // At most one hit per frame, whatever the interval: the bench shows each hit.
    if (m_Time < 0) return;
    // Subtracting keeps the remainder, so late frames don't stretch the rhythm: with interval 1, a
    // hit at 0.4 leaves −0.6. An interval of 0 or less hits every frame.
    m_Time -= interval > 0 ? interval : 0;
    ++m_Hits;
    Log::Event("bench.hit", creature->Owner().Name() + " " + std::to_string(m_Hits));
    // Passes itself as the damage holder, which supplies the side and the fume flag.
    creature->OnGetDamage(damage, this);
}

}  // namespace vorn::game
