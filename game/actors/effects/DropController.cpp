/*
 * Moves the object in two phases, flight and then rest; landing switches between them for good and
 * starts the count towards its destruction.
 */
#include "game/actors/effects/DropController.h"

#include "engine/core/Core.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(DropController, "Game::DropController");

void DropController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("velicity", velicity);
    v.Field("acceleration", acceleration);
    v.Field("dropY", dropY);
    v.Field("lifeAfterDrop", lifeAfterDrop);
}

void DropController::Update() {
    Super::Update();
    if (m_Gone) return;
    float dt = Time::DeltaTime();
    Transform& t = GetTransform();
    if (!m_Landed) {
        velicity += acceleration * dt;
        Vec3 p = t.Position();
        // An object that starts at or below dropY without rising is not moved here; it lands in
        // this same frame.
        if (p.y > dropY || velicity.y > 0) {
            p += Vec3(velicity * dt);
            t.SetPosition(p);
        }
        // An object thrown up from below dropY must pass it and come down again to land. A step
        // that overshoots, say to −0.2 with dropY 0, is set back to 0.
        if (p.y <= dropY && velicity.y <= 0) {
            if (p.y < dropY) t.SetPosition(Vec3(p.x, dropY, p.z));
            m_Landed = true;
            if (afterDrop) afterDrop(Owner());
        }
        return;
    }
    m_TimeAfterDrop += dt;
    if (m_TimeAfterDrop >= lifeAfterDrop) {
        m_Gone = true;
        Destroy(&Owner());
    }
}

}  // namespace vorn::game
