#pragma once
// The imitater: planted, it turns round once ("Rotate") and becomes the plant the seed chooser
// copied (the packet before it in the bank). The copied plant is held per run, the way the
// chooser hands it over before the battle.
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class Imitater : public Plant {
    VORN_COMPONENT(Imitater, Plant)
public:
    static constexpr int kFxLead = 6;  // frames before the end of "Rotate" the effect shows

    // The plant template it turns into; null when none is copied.
    static Object* ImitatingPlant();
    static void SetImitatingPlant(const TemplateRef& plant);

    TemplateRef imatateFx;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    // It goes where the plant it copies may go.
    bool CanPlant(VornGrid& cell) override;

    void Trigger_ImitateFx();
    void Trigger_BecomePlant();

private:
    bool m_Became = false;
};

}  // namespace vorn::game
