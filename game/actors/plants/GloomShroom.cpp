/*
 * Keeps the base shooter's firing but swaps its target search for one over the surrounding cells,
 * and ties the sound to one frame.
 */
#include "game/actors/plants/GloomShroom.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/plants/NearbyEnemy.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

void GloomShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shootSound", shootSound);
}

bool GloomShroom::HaveEnemy() {
    return EnemyNextTo(*this, m_AreaHits);
}

void GloomShroom::Shoot() {
    Super::Shoot();
    MovieClip* clip = movieClip();
    // With shootFrames 10, 14 and 18, a call on frame 14 or 18 fires silently.
    if (!shootSound.empty() && clip && !shootFrames.empty() && clip->CurrentFrame() == shootFrames.front()) {
        if (FxProvider* fx = FxProvider::Current()) fx->PlaySound(shootSound);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(GloomShroom, "Game::GloomShroom");

}  // namespace vorn::game
