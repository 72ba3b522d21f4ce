#pragma once
// The rolling nut of the bowling minigame. Its clip's "Roll" sequence drives it: each physics
// step it moves right by as much as the reference part moved back in the clip, and up or down
// by `m_SpeedY` times that. It glances off zombies, changing rows, and rolls off the lawn.
#include <string>

#include "engine/audio/AudioClipRef.h"
#include "engine/core/Core.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/rules/damage/Damage.h"

namespace vorn {
class MovieClip;
}

namespace vorn::game {

class Creature;
class Plant;

class Bowling : public Component, public IDamageHolder {
    VORN_COMPONENT(Bowling, Component)
public:
    std::string moveReferenceObject;  // the clip part whose backward motion rolls the ball
    AudioClipRef bowlingSound;
    Damage damage;

    static constexpr const char* kRollSequence = "Roll";
    // The nudge at the end of each roll loop that hides the seam of the loop.
    static constexpr float kLoopNudge = 0.0545f;
    // How far right of the lawn's right edge the ball rolls before it goes.
    static constexpr float kOffLawn = 2;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Hits come from the left.
    Vec2 GetDamagePosition() const override { return {-1, 0}; }

    int speedY() const { return m_SpeedY; }
    void speedY(int value) { m_SpeedY = value; }
    Plant* nut() const { return m_Nut.Get(); }
    // The end of a roll loop: the loop starts again and the ball is nudged over the seam.
    void Trigger_RollEnd();

protected:
    // Touching a creature of the other camp.
    virtual void OnTouchEnemy(Creature& enemy);
    void PlayBowlingSound();

private:
    float ReferenceX() const;

    int m_SpeedY = 0;
    Ref<Creature> m_LastHitTarget;
    int m_LastHitRow = -1;
    float m_LastMoveReferenceX = 0;
    Ref<Plant> m_Nut;
    Ref<MovieClip> m_Clip;
    int m_ReferencePart = -1;
    bool m_Gone = false;
};

}  // namespace vorn::game
