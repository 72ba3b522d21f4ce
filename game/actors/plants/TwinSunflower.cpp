/*
 * Produces two suns per call by running the base producer twice and moving the first result to the
 * second head.
 */
#include "game/actors/plants/TwinSunflower.h"

#include "engine/core/Core.h"

namespace vorn::game {

void TwinSunflower::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("head2", head2);
    v.Field("spawnPoint2", spawnPoint2);
}

void TwinSunflower::Start() {
    Super::Start();
    AddHeadMaterial(head2);
}

Object* TwinSunflower::ProduceSun() {
    // A failed first sun does not stop the second, and only the second is returned.
    if (Object* first = Super::ProduceSun()) {
        Vec2 at = HeadPosition(head2) + spawnPoint2;
        first->GetTransform().SetPosition({at.x, at.y, first->GetTransform().Position().z});
    }
    return Super::ProduceSun();
}

VORN_REGISTER_COMPONENT_PLAIN(TwinSunflower, "Game::TwinSunflower");

}  // namespace vorn::game
