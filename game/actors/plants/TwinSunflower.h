#pragma once
// A producer with two heads: each interval gives two suns, one at each head.
#include "game/actors/plants/SunProducer.h"

namespace vorn::game {

class TwinSunflower : public SunProducer {
    VORN_COMPONENT(TwinSunflower, SunProducer)
public:
    ClipPartRef head2;
    Vec2 spawnPoint2;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    Object* ProduceSun() override;
};

}  // namespace vorn::game
