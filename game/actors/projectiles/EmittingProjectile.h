#pragma once
// A shot that sheds a smaller shot behind it every `shootInterval` seconds and, when it strikes
// a creature it may hit, bursts into a ring of `deathNovaCount` smaller shots.
#include "game/actors/projectiles/Projectile.h"

namespace vorn::game {

class EmittingProjectile : public Projectile {
    VORN_COMPONENT(EmittingProjectile, Projectile)
public:
    // A shed shot starts this far behind the projectile.
    static constexpr float kShedOffset = 0.2f;
    // Shed and nova shots fly this high.
    static constexpr float kSubAltitude = 1;

    TemplateRef subProjectile;
    float shootInterval = 0.3f;
    int deathNovaCount = 0;
    float subDamageScale = 0.5f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

protected:
    void OnContact(Collider& other) override;

private:
    // One sub-shot from the point flying at the angle (degrees); it keeps its template's camp
    // unless given one.
    Projectile* Emit(Vec2 point, float angle, const Camp* shotCamp);
    void Nova();

    float m_Time = 0;
};

}  // namespace vorn::game
