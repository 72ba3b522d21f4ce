#pragma once
// A stump that sets the peas of its camp alight as they fly through it: each pea takes the look
// and the explosion of the burning appearance and the torchwood's extra damage, once — ignition
// removes the pea's "Pea" tag, so a second torchwood leaves it as it is.
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class Collider;
}

namespace vorn::game {

class Projectile;

class Torchwood : public Plant {
    VORN_COMPONENT(Torchwood, Plant)
public:
    static constexpr const char* kPeaTag = "Pea";
    static constexpr const char* kSteadyName = "Steady";

    TemplateRef ignitedPea;
    TemplateRef ignitedSteadyPea;
    Damage additionalDamage;

    void VisitFields(FieldVisitor& v) override;
    void FixedUpdate() override;

    void Ignite(Projectile& pea);

private:
    std::vector<Collider*> m_Overlaps;
};

}  // namespace vorn::game
