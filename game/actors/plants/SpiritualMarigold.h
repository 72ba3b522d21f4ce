#pragma once
// A producer whose products are free seed packets: each of a plant drawn from its list without
// repeats, lying a long while where it lands.
#include <optional>
#include <vector>

#include "game/actors/plants/SunProducer.h"
#include "game/rules/levels/PesudoRandomGenerator.h"

namespace vorn::game {

class SpiritualMarigold : public SunProducer {
    VORN_COMPONENT(SpiritualMarigold, SunProducer)
public:
    static constexpr float kPacketLyingTime = 999;

    std::vector<TemplateRef> plants;

    void VisitFields(FieldVisitor& v) override;
    Object* ProduceSun() override;

private:
    std::optional<PesudoRandomGenerator<TemplateRef>> m_RandomGenerator;
};

}  // namespace vorn::game
