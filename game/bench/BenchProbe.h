#pragma once
// Writes what the bench's creatures are like to the run log at a fixed interval: hit points,
// position, speed and the attribute numbers auras change. A headless run's log then shows each
// aura working (a faster walker, a stronger hitter, a healing or unhurt creature) as numbers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vorn::game {

class Creature;

class BenchProbe : public Component {
    VORN_COMPONENT(BenchProbe, Component)
public:
    std::vector<Ref<Creature>> targets;
    float interval = 1;  // seconds between reports; the first comes at once

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

private:
    void Report(const Creature& creature) const;

    float m_Time = 0;
    bool m_Reported = false;
};

}  // namespace vorn::game
