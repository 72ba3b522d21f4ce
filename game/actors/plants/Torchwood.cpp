#include "game/actors/plants/Torchwood.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/LawnLayers.h"

namespace vorn::game {

void Torchwood::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("ignitedPea", ignitedPea);
    v.Field("ignitedSteadyPea", ignitedSteadyPea);
    v.Field("additionalDamage", additionalDamage);
}

namespace {
// Only projectiles take fire, and every projectile is on one of the two projectile layers once
// its collider is on; the zombies crowding the stump stay out of the query.
LayerMask ProjectileLayers() {
    int plant = LawnLayers::ProjectileLayer(Camp::PLANT), zombie = LawnLayers::ProjectileLayer(Camp::ZOMBIE);
    if (plant < 0 || zombie < 0) return kAllLayers;
    return PhysicsLayers::Bit(plant) | PhysicsLayers::Bit(zombie);
}
}  // namespace

void Torchwood::FixedUpdate() {
    Super::FixedUpdate();
    // Peas and plants make no contacts (the collision matrix keeps lanes cheap), so the stump
    // looks at what its own box overlaps.
    BoxCollider* box = collider.Get();
    if (!isAlive() || !box || !box->IsInWorld()) return;
    for (Collider* c : PhysicsWorld::Get().OverlapCollider(*box, m_Overlaps, ProjectileLayers())) {
        if (!c->Owner().CompareTag(kPeaTag)) continue;
        Projectile* pea = c->Owner().GetComponent<Projectile>();
        if (pea && pea->camp == camp) Ignite(*pea);
    }
}

void Torchwood::Ignite(Projectile& pea) {
    Object& peaObject = pea.Owner();
    const bool steady = peaObject.Name().find(kSteadyName) != std::string::npos;
    Object* look = (steady ? ignitedSteadyPea : ignitedPea).Get();
    peaObject.SetTag("Untagged");
    if (!look) {
        Log::Warn("Torchwood on '" + Owner().Name() + "' has no burning look for '" + peaObject.Name() + "'");
        return;
    }
    SpriteRenderer* own = peaObject.GetComponent<SpriteRenderer>();
    for (const std::unique_ptr<Object>& child : look->Children()) {
        Object* copy = Instantiate(*child, &peaObject.GetTransform());
        if (!copy) continue;
        copy->SetName(child->Name());
        copy->GetTransform().SetLocalPosition(child->GetTransform().LocalPosition());
        if (own) {
            for (SpriteRenderer* sprite : copy->GetComponentsInChildren<SpriteRenderer>(true))
                sprite->SetSortingLayerName(own->SortingLayerName());
        }
    }
    if (own) own->SetEnabled(false);
    if (const Projectile* burning = look->GetComponent<Projectile>())
        pea.explosion.SetPath(burning->explosion.Path());
    if (const Animator* animator = look->GetComponent<Animator>()) {
        if (!animator->controller.Empty()) Animator::AddTo(peaObject, animator->controller.Get());
    }
    pea.damage = pea.damage + GetAttributedDamage(additionalDamage);
    pea.SortLayer();
}

VORN_REGISTER_COMPONENT_PLAIN(Torchwood, "Game::Torchwood");

}  // namespace vorn::game
