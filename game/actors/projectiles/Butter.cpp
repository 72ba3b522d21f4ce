/*
 * Lets the ordinary lob contact deal its damage first, then stuns the creature hit and hangs a
 * splat on it. m_Buttered limits this to one creature per shot.
 */
#include "game/actors/projectiles/Butter.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/projectiles/ProjectileTarget.h"

namespace vorn::game {

void Butter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("splat", splat);
}

void Butter::OnContact(Collider& other) {
    PultProjectile::OnContact(other);
    if (m_Buttered) return;
    Creature* zombie = other.Owner().GetComponentInParent<Creature>();
    // The damage has already been dealt, so a zombie it killed fails isAlive and gets no splat.
    if (!zombie || zombie->camp == camp || !zombie->isAlive() || !zombie->Reachable(GetRow())) return;
    auto* walker = dynamic_cast<IProjectileTarget*>(zombie);
    if (!walker || !walker->IsWalker()) return;
    // Marked before the splat is looked up: with no template the zombie is still stunned and the
    // shot's butter is used up.
    m_Buttered = true;
    zombie->abnormalTimes.stun = kStunTime;
    Object* source = splat.Get();
    if (!source) return;
    Object* made = Instantiate(*source, Vec3(walker->ButterPoint(), 0));
    if (!made) return;
    if (MovieClip* clip = zombie->movieClip()) {
        for (Renderer* r : made->GetComponentsInChildren<Renderer>(true)) {
            r->SetSortingLayerName(clip->SortingLayerName());
            r->SetSortingOrder(clip->LayerValue());
        }
    }
    made->GetTransform().SetParent(&zombie->GetTransform());
    zombie->AddOn(made);
}

VORN_REGISTER_COMPONENT_PLAIN(Butter, "Game::Butter");

}  // namespace vorn::game
