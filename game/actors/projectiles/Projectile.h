#pragma once
// Everything that flies and hits: a lawn object with a trigger and a rigid body that carries a
// ready-made hit for one camp and strikes creatures of the other camp it touches (only those its
// row reaches, unless told otherwise). It flies along `velocity` × `speed`, switches its trigger
// on after `damageDelay`, may splash its hit over nearby cells, may make an explosion, and goes
// at its first hit (unless it pierces), at a wall, when its life is over or 3 units right of the
// lawn. Variants override the contact step and the speed talent.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/lawn/VornObject.h"
#include "game/rules/damage/Camp.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class Creature;

class Projectile : public VornObject, public IDamageHolder {
    VORN_COMPONENT(Projectile, VornObject)
public:
    // It goes this far right of the lawn's right edge.
    static constexpr float kOffLawn = 3;
    // A knock-back hit shoves a walker this far right.
    static constexpr float kKnockBack = 0.5f;

    // --- designer fields ---
    Damage damage;
    Camp camp = Camp::PLANT;
    int damageRadius = 0;  // cells of splash around the hit; 0 hits one creature
    float areaDamageRatio = 0.5f;
    TemplateRef explosion;
    bool spawnExplosionImmediately = false;
    bool onlyHitEnemiesOnSameRow = true;
    bool destroyOnHit = true;
    float speed = 6;
    float life = 4;
    bool knockBack = false;
    float damageDelay = 0;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float altitude() const override;
    using VornObject::altitude;
    // fixedRow when set (clamped to the lawn's rows), else the row of its height.
    int GetRow() const override;
    void SortLayer() override;

    // Writing stores the direction and sets the body's velocity to direction × speed.
    Vec2 velocity() const { return m_Velocity; }
    void velocity(Vec2 direction);
    int fixedRow() const { return m_FixedRow; }
    void fixedRow(int value) { m_FixedRow = value; }
    float fixedDistanceToGround() const { return m_FixedDistanceToGround; }
    void fixedDistanceToGround(float value) { m_FixedDistanceToGround = value; }
    Rigidbody* rigidbody() const { return m_Rigidbody.Get(); }
    Collider* collider() const { return m_Collider.Get(); }
    float existTime() const { return m_ExistTime; }
    bool attacked() const { return m_Attacked; }

    // Plant shots fly faster with the talent's projectile-speed bonus.
    virtual void Talent_ChangeProjectileSpeed();
    // Zero while it stands still, (−1, 0) flying right, (1, 0) otherwise.
    Vec2 GetDamagePosition() const override;
    virtual void SpawnExplosion(bool notSort);

    // The unit direction of an angle in degrees from the x axis.
    static Vec2 Heading(float degrees);

protected:
    // The base contact step: strike a creature it may hit, or end at a wall.
    virtual void OnContact(Collider& other);
    // A creature of the other camp that the projectile's row rules let it hit.
    Creature* HittableEnemy(Collider& other) const;
    void DamageEnemy(Creature& enemy);
    void DamageEnemiesInArea();
    // Makes the explosion at the point; short-lived effects draw in `row`, or keep their layer.
    Object* MakeExplosion(Vec2 point, bool notSort, int row);
    // Destroys the projectile once.
    void Vanish();
    bool gone() const { return m_Gone; }

private:
    float m_ExistTime = 0;
    bool m_Attacked = false;
    bool m_Gone = false;
    Vec2 m_Velocity{1, 0};
    mutable int m_FixedRow = -1;
    float m_FixedDistanceToGround = 0;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Collider> m_Collider;
};

}  // namespace vorn::game
