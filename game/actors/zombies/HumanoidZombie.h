#pragma once
// The walking, eating zombie most kinds derive from. It advances exactly as far as the foot
// marker of its walking sequence slides back inside the animation, so slowing the creature (or
// the battle) slows walking and biting together; it takes an edible creature of the other camp
// that it touches and that its row can reach as its target and bites it at the eat frames; it
// drops its outer arm at half health and its head at death.
#include <string>
#include <vector>

#include "engine/anim/ClipCheck.h"
#include "engine/anim/ClipPart.h"
#include "game/actors/zombies/Zombie.h"

namespace vorn::game {

class ZombieLimb;

class HumanoidZombie : public Zombie, public ClipUser {
    VORN_COMPONENT(HumanoidZombie, Zombie)
public:
    // A bite: this much physical damage, through the zombie's attribute.
    static constexpr float kBiteDamage = 33.34f;
    // A marker step longer than this is the walk looping or switching, not a step.
    static constexpr float kMaxMoveReferenceStep = 0.2f;
    // It ignores what it touches while this far right of the lawn.
    static constexpr float kAttackRight = 0.5f;
    // Seconds a row change dazes it.
    static constexpr float kPathChangeStun = 1;

    // --- designer fields ---
    bool canBeSpawnByTombstone = true;
    ClipPartRef upperHead;
    Vec2 _butterPoint{};
    ClipPartRef moveReferenceObject;  // the walking foot: it stays on the ground while walking
    std::vector<int> eatFrames;       // frames of the eating sequence where a bite lands
    bool immuneKnockBack = false;
    Ref<ZombieLimb> head;      // falls off at death
    Ref<ZombieLimb> outerArm;  // falls off at half health
    bool notAttack = false;

    // --- state ---
    Ref<Creature> attackTarget;
    Ref<Object> poolEffect;  // the live wading effect while it wades in a pool

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void JoinPlantCamp(Color color) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnHalfHp() override;
    void OnNoHp() override;
    void CheckClipUse(ClipCheck& check) const override;

    // 1 while its state is a walking one ("Walk…"), else 0.
    float GetMoveSpeed() const override;
    virtual bool willDropArmOnHalfHp() const { return true; }
    virtual bool canWalkBack() const { return false; }
    virtual bool WillAttack() const;

    float GetMoveX();
    void DetechAttackTarget(Collider& other);
    void Trigger_Eat();
    Vec2 butterPoint() const;
    bool IsWalker() const override { return true; }
    bool CanChangePath() const override;
    // Dazed a second, it lets go of what it was eating and heads for the row.
    bool ChangePath(int toRow) override;
    bool ImmuneKnockBack() const override { return immuneKnockBack; }
    Vec2 ButterPoint() const override { return butterPoint(); }
    bool HasLiveTarget() const;

protected:
    // Chooses the sequence for this frame; runs after the update while alive.
    virtual void ApplyStateRule();
    void RequestState(std::string_view state);
    // Shows or hides a part of its clip (and the parts under it); an empty reference does nothing.
    void ShowPart(const ClipPartRef& part, bool visible);

private:
    ClipPart m_MoveReference;
    float m_LastMoveReferenceX = 0;
};

}  // namespace vorn::game
