/*
 * Shifts its object right by speed times frame time, then destroys only itself, not the object,
 * past the limit or when there is no grid to measure against.
 */
#include "game/actors/plants/BlowForce.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

void BlowForce::Update() {
    Transform& t = GetTransform();
    t.SetPosition(t.Position() + Vec3(kSpeed * Time::DeltaTime(), 0, 0));
    const GridSystem* grid = GridSystem::Current();
    if (!grid || t.Position().x > grid->right() + kReleaseBeyond) Destroy(this);
}

VORN_REGISTER_COMPONENT_PLAIN(BlowForce, "Game::BlowForce");

}  // namespace vorn::game
