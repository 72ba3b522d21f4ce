#pragma once
// The blessing frost cap: its breath hurts no one but gives its aura to every plant of the
// Normal slot and every zombie fighting on its side; a holy aura takes the mushroom's own
// strengthened damage.
#include "game/actors/plants/IceShroom.h"

namespace vorn::game {

class HolyIceShroom : public IceShroom {
    VORN_COMPONENT(HolyIceShroom, IceShroom)
public:
    TemplateRef aura;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Breathe(const std::vector<Creature*>& everyone) override;
};

}  // namespace vorn::game
