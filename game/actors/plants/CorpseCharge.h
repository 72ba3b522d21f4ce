#pragma once
// The charge a corpse-blast mushroom leaves in the zombie that ate it: when that zombie dies,
// the charge goes off where it fell, hurting the zombies round it.
#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class Creature;

class CorpseCharge : public Component {
    VORN_COMPONENT(CorpseCharge, Component)
public:
    // The blast is made this far above the fallen zombie.
    static constexpr float kBlastRise = 1.0f / 3;

    Damage damage;
    TemplateRef explosion;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

private:
    Creature* m_Carrier = nullptr;
};

}  // namespace vorn::game
