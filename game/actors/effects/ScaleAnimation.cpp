/*
 * Scales an object up from a fraction of its own size, as a factor on the scale that Awake
 * remembers. Update raises the factor by growSpeed per second until it reaches maxScale, so
 * growSpeed must be positive for the growth to end.
 */
#include "game/actors/effects/ScaleAnimation.h"

namespace vorn::game {

void ScaleAnimation::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("maxScale", maxScale);
    v.Field("growSpeed", growSpeed);
}

void ScaleAnimation::Awake() {
    m_InitialScale = GetTransform().LocalScale();
    Show();
}

// Call it after Awake: before that the remembered scale is still 1, not the object's own.
void ScaleAnimation::StartFrom(float scale, float speed) {
    m_currentScale = scale;
    growSpeed = speed;
    Show();
}

void ScaleAnimation::Update() {
    m_currentScale += Time::DeltaTime() * growSpeed;
    if (m_currentScale >= maxScale) {
        // Ends on the remembered scale itself, whatever maxScale overshot to.
        m_currentScale = 1;
        Show();
        Destroy(this);
        return;
    }
    Show();
}

void ScaleAnimation::Show() {
    GetTransform().SetLocalScale(m_InitialScale * m_currentScale);
}

VORN_REGISTER_COMPONENT_PLAIN(ScaleAnimation, "Game::ScaleAnimation");

}  // namespace vorn::game
