#pragma once
// The thorn spud: a mine that bursts into a ring of sixteen thorns instead of a blast, each
// flying out its own way with the mine's damage.
#include "game/actors/plants/PotatoMine.h"

namespace vorn::game {

class SpikeMine : public PotatoMine {
    VORN_COMPONENT(SpikeMine, PotatoMine)
public:
    static constexpr int kThorns = 16;
    static constexpr float kThornStep = 22.5f;  // degrees between neighbouring thorns

    TemplateRef projectile;

    void VisitFields(FieldVisitor& v) override;
    void Explode() override;
};

}  // namespace vorn::game
