/*
 * Runs one clock and acts at two moments on it, first swapping the picture, then destroying the
 * object, with a flag for each so that neither is repeated.
 */
#include "game/actors/effects/Crater.h"

#include "engine/render/SpriteRenderer.h"

namespace vorn::game {

void Crater::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("fading", fading);
}

void Crater::Update() {
    if (m_Gone) return;
    m_Time += Time::DeltaTime();
    if (!m_Faded && m_Time >= kFadeAfter) {
        m_Faded = true;
        if (auto* sprite = Owner().GetComponentInChildren<SpriteRenderer>()) sprite->picture = fading;
    }
    if (m_Time >= kLife) {
        m_Gone = true;
        Destroy(&Owner());
    }
}

VORN_REGISTER_COMPONENT_PLAIN(Crater, "Game::Crater");

}  // namespace vorn::game
