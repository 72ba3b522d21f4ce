#pragma once
// The "steady_pea" talent on a pea-shooting plant of the plant camp: its pea heads (and a pea
// shooter itself) fire `steadyProjectile` instead of their peas and wait one idle pass more
// between volleys.
#include "engine/core/Component.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class Talent_SteadyPea : public Component {
    VORN_COMPONENT(Talent_SteadyPea, Component)
public:
    TemplateRef steadyProjectile;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // What the talent does, whether or not the profile has it.
    void Apply();
};

}  // namespace vorn::game
