/*
 * Keeps a Box2D world in step with the engine's objects. Added bodies and colliders are only
 * queued; FlushPending gives them their Box2D counterparts at the next step or query. A fixed step
 * pushes moved transforms into Box2D, applies requested moves, simulates, writes poses back and
 * then lets the contact dispatcher finish. Bodies and colliders remember their index in m_Bodies
 * and m_Colliders so that removal can swap in the last entry, and Box2D's user data points back at
 * them, so their addresses must not change while they are registered.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Box2DBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/Rigidbody.h"

namespace vorn {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D moves a body at most 2 m in one step; a move-to farther than this is a jump instead.
constexpr float kMaxSweep = 1.5f;
// Rounding noise in a child collider's pose relative to its body; below it the shape stays.
constexpr float kShapePoseTolerance = 1e-4f;

// Compares each matrix entry by absolute difference: a shift of 0.00005 counts as the same pose,
// one of 0.001 does not.
bool NearlySame(const Affine2& x, const Affine2& y) {
    return std::fabs(x.a - y.a) <= kShapePoseTolerance && std::fabs(x.b - y.b) <= kShapePoseTolerance &&
           std::fabs(x.c - y.c) <= kShapePoseTolerance && std::fabs(x.d - y.d) <= kShapePoseTolerance &&
           std::fabs(x.tx - y.tx) <= kShapePoseTolerance && std::fabs(x.ty - y.ty) <= kShapePoseTolerance;
}

// Where the collider's own space sits in the space of its body. On the body's own object that
// is only the object's scale (mirroring included); kept exact so it never changes by rounding.
Affine2 ShapeToBody(const Collider& collider, const PhysicsBody& link) {
    const Object& owner = collider.Owner();
    if (&owner == link.object) {
        Vec3 s = owner.GetTransform().LossyScale();
        return Affine2{s.x, 0, 0, s.y, 0, 0};
    }
    const Transform& bt = link.object->GetTransform();
    // A Box2D body has position and rotation but no scale, so its frame is built with scale 1 and
    // any scaling stays in the result. With an unrotated body at x = 5 and a child at world x = 7,
    // tx is 2.
    Affine2 frame = Affine2::TRS(bt.Position().xy(), bt.Rotation(), {1, 1});
    return frame.Inverse() * owner.GetTransform().LocalToWorld();
}

// Does not keep the list's order. An item that is not in the list is ignored, which RemoveBody
// relies on when no move is queued.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

// Which fixtures may make contacts: layers that meet, and no solid contact where a kinematic
// body takes part (it would push or be pushed).
class PhysicsWorld::Rules : public b2ContactFilter {
public:
    explicit Rules(const PhysicsLayers& layers) : m_Layers(layers) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        if (!a || !b || !m_Layers.Meet(LayerOf(*a), LayerOf(*b))) return false;
        // Has to come before the kinematic test, so that triggers still notice kinematic bodies.
        if (fa->IsSensor() || fb->IsSensor()) return true;
        return LinkOf(fa->GetBody())->type != BodyType::Kinematic &&
               LinkOf(fb->GetBody())->type != BodyType::Kinematic;
    }

private:
    const PhysicsLayers& m_Layers;
};

PhysicsWorld::PhysicsWorld()
    : m_Rules(std::make_unique<Rules>(m_Layers)),
      m_Contacts(std::make_unique<ContactDispatcher>()),
      m_World(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // Box2D stores plain pointers to the listener and the filter, so both have to live as long as
    // they are in use by m_World.
    m_World->SetContactListener(m_Contacts.get());
    m_World->SetContactFilter(m_Rules.get());
    // Sleeping bodies stop updating their contacts; a resting zombie must still meet a pea.
    m_World->SetAllowSleeping(false);
    m_LayersVersion = m_Layers.Version();
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies outliving the world (torn down without OnDisable) forget it.
    for (Collider* c : m_Colliders) {
        // AttachFixture and CreateBody each watch the transform once, so it is released once per
        // collider here and once per body below.
        Unwatch(c->Owner());
        c->m_Fixture = nullptr;
        c->m_Body = nullptr;
        c->m_World = nullptr;
        c->m_RegistryIndex = SIZE_MAX;
        c->m_PairSlots.clear();
    }
    for (PhysicsBody* link : m_Bodies) {
        Unwatch(*link->object);
        link->body = nullptr;
        link->colliders.clear();
        if (link->rigidbody) link->rigidbody->m_World = nullptr;
    }
    for (auto& ref : m_PendingColliders)
        if (Collider* c = ref.Get()) {
            c->m_Pending = false;
            c->m_World = nullptr;
        }
    for (auto& ref : m_PendingBodies)
        if (Rigidbody* rb = ref.Get()) {
            rb->m_Pending = false;
            rb->m_World = nullptr;
        }
    m_Contacts->Clear();
    m_World.reset();
}

// Adds the module on first use, whereas Find only looks and returns null when there is no runtime
// or no physics world in it.
PhysicsWorld& PhysicsWorld::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* world = rt.GetModule<PhysicsWorld>()) return *world;
    return rt.AddModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetModule<PhysicsWorld>() : nullptr;
}

// The clamped layer stored when the fixture was made or last synced, which may lag behind the
// owner's until the next sync. The contact filter decides by this value.
int PhysicsWorld::LayerOf(const Collider& collider) {
    return collider.m_Layer;
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(m_World->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
    m_World->SetGravity(ToB2(gravity));
}
size_t PhysicsWorld::TouchingTriggerPairs() const {
    return m_Contacts->TouchingTriggerPairs();
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::OnFixedStep() {
    // The order matters. Pending objects need bodies before anything can be synced, and transforms
    // are synced before ApplyMoves because SyncBody could otherwise shift a body after its move
    // velocity was worked out. EndStep comes last, when transforms and velocities already hold the
    // result of the step.
    FlushPending();
    if (m_Layers.Version() != m_LayersVersion) RefilterAll();
    SyncMoved();
    ApplyMoves();
    m_Contacts->BeginStep();
    m_World->Step(Time::FixedDeltaTime(), kVelocityIterations, kPositionIterations);
    WriteBack();
    RestoreMoveVelocities();
    m_Contacts->EndStep();
}

void PhysicsWorld::SyncTransforms() {
    FlushPending();
    SyncMoved();
}

// Brings Box2D up to date with objects enabled or moved since the last step, so that a query sees
// them. This can replace fixtures and so deliver exits before the query runs.
void PhysicsWorld::PrepareQuery() {
    FlushPending();
    SyncMoved();
}

// The transform WriteBack is writing carries Box2D's own result and is refused; queued, it would
// be pushed back into the body. Other transforms are queued as usual.
bool PhysicsWorld::OnTransformMoved(Transform& transform) {
    if (&transform == m_WritingBack) return false;
    m_MovedTransforms.push_back(&transform);
    return true;
}

void PhysicsWorld::OnTransformGone(Transform& transform) {
    auto it = std::find(m_MovedTransforms.begin(), m_MovedTransforms.end(), &transform);
    if (it != m_MovedTransforms.end()) m_MovedTransforms.erase(it);
}

void PhysicsWorld::Watch(Object& object) {
    object.GetTransform().Watch(*this);
}

// A body and several colliders can watch the same transform, so one release may leave this world
// still watching. Only after the last one is the transform dropped from the moved list, which
// would otherwise keep a pointer to something no longer tracked.
void PhysicsWorld::Unwatch(Object& object) {
    Transform& t = object.GetTransform();
    if (t.Watcher() != this) return;
    t.Unwatch();
    if (!t.Watcher()) OnTransformGone(t);
}

void PhysicsWorld::SyncMoved() {
    if (m_MovedTransforms.empty()) return;
    // Swapping leaves m_MovedTransforms empty for new entries while the batch is walked, and both
    // vectors keep their capacity.
    m_MovedBatch.swap(m_MovedTransforms);
    m_SyncBodies.clear();
    m_SyncColliders.clear();
    for (Transform* t : m_MovedBatch) {
        t->ClearMoved();
        for (const std::unique_ptr<Component>& component : t->Owner().Components()) {
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get())) {
                // Entries without a live body or fixture are passed over: they read the transform
                // when they are created.
                if (rb->m_Link.body) m_SyncBodies.push_back(&rb->m_Link);
            } else if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->m_Fixture) {
                m_SyncColliders.push_back(c);
                if (c->m_OwnBody.body) m_SyncBodies.push_back(&c->m_OwnBody);
            }
        }
    }
    m_MovedBatch.clear();

    auto byBodyIndex = [](const PhysicsBody* a, const PhysicsBody* b) {
        return a->registryIndex < b->registryIndex;
    };
    // Sorting brings duplicates together, as std::unique requires, and makes the order depend on
    // the registry rather than on who moved first.
    std::sort(m_SyncBodies.begin(), m_SyncBodies.end(), byBodyIndex);
    m_SyncBodies.erase(std::unique(m_SyncBodies.begin(), m_SyncBodies.end()), m_SyncBodies.end());
    for (PhysicsBody* link : m_SyncBodies) SyncBody(*link);

    // Shapes whose corner count changes need a new fixture, which delivers exits: that waits
    // until the loop is done with the registry.
    auto byIndex = [](const Collider* a, const Collider* b) {
        return a->m_RegistryIndex < b->m_RegistryIndex;
    };
    std::sort(m_SyncColliders.begin(), m_SyncColliders.end(), byIndex);
    m_SyncColliders.erase(std::unique(m_SyncColliders.begin(), m_SyncColliders.end()), m_SyncColliders.end());
    m_Scratch.clear();
    bool refiltered = false;
    for (Collider* c : m_SyncColliders) {
        int layer = PhysicsLayers::Clamp(c->Owner().Layer());
        // The filter reads m_Layer, so it has to be current before Box2D pairs again. Refilter
        // only marks the fixture; the pairing is done once for the whole batch after the loop.
        if (layer != c->m_Layer) {
            c->m_Layer = layer;
            c->m_Fixture->Refilter();
            refiltered = true;
        }
        Affine2 pose = ShapeToBody(*c, *c->m_Body);
        // The stored pose is left alone when the difference is small, so slow drift adds up
        // against the last applied pose and is picked up once it passes the tolerance.
        if (NearlySame(pose, c->m_ShapeToBody)) continue;
        c->m_ShapeToBody = pose;
        if (!ReshapeFixture(*c)) m_Scratch.push_back(c);
    }
    if (refiltered) FindNewContactsNow();
    if (m_Scratch.empty()) return;
    // Exits delivered while remaking can run code that makes a query, which reuses m_Scratch, or
    // that removes a collider. Hence the copy into Ref handles and the fresh check of each one.
    std::vector<Ref<Collider>> remake(m_Scratch.begin(), m_Scratch.end());
    for (auto& ref : remake)
        if (Collider* c = ref.Get(); c && c->m_Fixture) RemakeFixture(*c);
}

void PhysicsWorld::SyncBody(PhysicsBody& link) {
    const Transform& t = link.object->GetTransform();
    Vec2 p = t.Position().xy();
    float r = t.Rotation();
    // The comparison is exact on purpose: WriteBack stores the very values the transform returns,
    // so an untouched transform matches and the body keeps its simulated pose instead of a rounded
    // one.
    if (p == link.syncedPosition && r == link.syncedRotation) return;
    link.body->SetTransform(ToB2(p), r * kDegToRad);
    link.syncedPosition = p;
    link.syncedRotation = r;
}

// Copies simulated poses to the transforms of non-static rigid bodies. Static bodies, including
// those made for lone colliders, are not moved by the simulation.
void PhysicsWorld::WriteBack() {
    for (PhysicsBody* link : m_Bodies) {
        if (!link->rigidbody || link->type == BodyType::Static) continue;
        Vec2 p = FromB2(link->body->GetPosition());
        float angle = link->body->GetAngle();
        Transform& t = link->object->GetTransform();
        m_WritingBack = &t;
        if (p != link->syncedPosition) {
            t.SetPosition(p);
            // Read back rather than taken from p, because the transform may return a slightly
            // different value than it was given. Storing p would make SyncBody see a move nobody
            // made.
            link->syncedPosition = t.Position().xy();
        }
        if (angle != link->syncedRotation * kDegToRad) {
            t.SetRotation(angle * kRadToDeg);
            link->syncedRotation = t.Rotation();
        }
    }
    m_WritingBack = nullptr;
}

void PhysicsWorld::ApplyMoves() {
    float dt = Time::FixedDeltaTime();
    for (size_t i = 0; i < m_Moved.size(); ++i) {
        Rigidbody* rb = m_Moved[i];
        b2Body* body = rb->m_Link.body;
        if (!body) continue;
        b2Vec2 target = ToB2(rb->m_MoveTarget);
        b2Vec2 delta = target - body->GetPosition();
        // Only kinematic bodies sweep to their target; the others are placed there at once and
        // keep their velocity.
        if (rb->m_BodyType != BodyType::Kinematic) {
            body->SetTransform(target, body->GetAngle());
            rb->m_HasMoveTarget = false;  // nothing to restore after the step
            continue;
        }
        // The step ends exactly on the target; the body's own velocity comes back after it.
        rb->m_VelocityBeforeMove = FromB2(body->GetLinearVelocity());
        if (delta.Length() <= kMaxSweep) {
            // Covers the distance in exactly one step: 0.5 m with dt = 0.02 needs 25 m/s.
            body->SetLinearVelocity(b2Vec2(delta.x / dt, delta.y / dt));
        } else {
            body->SetTransform(target, body->GetAngle());
            // The body is already on the target, so any velocity left would carry it past during
            // the step.
            body->SetLinearVelocity(b2Vec2(0, 0));
        }
    }
}

// Takes back the velocity that ApplyMoves lent to kinematic bodies, so a move does not turn into
// lasting motion. Clearing flags and list together lets QueueMove add the bodies again.
void PhysicsWorld::RestoreMoveVelocities() {
    for (Rigidbody* rb : m_Moved) {
        if (rb->m_HasMoveTarget && rb->m_Link.body)
            rb->m_Link.body->SetLinearVelocity(ToB2(rb->m_VelocityBeforeMove));
        rb->m_HasMoveTarget = false;
    }
    m_Moved.clear();
}

void PhysicsWorld::RefilterAll() {
    // Needs no null check: a collider is in m_Colliders only while it has a fixture.
    for (Collider* c : m_Colliders) c->m_Fixture->Refilter();
    m_LayersVersion = m_Layers.Version();
    FindNewContactsNow();
}

void PhysicsWorld::FindNewContactsNow() {
    // Refiltered fixtures are paired again only at the end of Box2D's next step, a step late
    // for their enters; placing a body where it is makes Box2D pair everything pending at once.
    if (m_Bodies.empty()) return;
    b2Body* body = m_Bodies.front()->body;
    body->SetTransform(body->GetPosition(), body->GetAngle());
}

// ---------------------------------------------------------------- joining and leaving

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.m_World = this;
    // The flag prevents double entries. If a collider is removed and added again before the flush,
    // its old entry stays in the list, but the first one handled clears the flag and the second is
    // skipped.
    if (collider.m_Pending || collider.m_Fixture) return;
    collider.m_Pending = true;
    m_PendingColliders.emplace_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool deliverExits) {
    collider.m_Pending = false;
    if (collider.m_Fixture) {
        DetachFixture(collider, deliverExits);
        // Sent before m_World is cleared. With deliverExits false the exits were already silenced
        // in DetachFixture.
        if (deliverExits) m_Contacts->FlushExits();
    }
    collider.m_World = nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    rigidbody.m_World = this;
    if (rigidbody.m_Pending || rigidbody.m_Link.body) return;
    rigidbody.m_Pending = true;
    m_PendingBodies.emplace_back(&rigidbody);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody, bool deliverExits) {
    rigidbody.m_Pending = false;
    // m_Moved holds plain pointers, so a queued move must not outlast the body.
    SwapRemove(m_Moved, &rigidbody);
    rigidbody.m_HasMoveTarget = false;
    PhysicsBody& link = rigidbody.m_Link;
    if (!link.body) return;
    // Saved because CreateBody starts from m_Velocity: a body rebuilt by RefreshBody keeps its
    // speed.
    rigidbody.m_Velocity = FromB2(link.body->GetLinearVelocity());
    // Its colliders leave with it, and those still enabled come back at the next step on
    // whatever carries them then (a rigid body further up, or a static body of their own).
    while (!link.colliders.empty()) {
        Collider* c = link.colliders.back();
        // Also takes the collider out of link.colliders, which is what ends this loop.
        DetachFixture(*c, deliverExits);
        if (c->IsActiveAndEnabled() && !c->Owner().IsDestroyPending()) AddCollider(*c);
    }
    DestroyBody(link);
    // Exits go out only after the body has left the registry, so code they run does not meet a
    // half-removed body.
    if (deliverExits) m_Contacts->FlushExits();
}

// Rebuilds the body from the component's current fields at the next flush. Without a body there is
// nothing to do, since CreateBody reads those fields anyway.
void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    if (!rigidbody.m_Link.body) return;
    RemoveBody(rigidbody);
    if (rigidbody.IsActiveAndEnabled()) AddBody(rigidbody);
}

// The flag keeps a body in m_Moved once. With several requests before a step, the target stored
// last is the one ApplyMoves uses.
void PhysicsWorld::QueueMove(Rigidbody& rigidbody) {
    if (!rigidbody.m_HasMoveTarget) m_Moved.push_back(&rigidbody);
    rigidbody.m_HasMoveTarget = true;
}

void PhysicsWorld::FlushPending() {
    // Adopting colliders delivers exits, and code run by them may make a query, which leads back
    // here. The inner call returns and the outer loops carry on.
    if (m_Flushing) return;
    m_Flushing = true;
    // Bodies first, so colliders enabled together with their rigid body join it directly.
    for (size_t i = 0; i < m_PendingBodies.size(); ++i) {
        Rigidbody* rb = m_PendingBodies[i].Get();
        if (!rb || !rb->m_Pending) continue;
        rb->m_Pending = false;
        CreateBody(rb->m_Link, rb->Owner(), rb, rb->m_BodyType);
        AdoptColliders(*rb);
    }
    m_PendingBodies.clear();
    for (size_t i = 0; i < m_PendingColliders.size(); ++i) {
        Collider* c = m_PendingColliders[i].Get();
        if (!c || !c->m_Pending) continue;
        c->m_Pending = false;
        AttachFixture(*c);
    }
    m_PendingColliders.clear();
    m_Flushing = false;
}

void PhysicsWorld::CreateBody(PhysicsBody& link, Object& object, Rigidbody* rigidbody, BodyType type) {
    const Transform& t = object.GetTransform();
    link.object = &object;
    link.rigidbody = rigidbody;
    link.type = type;
    // Recording the starting pose as synced keeps the first SyncBody from placing the body again.
    link.syncedPosition = t.Position().xy();
    link.syncedRotation = t.Rotation();
    b2BodyDef def;
    // Kinematic bodies are dynamic ones to Box2D, which makes no contacts between two bodies when
    // neither is dynamic; their triggers would miss static colliders. Fixed rotation and zero
    // gravity below, along with the contact filter, keep them from being pushed around.
    def.type = type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = ToB2(link.syncedPosition);
    def.angle = link.syncedRotation * kDegToRad;
    def.allowSleep = false;
    def.fixedRotation = !rigidbody || rigidbody->m_FixedRotation || type == BodyType::Kinematic;
    def.gravityScale = rigidbody && type == BodyType::Dynamic ? rigidbody->m_GravityScale : 0;
    if (rigidbody && type != BodyType::Static) def.linearVelocity = ToB2(rigidbody->m_Velocity);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.body = m_World->CreateBody(&def);
    Watch(object);
    link.registryIndex = m_Bodies.size();
    m_Bodies.push_back(&link);
}

void PhysicsWorld::DestroyBody(PhysicsBody& link) {
    Unwatch(*link.object);
    m_World->DestroyBody(link.body);
    link.body = nullptr;
    link.colliders.clear();
    // The last entry fills the gap: removing index 1 of 4 moves entry 3 to 1 and updates its
    // index. If the link is itself the last, it is written onto itself and then popped.
    PhysicsBody* last = m_Bodies.back();
    m_Bodies[link.registryIndex] = last;
    last->registryIndex = link.registryIndex;
    m_Bodies.pop_back();
}

// Finds the nearest rigid body from the collider's own object upwards. One without a live body,
// such as one still pending, is passed over; null tells AttachFixture to make a static body.
PhysicsBody* PhysicsWorld::ResolveBody(Collider& collider) {
    for (Object* o = &collider.Owner(); o; o = o->ParentObject())
        for (auto& component : o->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(component.get()); rb && rb->m_Link.body)
                return &rb->m_Link;
    return nullptr;
}

void PhysicsWorld::AdoptColliders(Rigidbody& rigidbody) {
    m_Adopting.clear();
    rigidbody.Owner().GetComponentsInChildren(m_Adopting);
    // Only colliders already attached elsewhere need to change over. Those with another live rigid
    // body nearer to them resolve to that one and stay there.
    for (Collider* c : m_Adopting)
        if (c->m_Fixture && c->m_Body != &rigidbody.m_Link && ResolveBody(*c) == &rigidbody.m_Link) {
            DetachFixture(*c, true);
            AttachFixture(*c);
        }
    m_Adopting.clear();
    m_Contacts->FlushExits();
}

void PhysicsWorld::AttachFixture(Collider& collider) {
    PhysicsBody* link = ResolveBody(collider);
    if (!link) {
        CreateBody(collider.m_OwnBody, collider.Owner(), nullptr, BodyType::Static);
        link = &collider.m_OwnBody;
    }
    int layer = collider.Owner().Layer();
    if (PhysicsLayers::Clamp(layer) != layer)
        Log::Warn("collider of '" + collider.Owner().Name() + "' is on layer " + std::to_string(layer) +
                  ", outside 0.." + std::to_string(PhysicsLayers::kCount - 1) + "; it counts as layer 0");
    collider.m_Layer = PhysicsLayers::Clamp(layer);
    collider.m_Body = link;
    // Has to be set before MappedShape, which maps the local shape through it.
    collider.m_ShapeToBody = ShapeToBody(collider, *link);
    Box2DShape shape(MappedShape(collider));
    b2FixtureDef def;
    def.shape = shape.shape;
    def.isSensor = collider.m_IsTrigger;
    def.density = 1;
    def.friction = 0;  // runners keep the speed their code gives them
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Box2D copies the shape, so the local one may go out of scope.
    collider.m_Fixture = link->body->CreateFixture(&def);
    // Raised on attaching and detaching alike, so a remembered value tells whether the collider
    // still has the same fixture.
    ++collider.m_Generation;
    link->colliders.push_back(&collider);
    collider.m_RegistryIndex = m_Colliders.size();
    m_Colliders.push_back(&collider);
    Watch(collider.Owner());
}

void PhysicsWorld::DetachFixture(Collider& collider, bool deliverExits) {
    PhysicsBody* link = collider.m_Body;
    // Box2D reports ended contacts from within DestroyFixture, so the dispatcher has to be
    // silenced around exactly this call.
    m_Contacts->SetQuiet(!deliverExits);
    link->body->DestroyFixture(collider.m_Fixture);  // ends its contacts: the exits queue up
    m_Contacts->SetQuiet(false);
    collider.m_Fixture = nullptr;
    collider.m_Body = nullptr;
    ++collider.m_Generation;
    SwapRemove(link->colliders, &collider);
    Collider* last = m_Colliders.back();
    m_Colliders[collider.m_RegistryIndex] = last;
    last->m_RegistryIndex = collider.m_RegistryIndex;
    m_Colliders.pop_back();
    collider.m_RegistryIndex = SIZE_MAX;
    Unwatch(collider.Owner());
    // Comes last because link points into this same body and is used above. A static body made for
    // one collider goes when its fixture does.
    if (link == &collider.m_OwnBody) DestroyBody(collider.m_OwnBody);
}

// Running contacts end with an exit here; shapes that still overlap are paired anew for the new
// fixture.
void PhysicsWorld::RemakeFixture(Collider& collider) {
    DetachFixture(collider, true);
    AttachFixture(collider);
    m_Contacts->FlushExits();
}

// ---------------------------------------------------------------- shapes

ColliderShape PhysicsWorld::MappedShape(Collider& collider) {
    ColliderShape local, mapped, unscaled;
    collider.BuildLocalShape(local);
    MapShape(local, collider.m_ShapeToBody, mapped);
    // Only the content's own shape is judged: a scale of 0 in an animation is no fault.
    if (!collider.m_ShapeWarned && !MapShape(local, Affine2{}, unscaled)) {
        collider.m_ShapeWarned = true;
        Log::Warn("collider of '" + collider.Owner().Name() +
                  "' is not a usable shape (flat, empty, concave or more than eight corners); "
                  "a convex or tiny stand-in is used");
    }
    return mapped;
}

// Returns false, with the fixture unchanged, when kind or corner count differ; the caller then has
// to remake it. A four-cornered polygon can take four new corners, but not become a triangle or a
// circle.
bool PhysicsWorld::ReshapeFixture(Collider& collider) {
    // Box2D lets a fixture's shape change in place as long as its kind and corner count stay.
    ColliderShape mapped = MappedShape(collider);
    b2Shape* shape = collider.m_Fixture->GetShape();
    if (shape->GetType() == b2Shape::e_circle && mapped.kind == ColliderShape::Kind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_p = ToB2(mapped.center);
        circle->m_radius = mapped.radius;
    } else if (shape->GetType() == b2Shape::e_polygon && mapped.kind == ColliderShape::Kind::Polygon &&
               static_cast<b2PolygonShape*>(shape)->m_count == mapped.count) {
        Box2DShape fresh(mapped);
        *static_cast<b2PolygonShape*>(shape) = fresh.polygon;
    } else {
        return false;
    }
    b2Body* body = collider.m_Body->body;
    // Mass and centre of mass come from the shapes and do not follow an edit made in place.
    if (body->GetType() == b2_dynamicBody) body->ResetMassData();
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase boxes
    return true;
}

// Skips the pose tolerance used in SyncMoved, because here the collider's own shape may have
// changed while its pose did not. Without a fixture nothing is needed: AttachFixture builds from
// the current fields.
void PhysicsWorld::RefreshShape(Collider& collider) {
    if (!collider.m_Fixture) return;
    collider.m_ShapeToBody = ShapeToBody(collider, *collider.m_Body);
    if (!ReshapeFixture(collider)) RemakeFixture(collider);
}

void PhysicsWorld::RefreshTrigger(Collider& collider) {
    // A pair's kind (trigger or solid) is fixed while it lasts, so the fixture starts afresh.
    if (collider.m_Fixture) RemakeFixture(collider);
}

}  // namespace vorn
