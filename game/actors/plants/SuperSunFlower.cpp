/*
 * Cycles the product template and strengthens super suns as they are made. The inherited
 * ProduceSun calls GetPrefabSun, which advances the cycle, and the override then adjusts the new
 * object's damage.
 */
#include "game/actors/plants/SuperSunFlower.h"

#include "engine/core/Core.h"
#include "game/actors/pickups/SuperSun.h"

namespace vorn::game {

void SuperSunFlower::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("redSun", redSun);
    v.Field("blueSun", blueSun);
}

Object* SuperSunFlower::GetPrefabSun() {
    // The code runs 1, 2, 3, 0, and a call made just to peek would skip a product.
    m_SunCode = (m_SunCode + 1) % 4;
    if (m_SunCode == 1) return redSun.Get();
    if (m_SunCode == 3) return blueSun.Get();
    return sun.Get();
}

Object* SuperSunFlower::ProduceSun() {
    Object* product = Super::ProduceSun();
    if (product) {
        if (auto* superSun = product->GetComponent<SuperSun>())
            superSun->damage = GetAttributedDamage(superSun->damage);
    }
    return product;
}

VORN_REGISTER_COMPONENT_PLAIN(SuperSunFlower, "Game::SuperSunFlower");

}  // namespace vorn::game
