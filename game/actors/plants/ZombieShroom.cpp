/*
 * Hands a product that carries a SummonGlow this plant and its height, and returns other products
 * as the base made them.
 */
#include "game/actors/plants/ZombieShroom.h"

#include "engine/core/Core.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/actors/plants/SummonGlow.h"

namespace vorn::game {

Object* ZombieShroom::ProduceSun() {
    Object* glow = Super::ProduceSun();
    if (!glow) return nullptr;
    if (auto* summon = glow->GetComponent<SummonGlow>()) {
        summon->Prepare(*this, GetTransform().Position().y);
        // The glow grows by its own measure.
        if (auto* grow = glow->GetComponent<ScaleAnimation>()) {
            // Switched off first, so it cannot go on scaling the glow if the destruction takes
            // effect later.
            grow->SetEnabled(false);
            Destroy(grow);
        }
    }
    return glow;
}

VORN_REGISTER_COMPONENT_PLAIN(ZombieShroom, "Game::ZombieShroom");

}  // namespace vorn::game
