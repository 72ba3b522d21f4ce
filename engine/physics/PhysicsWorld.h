#pragma once
// The physics world: an engine module that owns the Box2D world, follows transforms moved by
// code before each fixed step, writes body positions back after it, delivers contacts, and
// answers overlap queries and ray casts. One unit is one metre.
//
// Box2D makes contacts only where a body is dynamic, so a kinematic body is a dynamic one with
// gravity scale 0 whose solid contacts are filtered out: it meets triggers, and pushes nothing.
// Queries return every hit, triggers included, on every layer unless a mask is given, ordered
// by collider creation (ray casts by distance). Each query fills the caller's list, cleared
// first; the overloads without one return a list of their own.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsLayers.h"

class b2World;
class b2Shape;
struct b2Transform;
struct b2AABB;

namespace vorn {

class Collider;
class Rigidbody;
class ContactDispatcher;
struct PhysicsBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;  // from the origin; 0 when the ray starts inside the shape
};

class PhysicsWorld : public EngineModule, private TransformWatcher {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made on first use.
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    const PhysicsLayers& Layers() const { return m_Layers; }
    // Takes effect for existing contacts at the next step.
    PhysicsLayers& EditLayers() { return m_Layers; }

    void OnFixedStep() override;
    // Brings bodies to the transforms now (queries do it themselves when something moved).
    void SyncTransforms();

    // --- queries ---
    std::vector<Collider*>& OverlapBox(Vec2 center, Vec2 size, float angleDegrees,
                                       std::vector<Collider*>& out, LayerMask mask = kAllLayers);
    std::vector<Collider*>& OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                                          LayerMask mask = kAllLayers);
    std::vector<Collider*>& OverlapPoint(Vec2 point, std::vector<Collider*>& out,
                                         LayerMask mask = kAllLayers);
    // Every other collider overlapping this one (none while it is not in the world).
    std::vector<Collider*>& OverlapCollider(Collider& collider, std::vector<Collider*>& out,
                                            LayerMask mask = kAllLayers);
    // Every collider the ray meets within `distance`, nearest first.
    std::vector<RaycastHit>& RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                        std::vector<RaycastHit>& out, LayerMask mask = kAllLayers);

    std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                      LayerMask mask = kAllLayers);
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
    std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    std::vector<Collider*> OverlapCollider(Collider& collider, LayerMask mask = kAllLayers);
    std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask mask = kAllLayers);

    size_t BodyCount() const { return m_Bodies.size(); }
    size_t ColliderCount() const { return m_Colliders.size(); }
    size_t TouchingTriggerPairs() const;

    // --- used by colliders and rigid bodies ---
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool deliverExits = true);
    void RefreshShape(Collider& collider);
    void RefreshTrigger(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody, bool deliverExits = true);
    void RefreshBody(Rigidbody& rigidbody);
    void QueueMove(Rigidbody& rigidbody);
    // Makes bodies and fixtures for everything enabled since the last step.
    void FlushPending();
    // FlushPending, and bodies brought to transforms moved since the last look.
    void PrepareQuery();
    b2World& Box2D() { return *m_World; }

private:
    class Rules;
    static int LayerOf(const Collider& collider);

    void CreateBody(PhysicsBody& link, Object& object, Rigidbody* rigidbody, BodyType type);
    void DestroyBody(PhysicsBody& link);
    void AttachFixture(Collider& collider);
    void DetachFixture(Collider& collider, bool deliverExits);
    void RemakeFixture(Collider& collider);
    bool ReshapeFixture(Collider& collider);
    ColliderShape MappedShape(Collider& collider);
    PhysicsBody* ResolveBody(Collider& collider);
    void AdoptColliders(Rigidbody& rigidbody);
    // Brings to their transforms only the bodies and colliders whose transforms were told of a
    // move since the last look, in registry order as a full pass would.
    void SyncMoved();
    void SyncBody(PhysicsBody& link);
    void Watch(Object& object);
    void Unwatch(Object& object);
    bool OnTransformMoved(Transform& transform) override;
    void OnTransformGone(Transform& transform) override;
    void WriteBack();
    void ApplyMoves();
    void RestoreMoveVelocities();
    void RefilterAll();
    void FindNewContactsNow();
    template <class Test>
    void CollectOverlaps(const b2AABB& area, const Collider* skip, LayerMask mask,
                         std::vector<Collider*>& out, Test test);
    std::vector<Collider*>& OverlapShape(const b2Shape& shape, const b2Transform& xf, const Collider* skip,
                                         LayerMask mask, std::vector<Collider*>& out);

    std::unique_ptr<Rules> m_Rules;
    std::unique_ptr<ContactDispatcher> m_Contacts;
    std::unique_ptr<b2World> m_World;
    PhysicsLayers m_Layers;
    uint64_t m_LayersVersion = 0;

    std::vector<PhysicsBody*> m_Bodies;
    std::vector<Collider*> m_Colliders;  // in the world
    std::vector<Ref<Rigidbody>> m_PendingBodies;
    std::vector<Ref<Collider>> m_PendingColliders;
    std::vector<Collider*> m_Scratch;
    std::vector<Collider*> m_Adopting;
    std::vector<Collider*> m_Inside;
    std::vector<Rigidbody*> m_Moved;
    std::vector<Transform*> m_MovedTransforms;
    std::vector<Transform*> m_MovedBatch;
    std::vector<PhysicsBody*> m_SyncBodies;
    std::vector<Collider*> m_SyncColliders;
    const Transform* m_WritingBack = nullptr;  // its move is the step's own, nothing to follow
    bool m_Flushing = false;
};

}  // namespace vorn
