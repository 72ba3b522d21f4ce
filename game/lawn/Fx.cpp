/*
 * Start sorts the effect onto its row's layer unless told not to, and Update counts `duration`
 * down to the removal.
 */
#include "game/lawn/Fx.h"

#include "engine/core/Core.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Fx, "Game::Fx");

void Fx::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("duration", duration);
    v.Field("notSort", notSort);
    v.Field("fixedRow", fixedRow);
}

void Fx::Start() {
    Super::Start();
    if (notSort || !GridSystem::IsEnabled()) return;
    if (GridSystem* grid = GridSystem::Current()) grid->SortFxLayer(*this);
}

void Fx::Update() {
    Super::Update();
    if (m_Gone) return;
    duration -= Time::DeltaTime();
    if (duration <= 0) {
        // Keeps later updates from asking for the removal again.
        m_Gone = true;
        Destroy(&Owner());
    }
}

}  // namespace vorn::game
