/*
 * Moves a shot, decides which contacts count and ends it. The collider stays off from Awake until
 * Start, or until Update has counted out damageDelay, so the shooter can finish setting the shot
 * up. Contacts then run from OnTriggerEnter through OnContact and HittableEnemy to DamageEnemy,
 * which deals the damage and makes the explosion. Endings go through Vanish, whose m_Gone flag
 * makes later updates and contacts return early.
 */
#include "game/actors/projectiles/Projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/projectiles/AreaStrike.h"
#include "game/actors/projectiles/ProjectileTarget.h"
#include "game/lawn/Fx.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/LawnLayers.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Projectile::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("damage", damage);
    v.Field("camp", camp);
    v.Field("damageRadius", damageRadius);
    v.Field("areaDamageRatio", areaDamageRatio);
    v.Field("explosion", explosion);
    v.Field("spawnExplosionImmediately", spawnExplosionImmediately);
    v.Field("onlyHitEnemiesOnSameRow", onlyHitEnemiesOnSameRow);
    v.Field("destroyOnHit", destroyOnHit);
    v.Field("speed", speed);
    v.Field("life", life);
    v.Field("knockBack", knockBack);
    v.Field("damageDelay", damageDelay);
    v.Field("velocity", m_Velocity);
    v.Field("fixedRow", m_FixedRow);
    v.Field("fixedDistanceToGround", m_FixedDistanceToGround);
}

void Projectile::Awake() {
    Super::Awake();
    m_Rigidbody = GetComponent<Rigidbody>();
    m_Collider = GetComponent<Collider>();
    // Off until its first frame: the shooter sets camp, damage and row after making it.
    if (Collider* c = m_Collider.Get()) c->SetEnabled(false);
}

void Projectile::OnEnable() {
    Super::OnEnable();
    if (Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(m_Velocity * speed);
}

void Projectile::Start() {
    int layer = LawnLayers::ProjectileLayer(camp);
    // The layer depends on camp, so it is chosen here, before the collider is switched on.
    if (layer >= 0) Owner().SetLayer(layer);
    Super::Start();
    if (damageDelay == 0) {
        if (Collider* c = m_Collider.Get()) c->SetEnabled(true);
    }
    if (spawnExplosionImmediately) {
        SpawnExplosion(false);
        explosion.SetPath("");
    }
    Talent_ChangeProjectileSpeed();
}

void Projectile::Update() {
    Super::Update();
    if (m_Gone) return;
    m_ExistTime += Time::DeltaTime();
    if (damageDelay > 0 && m_ExistTime >= damageDelay) {
        if (Collider* c = m_Collider.Get()) c->SetEnabled(true);
        damageDelay = 0;
    }
    GridSystem* grid = GridSystem::Current();
    Vec3 at = GetTransform().Position();
    // Only the right edge is tested; a shot flying left is ended by its life, a hit or a wall.
    if (m_ExistTime >= life || (grid && at.x > grid->right() + kOffLawn)) {
        Vanish();
        return;
    }
    // Zero means no fixed height is set, and the shadow is then not moved here.
    if (m_FixedDistanceToGround != 0) {
        if (Object* s = shadow())
            s->GetTransform().SetPosition(Vec3(at.x, at.y - m_FixedDistanceToGround, 0));
    }
}

float Projectile::altitude() const {
    return m_FixedDistanceToGround != 0 ? m_FixedDistanceToGround : VornObject::altitude();
}

int Projectile::GetRow() const {
    if (m_FixedRow == -1) return VornObject::GetRow();
    // The clamp is written back: row 5 on a five-row lawn becomes 4 for good. Only −1 counts as
    // unset.
    if (GridSystem* grid = GridSystem::Current()) m_FixedRow = std::clamp(m_FixedRow, 0, grid->Rows() - 1);
    return m_FixedRow;
}

void Projectile::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) grid->SortProjectileLayer(*this);
}

void Projectile::velocity(Vec2 direction) {
    m_Velocity = direction;
    if (Rigidbody* body = m_Rigidbody.Get()) body->SetVelocity(direction * speed);
}

void Projectile::Talent_ChangeProjectileSpeed() {
    if (camp != Camp::PLANT) return;
    const Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    // Multiplies in place, so it must run once per shot: speed 6 with a bonus of 0.5 becomes 9,
    // and a second run would make it 13.5.
    speed *= 1 + player->talantTree.projectileSpeedBonus;
    // The body keeps its old speed until the velocity is sent to it again.
    velocity(m_Velocity);
}

Vec2 Projectile::GetDamagePosition() const {
    Vec2 moving = m_Rigidbody ? m_Rigidbody->Velocity() : m_Velocity * speed;
    if (moving.x == 0 && moving.y == 0) return {0, 0};
    // A purely vertical flight does not count as moving right and gives (1, 0).
    return moving.x > 0 ? Vec2{-1, 0} : Vec2{1, 0};
}

void Projectile::OnTriggerEnter(Collider& other) {
    OnContact(other);
}

void Projectile::OnContact(Collider& other) {
    // More contacts can arrive before the object is destroyed; a shot that ends at its first hit
    // ignores them.
    if (m_Gone || (destroyOnHit && m_Attacked)) return;
    if (Creature* enemy = HittableEnemy(other)) {
        DamageEnemy(*enemy);
        return;
    }
    if (other.Owner().CompareTag("Wall")) {
        // A piercing shot also ends at a wall, but without an explosion.
        if (destroyOnHit && explosion) MakeExplosion(GetTransform().Position().xy(), true, m_FixedRow);
        Vanish();
    }
}

Creature* Projectile::HittableEnemy(Collider& other) const {
    Creature* enemy = other.Owner().GetComponentInParent<Creature>();
    if (!enemy || enemy->camp == camp) return nullptr;
    if (onlyHitEnemiesOnSameRow && !enemy->Reachable(GetRow())) return nullptr;
    return enemy;
}

void Projectile::DamageEnemy(Creature& enemy) {
    if (knockBack) {
        auto* walker = dynamic_cast<IProjectileTarget*>(&enemy);
        GridSystem* grid = GridSystem::Current();
        if (walker && walker->IsWalker() && !walker->ImmuneKnockBack() && grid) {
            Transform& t = enemy.GetTransform();
            Vec3 at = t.Position();
            // Capped at the right edge: with the edge at 10, a walker at 9.8 moves to 10, and one
            // already at 10.4 stays put.
            float pushed = std::min(at.x + kKnockBack, grid->right());
            if (pushed > at.x) t.SetPosition(Vec3(pushed, at.y, at.z));
        }
    }
    if (damageRadius != 0) {
        // At a ratio of 0.5, a hit of 20 gives 10 to the creatures in the area and a further 10 to
        // the one struck, which makes 20 for it if the area query finds it too.
        DamageEnemiesInArea();
        enemy.OnGetDamage(damage * (1 - areaDamageRatio), this);
    } else {
        enemy.OnGetDamage(damage, this);
    }
    if (destroyOnHit) {
        m_Attacked = true;
        Vanish();
    }
    // Runs after Vanish and still reads the transform, so it relies on Destroy leaving the object
    // usable for now.
    if (explosion) MakeExplosion(GetTransform().Position().xy(), false, m_FixedRow);
}

void Projectile::DamageEnemiesInArea() {
    StrikeArea(GetTransform().Position().xy(), damageRadius, GetRow(), camp, damage * areaDamageRatio, this);
}

Vec2 Projectile::Heading(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

void Projectile::SpawnExplosion(bool notSort) {
    MakeExplosion(GetTransform().Position().xy(), notSort, m_FixedRow);
}

Object* Projectile::MakeExplosion(Vec2 point, bool notSort, int row) {
    Object* source = explosion.Get();
    if (!source) return nullptr;
    Object* made = Instantiate(*source, Vec3(point, 0));
    if (!made) return nullptr;
    if (Fx* effect = made->GetComponent<Fx>()) {
        if (notSort) {
            effect->notSort = true;
        } else {
            effect->fixedRow = row;
        }
    }
    return made;
}

void Projectile::Vanish() {
    if (m_Gone) return;
    m_Gone = true;
    Destroy(&Owner());
}

VORN_REGISTER_COMPONENT_PLAIN(Projectile, "Game::Projectile");

}  // namespace vorn::game
