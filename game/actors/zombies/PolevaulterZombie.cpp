/*
 * Takes the zombie through a run, one vault and a normal walk. The state rule looks for an
 * obstacle while running; on finding one it requests Jump, raises the collider and sets m_Jumped.
 * Clip events then end the vault: the pole frame lands it short before a tall plant, and otherwise
 * the end of Jump lands it beyond. Land runs once, guarded by m_Landed, and undoes the collider's
 * rise, so takeoff and landing must stay paired.
 */
#include "game/actors/zombies/PolevaulterZombie.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT(PolevaulterZombie, "Game::PolevaulterZombie", [](TypeBuilder<PolevaulterZombie>& t) {
    t.Method("Trigger_PoleDrop", &PolevaulterZombie::Trigger_PoleDrop);
    t.Method("Trigger_AfterJump", &PolevaulterZombie::Trigger_AfterJump);
});

namespace {

// The obstacle box stands this high over its feet, and is this tall.
constexpr float kDetectRise = 0.5f;
constexpr float kDetectHeight = 1.5f;
// The tall plant is looked for in a box this far ahead, this high, of this size.
constexpr Vec2 kPoleBoxOffset{-1, 1};
constexpr Vec2 kPoleBoxSize{2, 2};
// The shadow under its inner foot while it flies.
constexpr float kShadowAhead = 0.25f;

}  // namespace

void PolevaulterZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("obstacleDetectLength", obstacleDetectLength);
    v.Field("polevaulterSound", polevaulterSound);
    v.Field("innerFoot", innerFoot);
}

void PolevaulterZombie::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    check.Sequence("Run", "Run").Sequence("Jump", "Jump").FrameIn(kPoleDropFrame, "Jump", "Jump");
    if (!innerFoot.Empty()) check.Part(innerFoot.PartName(), "innerFoot");
}

void PolevaulterZombie::Start() {
    Super::Start();
    MovieClip* clip = movieClip();
    if (!clip) return;
    clip->AddFrameEvent(kPoleDropFrame, *this, &PolevaulterZombie::Trigger_PoleDrop);
    clip->AddEndEvent("Jump", *this, &PolevaulterZombie::Trigger_AfterJump);
}

bool PolevaulterZombie::InState(std::string_view state) const {
    MovieClip* clip = movieClip();
    return clip && clip->State() == state;
}

float PolevaulterZombie::GetMoveSpeed() const {
    if (InState("Run")) return kRunSpeed;
    // Gives 1.1 for walking and 0 for Jump or Eat, so the foot marker moves nothing in the air.
    return Super::GetMoveSpeed() * kWalkFactor;
}

bool PolevaulterZombie::WillAttack() const {
    // Without this it would take a plant it touches as a meal while still running with the pole.
    return m_Jumped && Super::WillAttack();
}

bool PolevaulterZombie::willDropArmOnHalfHp() const {
    return !InState("Run") && !InState("Jump");
}

void PolevaulterZombie::Update() {
    Super::Update();
    if (!isAlive() || !InState("Jump")) return;
    Object* s = shadow();
    MovieClip* clip = movieClip();
    if (!s || !clip || innerFoot.Empty()) return;
    if (ClipPart foot = ResolveClipPart(clip, innerFoot)) {
        Vec3 at = GetTransform().Position();
        // Only x follows the foot; y comes from the zombie's own position, so the shadow stays on
        // the ground while the foot rises.
        s->GetTransform().SetPosition({foot.WorldPosition().x + kShadowAhead * GetTransform().LocalScale().x,
                                       at.y - kGroundOffset, s->GetTransform().Position().z});
    }
}

void PolevaulterZombie::ApplyStateRule() {
    MovieClip* clip = movieClip();
    if (!clip || clip->State() == "Death" || clip->State() == "Jump") return;
    if (!m_Jumped && ObstacleAhead()) {
        RequestState("Jump");
        if (BoxCollider* box = collider.Get()) box->SetOffset(box->Offset() + Vec2{0, kJumpColliderRise});
        if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(polevaulterSound.Get());
        // Set at takeoff, so the obstacle search does not run again and later states fall to Walk,
        // not Run.
        m_Jumped = true;
        return;
    }
    if (HasLiveTarget())
        RequestState("Eat");
    else
        RequestState(m_Jumped ? "Walk" : "Run");
}

bool PolevaulterZombie::ObstacleAhead() {
    const Transform& transform = GetTransform();
    Vec3 at = transform.Position();
    float facing = transform.LocalScale().x;
    // The box reaches from the zombie forwards: at x 5 with length 1.6 and scale 1 the centre is
    // 4.2, covering 3.4 to 5.
    Vec2 center{at.x - obstacleDetectLength * 0.5f * facing, at.y + kDetectRise};
    const int row = GetRow();
    for (Collider* found :
         PhysicsWorld::Get().OverlapBox(center, {obstacleDetectLength, kDetectHeight}, 0, m_Found)) {
        const Creature* creature = found->Owner().GetComponent<Creature>();
        if (!creature || creature == this || creature->camp == camp || !creature->isAlive()) continue;
        if (creature->GetRow() != row) continue;
        // A creature that is no plant counts whatever its tags; a skipped mine does not end the
        // search, since another obstacle may stand behind it.
        if (!creature->IsPlant() || !creature->HaveTag(PlantTag::Explode)) return true;
    }
    return false;
}

bool PolevaulterZombie::TallPlantAtPole() {
    Vec3 at = GetTransform().Position();
    Vec2 center{at.x + kPoleBoxOffset.x * GetTransform().LocalScale().x, at.y + kPoleBoxOffset.y};
    const int row = GetRow();
    for (Collider* found : PhysicsWorld::Get().OverlapBox(center, kPoleBoxSize, 0, m_Found)) {
        const Creature* creature = found->Owner().GetComponent<Creature>();
        if (creature && creature->IsPlant() && creature->GetRow() == row && IsTallNutName(creature->name))
            return true;
    }
    return false;
}

void PolevaulterZombie::Trigger_PoleDrop() {
    // The event hangs on a frame number, so the state is checked too. A short landing sets
    // m_Landed, which keeps a later end event from landing it twice.
    if (!isAlive() || m_Landed || !InState("Jump")) return;
    if (TallPlantAtPole()) Land(kFailedLandingDistance);
}

void PolevaulterZombie::Trigger_AfterJump() {
    if (!isAlive() || m_Landed) return;
    Land(kLandingDistance);
}

void PolevaulterZombie::Land(float distance) {
    m_Landed = true;
    RequestState("Walk");
    if (BoxCollider* box = collider.Get()) box->SetOffset(box->Offset() - Vec2{0, kJumpColliderRise});
    edible = true;
    Vec3 at = GetTransform().Position();
    // From x 6 at scale 1 a full vault ends at 3 and a failed one at 5; a scale of -1 moves it the
    // other way.
    at.x -= distance * GetTransform().LocalScale().x;
    GetTransform().SetPosition(at);
}

}  // namespace vorn::game
