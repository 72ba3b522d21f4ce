/*
 * Waits for one pass of its idle animation, then strikes once and removes itself. Start hooks
 * Trigger_Freeze to the end of the sequence; that gathers the creatures around the lawn's middle
 * and hands them to the virtual Breathe, which subclasses replace to change the effect.
 */
#include "game/actors/plants/IceShroom.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/plants/Bomb.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/OverlapUtil.h"

namespace vorn::game {

void IceShroom::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("explosion", explosion);
}

void IceShroom::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip || !clip->AddEndEvent(kIdleState, *this, &IceShroom::Trigger_Freeze))
        Log::Warn("IceShroom on '" + Owner().Name() + "' has no \"Idle\" sequence to time its frost");
}

void IceShroom::CheckClipUse(ClipCheck& check) const {
    check.Sequence(kIdleState, "Idle");
}

void IceShroom::Trigger_Freeze() {
    GridSystem* grid = GridSystem::Current();
    if (m_Done || !isAlive() || !grid) return;
    // Keeps a second end event from breathing again before the object is removed.
    m_Done = true;
    // Integer halves pick the middle cell: a 9 by 5 lawn gives (4, 2), so a reach of 12 spans
    // columns -8 to 16.
    const Vec2 middle = grid->GetCenterPosition(Vec2i{grid->gridCount.x / 2, grid->gridCount.y / 2});
    OverlapUtil::GetExplodeAreaColliders(middle, kReach, m_Colliders);
    Breathe(Bomb::CreaturesOf(m_Colliders, m_Everyone));
    if (Object* frost = explosion.Get()) Instantiate(*frost, GetTransform().Position() + Vec3(0, 1, 0));
    Destroy(&Owner());
}

void IceShroom::Breathe(const std::vector<Creature*>& everyone) {
    const Damage hit = GetAttributedDamage(damage);
    for (Creature* c : everyone) {
        if (c->camp != camp && c->Enabled()) c->OnGetDamage(hit, nullptr);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(IceShroom, "Game::IceShroom");

}  // namespace vorn::game
