/*
 * Chooses the next throw ahead of time, so that the picture in the hand and the projectile thrown
 * agree. Trigger_PickNext stores the draw and changes the picture; GetTemplateProjectile later
 * hands out what was stored.
 */
#include "game/actors/plants/Cornpult.h"

#include "engine/anim/MovieClip.h"
#include "game/actors/projectiles/Butter.h"

namespace vorn::game {

void Cornpult::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("randomProjectiles", randomProjectiles);
    v.Field("cornObject", cornObject);
    v.Field("butterObject", butterObject);
}

void Cornpult::Start() {
    Super::Start();
    m_Picker.Reset(randomProjectiles);
    ShowAmmunition(cornObject);
    MovieClip* clip = movieClip();
    if (!clip) return;
    const int last = clip->LastFrame(kShootState);
    // With a last frame of 24 the event sits on 23. A sequence of one frame gets no event, as last
    // - 1 would lie before its start.
    if (last > clip->FirstFrame(kShootState))
        clip->AddFrameEvent(last - 1, *this, &Cornpult::Trigger_PickNext);
}

void Cornpult::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    if (!cornObject.empty()) check.Picture(cornObject, "cornObject");
    if (!butterObject.empty()) check.Picture(butterObject, "butterObject");
}

Object* Cornpult::GetTemplateProjectile() {
    // The flag, not a null test, tells whether a draw was made.
    return m_Picked ? m_NextProjectile : projectile.Get();
}

void Cornpult::Trigger_PickNext() {
    // With nothing to draw from, m_Picked stays false and `projectile` remains the throw.
    if (!m_Picker.HasRandom()) return;
    m_NextProjectile = m_Picker.Next(randomProjectiles, projectile);
    m_Picked = true;
    // Butter is told by what it does rather than by its name.
    const bool butter = m_NextProjectile && m_NextProjectile->GetComponent<Butter>();
    ShowAmmunition(butter ? butterObject : cornObject);
}

VORN_REGISTER_COMPONENT(Cornpult, "Game::Cornpult", [](TypeBuilder<Cornpult>& t) {
    t.Method("Trigger_PickNext", &Cornpult::Trigger_PickNext);
});

}  // namespace vorn::game
