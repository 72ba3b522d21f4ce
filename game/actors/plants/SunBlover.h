#pragma once
// The sun blower: its blow also shakes a sun out of every living enemy on the lawn; each sun
// lies where its zombie stood and grows from nothing to full size.
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Blover.h"

namespace vorn::game {

class SunBlover : public Blover {
    VORN_COMPONENT(SunBlover, Blover)
public:
    // Zombies further right than this past the lawn's right edge give no sun.
    static constexpr float kRightMargin = 1;
    static constexpr float kGrowSpeed = 1;  // scale per second

    TemplateRef sun;

    void VisitFields(FieldVisitor& v) override;
    void Blow() override;
};

}  // namespace vorn::game
