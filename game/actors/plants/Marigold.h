#pragma once
// A producer of coins: each product is drawn from its list without repeats and lies where it
// lands like any produced sun. Once the level's schedule has run out on the progress clock it
// stops for good, so a level kept open cannot be farmed.
#include <optional>
#include <vector>

#include "game/actors/plants/SunProducer.h"
#include "game/rules/levels/PesudoRandomGenerator.h"

namespace vorn::game {

class Marigold : public SunProducer {
    VORN_COMPONENT(Marigold, SunProducer)
public:
    std::vector<TemplateRef> spawnObjects;

    void VisitFields(FieldVisitor& v) override;
    Object* GetPrefabSun() override;
    bool Producing() override;

private:
    std::optional<PesudoRandomGenerator<TemplateRef>> m_RandomGenerator;
    bool m_Stopped = false;
};

}  // namespace vorn::game
