#pragma once
// A producer whose products run red super sun, sun, blue super sun, sun, and again. A super sun
// it makes hits with its own damage passed through the flower's attributes.
#include "game/actors/plants/SunProducer.h"

namespace vorn::game {

class SuperSunFlower : public SunProducer {
    VORN_COMPONENT(SuperSunFlower, SunProducer)
public:
    TemplateRef redSun;
    TemplateRef blueSun;

    void VisitFields(FieldVisitor& v) override;
    Object* GetPrefabSun() override;
    Object* ProduceSun() override;

    int sunCode() const { return m_SunCode; }

private:
    int m_SunCode = 0;
};

}  // namespace vorn::game
