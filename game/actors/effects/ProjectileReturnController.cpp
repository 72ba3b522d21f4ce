/*
 * Turns a flying shot around at the lawn's right edge and removes it at its starting x. Start
 * remembers that x and finds the body; each physics step then checks one of two phases, picked by
 * m_Returned.
 */
#include "game/actors/effects/ProjectileReturnController.h"

#include "engine/physics/Rigidbody.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void ProjectileReturnController::Start() {
    m_InitialX = GetTransform().Position().x;
    m_Rigidbody = Owner().GetComponentInParent<Rigidbody>();
}

void ProjectileReturnController::FixedUpdate() {
    if (m_Gone) return;
    float x = GetTransform().Position().x;
    if (!m_Returned) {
        GridSystem* grid = GridSystem::Current();
        Rigidbody* body = m_Rigidbody.Get();
        // Without a grid or a body the turn is put off, and the next step tries again.
        if (!grid || !body || x < grid->right()) return;
        body->SetVelocity(-body->Velocity());
        m_Returned = true;
    } else if (x <= m_InitialX) {
        m_Gone = true;
        Destroy(&Owner());
    }
}

VORN_REGISTER_COMPONENT_PLAIN(ProjectileReturnController, "Game::ProjectileReturnController");

}  // namespace vorn::game
