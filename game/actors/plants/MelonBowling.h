#pragma once
// The melon bowler's ball: it rolls right at 5 units a second, up or down as well once it has
// glanced off a zombie (the bowling nuts' steering), hits each row's zombie once in a row of hits,
// and goes at a wall or 2 units right of the lawn. Its hits come from the left; it lies on the
// ground and draws on its row's zombie layer.
#include "engine/audio/AudioClipRef.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/lawn/VornObject.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class MelonBowling : public VornObject, public IDamageHolder {
    VORN_COMPONENT(MelonBowling, VornObject)
public:
    static constexpr float kSpeed = 5;
    static constexpr float kOffLawn = 2;

    Damage damage;
    AudioClipRef bowlingSound;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void SortLayer() override;
    float altitude() const override { return 0; }
    using VornObject::altitude;

    Vec2 GetDamagePosition() const override { return {-1, 0}; }
    int speedY() const { return m_SpeedY; }
    int lastHitRow() const { return m_LastHitRow; }

private:
    void Vanish();

    int m_SpeedY = 0;
    int m_LastHitRow = -1;
    bool m_Gone = false;
};

}  // namespace vorn::game
