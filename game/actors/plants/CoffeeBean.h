#pragma once
// The wake bean: planted on another plant, it crumbles over it; the plant below gets its aura
// (a holy aura with the bean's own strengthened damage) and is rid of every slow, freeze, stun
// and poison, and the bean is gone.
#include "engine/anim/ClipCheck.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"

namespace vorn::game {

class CoffeeBean : public Plant, public ClipUser {
    VORN_COMPONENT(CoffeeBean, Plant)
public:
    static constexpr const char* kCrumbleState = "Crumble";

    TemplateRef aura;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void CheckClipUse(ClipCheck& check) const override;
    // Only onto a cell with a plant in its Normal slot; otherwise the base rule.
    bool CanPlant(VornGrid& cell) override;

    // Frame event at the end of "Crumble".
    void Trigger_Wake();

private:
    bool m_Done = false;
};

}  // namespace vorn::game
