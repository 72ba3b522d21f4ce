/*
 * Moves fired shots along with a part of the shooter's clip. ModifyProjectile records each shot
 * with the mouth's position at that moment, and LateUpdate adds the mouth's movement since then to
 * the shot's position.
 */
#include "game/actors/plants/FumeShroom.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/projectiles/Projectile.h"

namespace vorn::game {

void FumeShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("mouth", mouth);
}

void FumeShroom::Start() {
    Super::Start();
    if (MovieClip* clip = movieClip()) m_Mouth = clip->PartIndex(mouth);
    if (m_Mouth < 0)
        Log::Warn("FumeShroom on '" + Owner().Name() + "': its clip has no part '" + mouth + "'");
}

void FumeShroom::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    check.Part(mouth, "mouth");
}

bool FumeShroom::MouthAt(Vec2& out) const {
    MovieClip* clip = movieClip();
    if (!clip || m_Mouth < 0) return false;
    out = clip->PartWorldMatrix(m_Mouth).Apply({0, 0});
    return true;
}

void FumeShroom::ModifyProjectile(Projectile& shot) {
    Vec2 mouth;
    // The local variable hides the field `mouth`, which holds the part's name.
    if (MouthAt(mouth)) m_Riders.push_back({Ref<Object>(&shot.Owner()), mouth});
}

void FumeShroom::LateUpdate() {
    Super::LateUpdate();
    if (m_Riders.empty()) return;
    Vec2 mouth;
    if (!MouthAt(mouth)) {
        // With no mouth to follow, the shots are let go and keep only their own motion.
        m_Riders.clear();
        return;
    }
    for (Rider& rider : m_Riders) {
        Object* shot = rider.shot.Get();
        if (!shot || shot->IsDestroyPending()) continue;
        // Only the latest step is added, so the shot's own flight is kept: a mouth going from (2,
        // 1) to (2.1, 1.2) shifts it by (0.1, 0.2).
        const Vec2 moved = mouth - rider.mouth;
        rider.mouth = mouth;
        Transform& t = shot->GetTransform();
        const Vec3 at = t.Position();
        t.SetPosition({at.x + moved.x, at.y + moved.y, at.z});
    }
    std::erase_if(m_Riders, [](const Rider& r) { return !r.shot.Get() || r.shot.Get()->IsDestroyPending(); });
}

VORN_REGISTER_COMPONENT_PLAIN(FumeShroom, "Game::FumeShroom");

}  // namespace vorn::game
