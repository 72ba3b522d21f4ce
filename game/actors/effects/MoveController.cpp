#include "game/actors/effects/MoveController.h"

namespace vorn::game {

void MoveController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("velicity", velicity);
    v.Field("moveTime", moveTime);
}

void MoveController::Update() {
    float dt = Time::DeltaTime();
    GetTransform().Translate(velicity * dt);
    moveTime -= dt;
    if (moveTime > 0) return;
    // Removed first: the callback may add a new motion or destroy the object.
    Destroy(this);
    if (afterMove) {
        auto call = std::move(afterMove);
        afterMove = nullptr;
        call(Owner());
    }
}

VORN_REGISTER_COMPONENT_PLAIN(MoveController, "Game::MoveController");

}  // namespace vorn::game
