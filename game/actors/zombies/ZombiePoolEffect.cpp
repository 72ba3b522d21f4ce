/*
 * Lowers the zombie and changes its depth on start, copies its position every frame, and reverses
 * the changes on destruction. The zombie must be assigned before Start runs, or nothing is sunk.
 */
#include "game/actors/zombies/ZombiePoolEffect.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/zombies/HumanoidZombie.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(ZombiePoolEffect, "Game::ZombiePoolEffect");

void ZombiePoolEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("splash", splash);
}

void ZombiePoolEffect::Sink(float amount) {
    HumanoidZombie* z = m_Zombie.Get();
    if (!z) return;
    if (MovieClip* clip = z->movieClip()) clip->SetOffset(clip->Offset() - Vec2{0, amount});
    if (BoxCollider* box = z->collider.Get()) box->SetOffset(box->Offset() - Vec2{0, amount});
    // A positive amount sinks and hides the shadow; the negative one used on leaving shows it
    // again.
    if (Object* s = z->shadow()) s->SetActive(amount < 0);
}

void ZombiePoolEffect::SetDepth(float depth) {
    HumanoidZombie* z = m_Zombie.Get();
    if (!z) return;
    Vec3 at = z->GetTransform().Position();
    z->GetTransform().SetPosition({at.x, at.y, depth});
}

void ZombiePoolEffect::Start() {
    HumanoidZombie* z = m_Zombie.Get();
    if (!z) return;
    // Row 2 gives depth 500, and each higher row 100 less.
    SetDepth(WadingDepth(z->GetRow()));
    Sink(kSink);
    m_Sunk = true;
    if (Object* source = splash.Get()) Instantiate(*source, z->GetTransform().Position());
}

void ZombiePoolEffect::Update() {
    HumanoidZombie* z = m_Zombie.Get();
    if (!z) {
        // Requests destruction only once, even if Update runs again first.
        if (!m_Gone) {
            m_Gone = true;
            Destroy(&Owner());
        }
        return;
    }
    GetTransform().SetPosition(z->GetTransform().Position());
}

void ZombiePoolEffect::OnDestroy() {
    HumanoidZombie* z = m_Zombie.Get();
    // Undoes only a sink that Start made; a dying zombie stays lowered.
    if (m_Sunk && z && z->isAlive()) {
        Sink(-kSink);
        SetDepth(0);
    }
    // Leaves the link alone if it already points to another effect.
    if (z && z->poolEffect.Get() == &Owner()) z->poolEffect = nullptr;
    Super::OnDestroy();
}

}  // namespace vorn::game
